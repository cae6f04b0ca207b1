// The result: what a finished match gives (outcome, place, rating, gold, bonuses, streak), what is
// saved before anything shows, and what the screen ends up showing and offering.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ui/Label.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/screens/CResultLayer.h"
#include "game/support/PlayerDataTest.h"

using namespace game;

namespace {

// Checks a finished match from its reckoning to the screen that shows it. Match builds an input,
// Reckon turns it into a ResultPoints without saving, and ApplyResult writes those points to the
// save and the static player data. ResultTest compares the reckoned points and the saved values
// with worked tables. ResultLayerTest gives a MatchResultInput to a real CResultLayer over a view
// built by hand, and runs scene frames until the counting has ended. The rating has to be set in
// CSaveData before a match is reckoned or shown, because the calculation reads it there as well as
// taking the match.
constexpr int kOwnId = 1;

// Five a side; the player is in team 1 at `place`.
MatchResultInput Match(int winTeamId, int place, int nowRate, int streak) {
  // Gold starts at 1000 in each match built here, so expected totals read as 1000 plus the gains.
  // The best streak starts equal to the current one unless a test sets it.
  MatchResultInput m{.winTeamId = winTeamId, .myTeam = 1, .myCharaId = kOwnId, .nowRate = nowRate, .nowCoin = 1000,
                     .streak = streak, .bestStreak = streak};
  // Ids run 10 to 14 for team 0 and 110 to 114 for team 1, so none can equal kOwnId.
  for (int team = 0; team < 2; ++team)
    for (int i = 0; i < 5; ++i) m.teamLists[team].push_back({.id = 100 * team + i + 10, .name = "P" + std::to_string(i)});
  // The place counts from 0 and indexes the team list unchecked, so it must be 0 to 4. Place 3 is
  // the fourth player.
  m.teamLists[1][static_cast<size_t>(place)].id = kOwnId;
  return m;
}

class ResultTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // The table is copied afresh for each test, so a test may overwrite an entry without changing
    // the numbers the next one expects.
    CSaveData::s_masterData.assign(kMasterDataDefaults.begin(), kMasterDataDefaults.end());
  }
  // The rating calculations read the player's rating itself.
  ResultPoints Reckon(const MatchResultInput& m) {
    // Without this line the rating in the match and the one in CSaveData could differ, and the
    // expected gains would not fit either.
    CSaveData::s_rate = m.nowRate;
    return ReckonResult(m);
  }
};

