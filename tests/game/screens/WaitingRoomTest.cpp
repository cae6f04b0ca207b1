// The waiting room: the count text, the friend scoreboard's rates, order and rows, the threshold
// arrows, and which parts show when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Platform.h"
#include "engine/render/ui/Label.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "game/screens/FriendScoreboard.h"
#include "game/support/PlayerDataTest.h"

namespace {

using game::CNetConnectManager;
using game::CPlayerWaitingLayer;
namespace board = game::friend_board;
using Entry = board::Entry;

// Tests the friend scoreboard's arithmetic by itself, then the waiting room layer that shows it.
// The board functions work on plain entries: a win rate is computed for a threshold of games, the
// entries are ranked by it, and the ranking becomes text or a flat list of numbers from which a
// guest can rebuild the text. The WaitingRoomTest fixture puts a CPlayerWaitingLayer over a view
// built by hand and calls its click handlers directly. Game mode, friend records and the helmet
// rule are static, so the fixture sets or restores them around each test.
Entry Player(int id, const char* name, int win, int lose, int draw) {
  return Entry{.uniqId = id, .name = name, .win = win, .lose = lose, .draw = draw};
}

TEST(FriendScoreboardTest, RateNeedsThresholdGamesAndTruncates) {
  struct Row {
    int win, lose, draw, threshold, rate;
  };
  // All games count towards the threshold, but the rate is wins over wins plus losses. One win,
  // one loss and one draw meet a threshold of 3 and give 1 / 2 = 50. Too few games give -1, which
  // means no rate, unlike a real rate of 0.
  const Row rows[] = {
      {1, 1, 1, 3, 50},   // draws count towards the threshold
      {1, 1, 1, 4, -1},   // one game short
      {2, 1, 0, 0, 66},   // 66.67 truncates
      {0, 0, 5, 1, 0},    // only draws: no win or loss to divide by
      {0, 0, 0, 0, 0},    // a threshold of 0 rates everyone
      {3, 0, 0, 1, 100},
  };
  for (const Row& r : rows)
    EXPECT_EQ(board::WinRate(Player(1, "a", r.win, r.lose, r.draw), r.threshold), r.rate)
        << r.win << "/" << r.lose << "/" << r.draw << " threshold " << r.threshold;
}

TEST(FriendScoreboardTest, RankedHighestFirstEqualsInOrderMetAndLinesRead) {
  // With a threshold of 1 the rates are 50, 75, 50 and -1. Ren moves to the front, Aoi stays ahead
  // of Mio, and the entry without a rate goes last.
  std::vector<Entry> entries = {Player(7, "Aoi", 1, 1, 0), Player(8, "Ren", 3, 1, 0), Player(9, "Mio", 2, 2, 0),
                                Player(10, "New", 0, 0, 0)};
  const std::vector<Entry> ranked = board::Ranked(entries, 1);
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(ranked[0].name, "Ren");
  EXPECT_EQ(ranked[1].name, "Aoi") << "equal rates keep the order met";
  EXPECT_EQ(ranked[2].name, "Mio");
  EXPECT_EQ(ranked[3].name, "New");
  // Ranked returns a sorted copy but also writes each rate into the entries it was given, whose
  // order stays as it was.
  EXPECT_EQ(entries[3].victoryProv, -1) << "the rates are kept on the entries";
  // The flag picks the Japanese word for the rate, and a rate of -1 is printed as a dash.
  EXPECT_EQ(board::BoardText(ranked, true),
            "1 Ren Win 3 Lose 1 勝率 75%\n2 Aoi Win 1 Lose 1 勝率 50%\n3 Mio Win 2 Lose 2 勝率 50%\n4 New Win 0 Lose 0 勝率 -\n");
  // Four numbers a row: unique id, wins, losses, rate. Names are not among them and travel
  // separately through Names.
  EXPECT_EQ(board::Rows(ranked), (std::vector<int>{8, 3, 1, 75, 7, 1, 1, 50, 9, 2, 2, 50, 10, 0, 0, -1}));
}

TEST(FriendScoreboardTest, TwentyLinesAndRowsButEveryName) {
  std::vector<Entry> entries;
  // Wins rise with the index against one loss each, so the order is reversed by ranking. P24 leads
  // with 24 / 25 = 96%.
  for (int i = 0; i < 25; ++i) entries.push_back(Player(i, ("P" + std::to_string(i)).c_str(), i, 1, 0));
  const std::vector<Entry> ranked = board::Ranked(entries, 0);
  // The cap of 20 applies to the rows and the text, while the names keep all 25.
  EXPECT_EQ(board::Names(ranked).size(), 25u);
  EXPECT_EQ(board::Rows(ranked).size(), 20u * board::kRowInts);
  const std::string text = board::BoardText(ranked, false);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
  EXPECT_EQ(text.substr(0, text.find('\n')), "1 P24 Win 24 Lose 1 Rate 96%");
}

TEST(FriendScoreboardTest, GuestShowsADashForMissingNames) {
  // Three rows but two names: names are matched to rows by position, so the third line gets the
  // dash. Its rate of -1 becomes a dash as well.
  const std::vector<int> rows = {1, 4, 0, 100, 2, 1, 1, 50, 3, 0, 0, -1};
  EXPECT_EQ(board::BoardText(rows, {"Aoi", "Ren"}, false),
            "1 Aoi Win 4 Lose 0 Rate 100%\n2 Ren Win 1 Lose 1 Rate 50%\n3 - Win 0 Lose 0 Rate -\n");
}

class WaitingRoomTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    CNetConnectManager::s_friendBattleInfoDic.clear();
    // The creator's mode is the default here because only the creator may change the threshold.
    CNetConnectManager::s_selectGameMode = CNetConnectManager::FRIEND_CREATE;
    view = &room.Add<game::ViewPlayerWaitingLayer>();
    view->m_playerNumText = &Label("Count");
    view->m_nowSettedProvNum = &Label("Threshold");
    view->m_firendBtlRankingText = &Label("Board");
    view->m_roomNameMsg = &Label("Name");
    view->m_roomNameMsg_sub = &Label("Status");
    for (auto* ref : {&view->m_roomNameParent, &view->m_rankingParent, &view->m_frindBtlStartBtn, &view->m_friendBtlObjParent,
                      &view->m_start2vs2questionLayer, &view->m_2vs2modeTextObj, &view->m_noHelBtnObj})
      *ref = &room.CreateChild("Part");
    // Added once the view's parts are in place, so the layer never meets a half-filled view.
    waiting = &room.Add<CPlayerWaitingLayer>();
  }
  void TearDown() override {
    // These statics outlive the scene. Left as they are, they would carry friend records, a friend
    // mode or the helmet rule into whatever runs next.
    CNetConnectManager::s_friendBattleInfoDic.clear();
    CNetConnectManager::s_selectGameMode = CNetConnectManager::TEN_PLAYER;
    CPlayerWaitingLayer::s_isNoHelmentBattle = false;
    PlayerDataTest::TearDown();
  }
  engine::Label& Label(const char* name) { return room.CreateChild(name).Add<engine::Label>(); }
  static bool Shown(const engine::Ref<engine::Object>& o) { return o->ActiveSelf(); }

  engine::TweenSystem tweens{scene};
  engine::Object& room = scene.CreateObject("PLAYER_WAITING");
  game::ViewPlayerWaitingLayer* view = nullptr;
  CPlayerWaitingLayer* waiting = nullptr;
};