TEST_F(ResultTest, OutcomeGivesRatingGoldBonusesAndStreak) {
  struct Case {
    const char* name;
    MatchResultInput match;
    int isWin, addRate, addCoin, rateChance, coinChance, winBonus, streak;
    bool medal;
    int rankChange;
  };
  // Second place at rating 0 gives 22 rating and 100 gold. The chance battle adds 55 and 250 on
  // top, so the new totals are 0 + 22 + 55 = 77 and 1000 + 100 + 250 = 1350.
  MatchResultInput chance = Match(1, 1, 0, 0);
  chance.chanceBattleRate = 250;
  MatchResultInput chanceLost = Match(0, 1, 500, 0);
  chanceLost.chanceBattleRate = 250;
  MatchResultInput forced = Match(1, 0, 0, 0);
  forced.isForceEnd = true;
  // At 590 a first place gives 20 rating, and 610 lies one rank higher, hence a rankChange of 1.
  // The two bots cut the gold from 120 to 72 but leave the rating gain at 20, as the same win
  // without bots shows in ApplyingSavesRatingGoldAndCounters.
  MatchResultInput twoBots = Match(1, 0, 590, 0);
  twoBots.botsInOtherTeam = 2;
  const Case cases[] = {
      {"win first, rating 0", Match(1, 0, 0, 0), 1, 24, 120, 0, 0, 0, 1, true, 0},
      {"win fourth: no medal", Match(1, 3, 150, 0), 1, 18, 80, 0, 0, 0, 1, false, 0},
      {"win crossing into B, two bots", twoBots, 1, 20, 72, 0, 0, 0, 1, true, 1},
      {"chance 250 on top of the base", chance, 1, 22, 100, 55, 250, 0, 1, true, 0},
      {"a lost chance battle pays no bonus", chanceLost, 0, -6, 20, 0, 0, 0, 0, false, 0},
      {"win extends a streak of 4 to 5", Match(1, 2, 2500, 4), 1, 6, 80, 0, 0, 75, 5, true, 0},
      {"loss ends the streak and drops A to B", Match(0, 1, 1003, 5), 0, -6, 20, 0, 0, 0, 0, false, -1},
      {"loss below 300 costs nothing", Match(0, 0, 200, 0), 0, 0, 40, 0, 0, 0, 0, false, 0},
      {"draw keeps a streak of 3 and its bonus", Match(-1, 0, 250, 3), -1, 0, 40, 0, 0, 45, 3, false, 0},
      {"ended by force: no place", forced, 1, 20, 80, 0, 0, 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    const ResultPoints p = Reckon(c.match);
    EXPECT_EQ(p.isWin, c.isWin) << c.name;
    EXPECT_EQ(p.addRate, c.addRate) << c.name;
    EXPECT_EQ(p.addCoin, c.addCoin) << c.name;
    EXPECT_EQ(p.addRateChance, c.rateChance) << c.name;
    EXPECT_EQ(p.addCoinChance, c.coinChance) << c.name;
    EXPECT_EQ(p.winBonusCoin, c.winBonus) << c.name;
    EXPECT_EQ(p.streak, c.streak) << c.name;
    EXPECT_EQ(p.medal, c.medal) << c.name;
    EXPECT_EQ(p.rankChange, c.rankChange) << c.name;
    // The totals are rebuilt from their parts, so a gain that is reported but not added, or added
    // twice, fails here. For the streak of 5 the gold is 1000 + 80 + 75 = 1155.
    EXPECT_EQ(p.newRate, c.match.nowRate + c.addRate + c.rateChance) << c.name;
    EXPECT_EQ(p.newCoin, c.match.nowCoin + c.addCoin + c.coinChance + c.winBonus) << c.name;
  }
  // The player heads the team list in this match, yet a forced end must not report that as a
  // place.
  EXPECT_EQ(Reckon(forced).myRank, ResultPoints::kNoPlace);
}

TEST_F(ResultTest, StreakLineShowsTheNewStreakOrOneBrokenFromTwoOn) {
  struct Case {
    int winTeamId, streakBefore;
    // At most one of the two is set. A win after 0 shows 1, a loss after 5 reports 5 as broken, a
    // loss after 1 is too short to mention, and a draw after 4 leaves both empty.
    std::optional<int> shown, broken;
  } cases[] = {{1, 0, 1, {}}, {0, 5, {}, 5}, {0, 2, {}, 2}, {0, 1, {}, {}}, {-1, 4, {}, {}}};
  for (const Case& c : cases) {
    const ResultPoints p = Reckon(Match(c.winTeamId, 0, 500, c.streakBefore));
    EXPECT_EQ(p.streakShown, c.shown) << c.winTeamId << " after " << c.streakBefore;
    EXPECT_EQ(p.streakBroken, c.broken) << c.winTeamId << " after " << c.streakBefore;
  }
}

TEST_F(ResultTest, ARatingNeverFallsBelowZero) {
  // The key counts places from 1 and Match counts from 0, so place 2 below is the one that reads
  // this entry. The penalty far exceeds the 500 the player has, and the result must stop at 0.
  CSaveData::s_masterData[static_cast<size_t>(MASTER_DATA_KEY::LoseAddRate3)] = -40000;
  EXPECT_EQ(Reckon(Match(0, 2, 500, 0)).newRate, 0);
}

TEST_F(ResultTest, FriendRoomsPayNothingAndCountNothing) {
  for (int mode : {CNetConnectManager::FRIEND_CREATE, CNetConnectManager::FRIEND_JOIN}) {
    CNetConnectManager::s_selectGameMode = mode;
    // A known count is stored first, so a win counted by mistake would show as 8.
    SaveLoad::Save(SAVE_KEY::NUM_WIN, 7);
    const MatchResultInput m = Match(1, 0, 500, 3);
    const ResultPoints p = Reckon(m);
    EXPECT_EQ(p.addRate + p.addCoin + p.winBonusCoin, 0) << mode;
    // The match is a win, which elsewhere would take a streak of 3 to 4.
    EXPECT_EQ(p.streak, 3) << mode;
    ApplyResult(m, p);
    EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::NUM_WIN), 7) << mode;
    EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::NUM_CONSECUTIVE_WIN), 0) << mode;  // never written
  }
}

TEST_F(ResultTest, ApplyingSavesRatingGoldAndCounters) {
  // Raised beforehand so that the last check proves ApplyResult lowers it.
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG, true);
  MatchResultInput win = Match(1, 0, 590, 4);
  win.bestStreak = 4;
  ApplyResult(win, Reckon(win));
  // The second match continues from what the first one left in CSaveData: rating 590 + 20 = 610,
  // gold 1000 + 120 + 75 = 1195, and a streak grown from 4 to 5.
  MatchResultInput loss = Match(0, 1, CSaveData::s_rate, 5);
  loss.nowCoin = CSaveData::s_coin;
  // The loss is played as the shield soldier, so it counts under the shield's losses and leaves
  // the archer's at 0.
  loss.shieldSoldier = true;
  loss.bestStreak = 5;
  ApplyResult(loss, Reckon(loss));
  OpenStore();  // as the next launch reads them
  // The loss takes 6 rating and pays 20 gold, giving 604 and 1215. It resets the current streak to
  // 0, while the best streak keeps the 5 reached by the win.
  struct Row {
    SAVE_KEY key;
    int value;
  } rows[] = {{SAVE_KEY::RATE, 610 - 6}, {SAVE_KEY::COIN, 1000 + 120 + 75 + 20},
              {SAVE_KEY::NUM_WIN, 1}, {SAVE_KEY::NUM_WIN_ARROW, 1}, {SAVE_KEY::NUM_LOSE, 1},
              {SAVE_KEY::NUM_LOSE_SHIELD, 1}, {SAVE_KEY::NUM_LOSE_ARROW, 0}, {SAVE_KEY::NUM_NO1, 1},
              {SAVE_KEY::NUM_CONSECUTIVE_WIN, 0}, {SAVE_KEY::MAX_NUM_CONSECUTIVE_WIN, 5}};
  for (const Row& r : rows) EXPECT_EQ(SaveLoad::Load<int>(r.key), r.value) << static_cast<int>(r.key);
  EXPECT_FALSE(SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG));
}