TEST_F(WaitingRoomTest, CountAndRoomMessage) {
  waiting->SetPlayerNumText(3, 10);
  EXPECT_EQ(view->m_playerNumText->Text(), "3/10");
  waiting->SetFrindBtlMsg("club", "in");
  EXPECT_TRUE(Shown(view->m_roomNameParent));
  EXPECT_EQ(view->m_roomNameMsg_sub->Text(), "in");
  waiting->SetFrindBtlMsg("", "in");
  EXPECT_FALSE(Shown(view->m_roomNameParent)) << "the panel shows only with a room name";
}

TEST_F(WaitingRoomTest, OpeningHidesTheFriendPartsAndAnswersHideTheQuestion) {
  // The friend parts are switched on first, so that finding them hidden afterwards proves that
  // opening did it.
  waiting->SetFriendRoomMasterObj(true);
  waiting->ShowFriendBtlRankingText(false);
  waiting->Open();
  EXPECT_FALSE(Shown(view->m_friendBtlObjParent));
  EXPECT_FALSE(Shown(view->m_rankingParent));
  EXPECT_FALSE(Shown(view->m_2vs2modeTextObj));
  struct Row {
    void (CPlayerWaitingLayer::*click)();
    int answer;
  };
  for (const Row& r : {Row{&CPlayerWaitingLayer::OnClick_start2vs2_yes, 1}, Row{&CPlayerWaitingLayer::OnClick_start2vs2_no, 0}}) {
    // Asked again for each row, because the previous answer has hidden the question.
    waiting->Show2vs2Question();
    EXPECT_TRUE(waiting->IsShow2vs2Question());
    (waiting->*r.click)();
    EXPECT_EQ(waiting->m_start2vs2Ans, r.answer);
    EXPECT_FALSE(waiting->IsShow2vs2Question());
  }
}

// Nobody touches the phone while others are found: the screen stays lit from the opening to the
// closing, and the system's setting holds again afterwards.
TEST_F(WaitingRoomTest, TheScreenStaysLitWhileTheRoomIsOpen) {
  struct Phone : engine::Device {
    engine::Language SystemLanguage() override { return engine::Language::English; }
    void KeepScreenOn(bool on) override { keptOn = on; }
    bool keptOn = false;
  } phone;
  // The device must be in place before the room opens, since that is when the request to stay lit
  // is made.
  scene.SetService<engine::Device>(&phone);
  waiting->Open();
  EXPECT_TRUE(phone.keptOn);
  waiting->Close();
  EXPECT_FALSE(phone.keptOn);
  // The phone is a local of this test and dies before the scene, so the scene must let go of it
  // first.
  scene.SetService<engine::Device>(nullptr);
}

TEST_F(WaitingRoomTest, ThresholdArrowsStepAndStayInRange) {
  struct Row {
    int from, arrow, presses, to;
  };
  // Arrow 3 adds 5, so five presses take 1 to 26. Arrow 2 adds 1, and three presses from 98 stop
  // at 100. Arrows 0 and 1 lower the number and stop at 0.
  const Row rows[] = {{1, 3, 5, 26}, {98, 2, 1, 99}, {98, 2, 3, 100}, {3, 0, 1, 0}, {3, 1, 4, 0}};
  for (const Row& r : rows) {
    waiting->m_selectValidNum = r.from;
    for (int i = 0; i < r.presses; ++i) waiting->OnClick_friendProvNumArrow(r.arrow);
    EXPECT_EQ(waiting->m_selectValidNum, r.to) << r.from << " arrow " << r.arrow;
    EXPECT_EQ(view->m_nowSettedProvNum->Text(), std::to_string(r.to));
  }
  // The last row left the number at 0. Arrow 3 would make it 5 if a guest's press counted.
  CNetConnectManager::s_selectGameMode = CNetConnectManager::FRIEND_JOIN;
  waiting->OnClick_friendProvNumArrow(3);
  EXPECT_EQ(waiting->m_selectValidNum, 0) << "only the creator sets it";
}

TEST_F(WaitingRoomTest, CreatorsBoardFollowsTheThreshold) {
  // Asking for an unknown id makes its entry, and the reference leads to the stored one. Filling
  // it in here is therefore what the board reads below.
  auto& aoi = CNetConnectManager::FriendBattleInfoOf(5);
  aoi.name = "Aoi";
  aoi.win = aoi.lose = aoi.draw = 1;
  EXPECT_EQ(&CNetConnectManager::FriendBattleInfoOf(5), &aoi) << "one entry per unique id";
  // Three games were played, one of each result. A threshold of 3 is just met and shows 50%, while
  // 4 is one game short and turns the rate into a dash.
  waiting->OnClick_frindeProvNum(3);
  EXPECT_TRUE(Shown(view->m_rankingParent));
  EXPECT_EQ(view->m_firendBtlRankingText->Text(), "1 Aoi Win 1 Lose 1 勝率 50%\n");
  waiting->OnClick_frindeProvNum(4);
  EXPECT_EQ(view->m_firendBtlRankingText->Text(), "1 Aoi Win 1 Lose 1 勝率 -\n");
}

TEST_F(WaitingRoomTest, RuleFollowsItsMarkBothWays) {
  // The mark starts hidden to match the rule being off. Each click has to flip both, so two clicks
  // bring back the start.
  view->m_noHelBtnObj->SetActive(false);
  waiting->OnClickNoHelmetBattle();
  EXPECT_TRUE(CPlayerWaitingLayer::s_isNoHelmentBattle);
  waiting->OnClickNoHelmetBattle();
  EXPECT_FALSE(CPlayerWaitingLayer::s_isNoHelmentBattle);
  EXPECT_FALSE(Shown(view->m_noHelBtnObj));
}

}  // namespace