// The screen over a hand-made view: its numbers once the show has run, its marks and its buttons.
class ResultLayerTest : public ResultTest {
 protected:
  // Fills in the view's labels, marks and buttons with plain objects. The layer is then made
  // inactive, so each test starts with the screen closed.
  void SetUp() override {
    ResultTest::SetUp();
    for (auto* text : {&view.m_addCoinText, &view.m_addRateText, &view.m_resultCoinText, &view.m_resultateText,
                       &view.m_rateResultText})
      *text = &layerObject.CreateChild("Text").Add<engine::Label>();
    for (auto* mark : {&view.m_winMark, &view.m_loseMark, &view.m_drawMark, &view.m_homeBtn, &view.m_retryBtn,
                       &view.m_chanceBattleMark, &view.m_contriWinBonusCoinObj})
      *mark = &layerObject.CreateChild("Mark");
    for (int i = 0; i < 3; ++i) view.m_noMarkArr.push_back(&layerObject.CreateChild("Medal"));
    view.m_wins = &layerObject.CreateChild("Streak").CreateChild("Count").Add<engine::Label>();
    layerObject.SetActive(false);
  }
  static std::string Text(const engine::Ref<engine::Label>& label) { return label->Text(); }
  static bool Shown(const engine::Ref<engine::Object>& o) { return o->ActiveSelf(); }
  // Adding half a frame before the cast rounds to the nearest frame, where the cast alone could
  // drop one.
  void Play(float seconds) { scene.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Members are made in this order, so the tween system, the root and the view already exist when
  // CResultLayer is added. The scene sits in the base class and outlives the references.
  engine::TweenSystem tweens{scene};
  CGameManager& manager = scene.CreateObject("GameRoot").Add<CGameManager>();
  engine::Object& layerObject = scene.CreateObject("RESULT");
  ViewResultLayer& view = layerObject.Add<ViewResultLayer>();
  CResultLayer& result = layerObject.Add<CResultLayer>();
};

TEST_F(ResultLayerTest, CountUpsEndOnTheSavedValues) {
  struct Case {
    const char* name;
    MatchResultInput match;
    const char *gained, *rateChange, *coinTotal, *rateTotal, *letter;
    bool win, lose, draw, medal;
  };
  // Each total is the start plus the gain shown beside it: 1000 + 285 = 1285 and 590 + 50 = 640
  // for this match. The loss ends at 1003 - 6 = 997, which drops the letter to B.
  MatchResultInput chance = Match(1, 0, 590, 2);
  chance.chanceBattleRate = 150;
  chance.botsInOtherTeam = 1;
  const Case cases[] = {
      {"chance win with a streak", chance, "+285", "+50", "1285", "640", "B", true, false, false, true},
      {"loss", Match(0, 1, 1003, 5), "+20", "-6", "1020", "997", "B", false, true, false, false},
      {"draw", Match(-1, 2, 250, 3), "+45", "+0", "1045", "250", "D", false, false, true, false},
  };
  for (const Case& c : cases) {
    // ShowResult gets the match directly, without Reckon, so the rating has to be set here.
    CSaveData::s_rate = c.match.nowRate;
    // One layer serves all three rows, so the marks left by the row before must be gone again. The
    // win mark of the first row, for example, has to be off for the loss.
    result.Open();
    result.ShowResult(c.match);
    Play(1.0f);
    EXPECT_EQ(Text(view.m_resultCoinText), "1000") << c.name;  // the totals wait for the gains
    Play(20.0f);
    EXPECT_EQ(Text(view.m_addCoinText), c.gained) << c.name;
    EXPECT_EQ(Text(view.m_addRateText), c.rateChange) << c.name;
    EXPECT_EQ(Text(view.m_resultCoinText), c.coinTotal) << c.name;
    EXPECT_EQ(Text(view.m_resultateText), c.rateTotal) << c.name;
    EXPECT_EQ(Text(view.m_rateResultText), c.letter) << c.name;
    EXPECT_EQ(Shown(view.m_winMark), c.win) << c.name;
    EXPECT_EQ(Shown(view.m_loseMark), c.lose) << c.name;
    EXPECT_EQ(Shown(view.m_drawMark), c.draw) << c.name;
    EXPECT_EQ(Shown(view.m_noMarkArr[0]), c.medal) << c.name;
    EXPECT_EQ(CSaveData::s_coin, std::stoi(c.coinTotal)) << c.name;
  }
}

TEST_F(ResultLayerTest, RetryShowsOnlyWithTheMatchsRetryAndBothButtonsLeadThere) {
  int home = 0, retry = 0;
  // No exits are set yet, and the home button must show even so.
  result.Open();
  EXPECT_TRUE(Shown(view.m_homeBtn));
  EXPECT_FALSE(Shown(view.m_retryBtn));
  // The buttons are chosen when the screen opens, so it is opened again after the exits change.
  // The callbacks hold references to the two local counters and may only run inside this test.
  result.m_exits = {.home = [&] { ++home; }, .retry = [&] { ++retry; }};
  result.Open();
  EXPECT_TRUE(Shown(view.m_retryBtn));
  result.OnClick_home();
  result.OnClick_retry();
  EXPECT_EQ(home, 1);
  EXPECT_EQ(retry, 1);
}

// The block button of a row finds the row's player by the id the room learned for its actor; a
// bot's row, a player who sent none or an index with no row has nobody to block, and an id goes on
// the list once. Actor numbers past 255 map to the character ids the room gives them (actor 263 plays
// character 7).
TEST_F(ResultLayerTest, TheBlockButtonTakesTheRowsPlayerOnce) {
  auto& actions = manager.GetObject().Add<game::CNetworkActionManager>();
  // Pairs of actor number and unique id. Character 5 appears under no actor, which makes Ren the
  // player who sent none.
  actions.m_playersUniqIdList = {{3, 3003}, {263, 7007}};
  result.m_resultListLeft = {{.id = 3, .name = "Aoi"}, {.id = 2015, .name = "Bot Percival"}};
  result.m_resultListRight = {{.id = 5, .name = "Ren"}, {.id = 7, .name = "Sora"}};
  // Buttons from 0 belong to the left list and those from 10 to the right. Button 11 is the right
  // list's second row, Sora, character 7, whose actor 263 has the id 7007. Buttons 2 and 15 lie
  // past the end of their lists.
  struct Row {
    int button;
    const char* name;  // none: nobody to block
    int uniqId;
  } rows[] = {{0, "Aoi", 3003}, {1, nullptr, 0}, {10, nullptr, 0}, {11, "Sora", 7007}, {2, nullptr, 0}, {15, nullptr, 0}};
  for (const Row& r : rows) {
    const auto target = result.BlockTargetOf(r.button);
    // This has to stop the test on a mismatch, since a target found for a row without a name would
    // be compared with a null pointer below.
    ASSERT_EQ(target.has_value(), r.name != nullptr) << r.button;
    if (!target) continue;
    EXPECT_EQ(target->name, r.name);
    EXPECT_EQ(target->uniqId, r.uniqId);
  }
  CSaveData::s_banUserList = {42};
  EXPECT_TRUE(CResultLayer::AddToBlockList(7007));
  EXPECT_FALSE(CResultLayer::AddToBlockList(7007)) << "already there";
  // Read from the store, not from the static list, so it proves the addition was saved and that
  // the refused second call added nothing.
  EXPECT_EQ(SaveLoad::LoadList<int>(SAVE_KEY::BAN_USER_ID_LIST), (std::vector<int>{42, 7007}));
  CSaveData::s_banUserList.clear();
}

}  // namespace
