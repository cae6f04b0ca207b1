// Two devices play a room from the join to the start against the master's bots: both set up the
// same characters in the same team order, the bots' records and memory follow the mode and the
// friend rules, the bots post stamps in random battles only, and a character too many is a bot
// that leaves the match.
#include <algorithm>
#include <map>
#include <set>

#include "game/battle/CCpuAI.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "game/support/NetPlayTest.h"

namespace testsupport {
namespace {

using game::CGameManager;
using game::CNetConnectManager;
using State = CGameManager::STATE_GAME;

// Runs the set-up of whole matches in one process, with several devices sharing a room, and
// compares what each of them ends up holding. JoinTwo gives every device the bot templates and
// starts its manager, StepUntil drives frames until a stage is reached, and Order, Teams and
// BotRecords turn a manager's lists into plain values that can be compared. The game mode and the
// two friend rules are statics seen by all the devices, so they are set before the join and put
// back in TearDown. The later tests need no room and call the manager's steps directly.
class MatchSetupTest : public NetPlayTest {
 protected:
  void SetUp() override {
    NetPlayTest::SetUp();
    // The start-up reads the master data from the save.
    game::SaveLoad::SaveList(game::SAVE_KEY::MASTER_DATA_INT_LIST,
                             std::vector<int>(game::kMasterDataDefaults.begin(), game::kMasterDataDefaults.end()));
    // Two games played: the match starts at once, with bots of levels 0 to 2 that may wear caps.
    game::SaveLoad::Save(game::SAVE_KEY::NUM_PLAY_GAME, 2);
  }
  void TearDown() override {
    // These statics outlive the fixture. TearDown runs even after a failed ASSERT, so a test that
    // stops half way does not hand its mode and rules to the next one.
    CNetConnectManager::s_selectGameMode = CNetConnectManager::TEN_PLAYER;
    game::CPlayerWaitingLayer::s_isClassicBattle = false;
    game::CPlayerWaitingLayer::s_isNoHelmentBattle = false;
    NetPlayTest::TearDown();
  }

  // Devices in one room (two unless told) with the bot templates, each starting the match with the archer the
  // join made.
  void JoinTwo(size_t count = 2) {
    RoomOf(count);
    for (auto& g : games) {
      // Both names build the same four components, so the shield bot here carries the archer's
      // soldier component too. The factory keeps its own copy of the name because it runs later,
      // when the loop variable is gone.
      for (const char* name : {"Player_cpu", "Player_Shield_cpu"})
        g->templates.Register(name, [name] {
          auto tree = engine::Object::MakeDetached(name);
          tree->Add<game::CCharaStatus>();
          tree->Add<game::CCharaController>();
          tree->Add<game::CCharaSoldier_archer>();
          tree->Add<game::CCpuAI>();
          return tree;
        });
      // Comes after the registration, so that the set-up started here finds the templates when it
      // makes its bots.
      g->manager.Init();
    }
  }
  // Steps until every device is in the state, at most the seconds.
  bool StepUntil(State state, float seconds) {
    // The limit is counted in frames at 60 a second, not in real time: 20 seconds are at most 1200
    // steps. The state is looked at before each step, so devices that are already there cost no
    // frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      // At or past the state counts, since one device may move on while another is still arriving.
      // This relies on the states being declared in the order a match goes through them.
      if (std::all_of(games.begin(), games.end(), [&](const auto& g) { return g->manager.m_gameState >= state; })) return true;
      Step();
    }
    return false;
  }
  // An empty entry becomes -1 instead of being skipped, so positions still line up when two
  // devices' lists are compared.
  static std::vector<int> Order(const CGameManager& m) {
    std::vector<int> ids;
    for (const auto& c : m.m_charaObjList) ids.push_back(c ? c->m_myId : -1);
    return ids;
  }
  // A character without a status reads -1, which counts for neither side, so it would show up as a
  // team of fewer than five.
  static std::vector<int> Teams(const CGameManager& m) {
    std::vector<int> teams;
    for (const auto& c : m.m_charaObjList) teams.push_back(c && c->m_status ? c->m_status->m_team : -1);
    return teams;
  }
  // A failed ASSERT inside leaves only this method, not the test that called it, so the callers do
  // nothing after the call.
  void PlayToTheStart(int mode, bool friendRules);
  std::vector<game::NetCharaStatus> BotRecords(size_t device) {
    std::vector<game::NetCharaStatus> bots;
    // A level of 0 or more marks a bot's record; players carry a negative one.
    for (const auto& r : G(device).manager.m_receiveCharaStatusList)
      if (r.AILevel >= 0) bots.push_back(r);
    return bots;
  }
};

// Plays the room from the join to the start in the mode, checking what both devices set up.
void MatchSetupTest::PlayToTheStart(int mode, bool friendRules) {
  CNetConnectManager::s_selectGameMode = mode;
  game::CPlayerWaitingLayer::s_isClassicBattle = friendRules;
  game::CPlayerWaitingLayer::s_isNoHelmentBattle = friendRules;
  JoinTwo();
  ASSERT_TRUE(StepUntil(State::WAITING_PLAYERS, 1.0f));
  Step();
  if (mode == CNetConnectManager::FRIEND_CREATE) G(0).manager.Debug_OnClick_startForce();  // the creator starts
  ASSERT_TRUE(StepUntil(State::PRE_IN_GAME, 20.0f));

  // Ten places less two players leave eight bots. The number is a static, so one check stands for
  // both devices.
  EXPECT_EQ(CGameManager::m_maxAINum, 8);
  EXPECT_EQ(Order(G(0).manager), Order(G(1).manager)) << "one team order everywhere";
  EXPECT_EQ(Teams(G(0).manager), Teams(G(1).manager));
  // Reading one device is enough here, because the line above has shown that the other holds the
  // same teams.
  const std::vector<int> teams = Teams(G(0).manager);
  EXPECT_EQ(std::count(teams.begin(), teams.end(), 1), 5);
  EXPECT_EQ(std::count(teams.begin(), teams.end(), 0), 5);

  // Read from the second device, which is not the master, so these are records that had to travel
  // through the room.
  const std::vector<game::NetCharaStatus> bots = BotRecords(1);
  ASSERT_EQ(bots.size(), 8u);
  std::set<int> ids;
  int caps = 0, specialWeapons = 0;
  for (const game::NetCharaStatus& r : bots) {
    ids.insert(r.id);
    // Slot 3 of the avatar list is the cap and -1 means none; the comparison adds 1 for each bot
    // that wears one.
    caps += r.avatarIdList[3] != -1;
    specialWeapons += r.equipWeapon != game::CWeaponInfoManager::ARROW_NORMAL && r.equipWeapon != game::CWeaponInfoManager::SHIELD_NORMAL;
    EXPECT_GE(r.avatarIdList[2], 0) << "an accessory always";
    // A bot's name follows from its level and the last three digits of its id: id 3007 at level 2
    // gives index 7. The name is the key of s_cpuInfoDic, so the look-ups below work only if the
    // set-up derived it in the same way.
    const std::string name = game::CCpuAI::GetAINameByIdx(r.AILevel, r.id % 1000);
    // Counted before the [] look-ups, which would quietly add an empty entry for a missing name.
    ASSERT_EQ(game::CCpuAI::s_cpuInfoDic.count(name), 1u) << name;
    // The rating is the level's needed rating less 100 and never below zero: a need of 250 would
    // give 150, one of 60 would give 0.
    EXPECT_EQ(game::CCpuAI::s_cpuInfoDic[name].m_rate, std::max(game::CRatingUtility::NEED_RATE[r.AILevel] - 100, 0));
    if (mode == CNetConnectManager::FRIEND_CREATE) {
      EXPECT_EQ(name.rfind("Bot_Lv.", 0), 0u);
      EXPECT_EQ(game::CCpuAI::s_cpuInfoDic[name].m_streakWinNum, 0) << "a friend room's bot met first has no streak";
    }
  }
  if (friendRules) {
    EXPECT_EQ(caps, 0) << "no helmets";
    EXPECT_EQ(specialWeapons, 0) << "only the trainee bow and shield";
  } else {
    // At least one cap and one special weapon among the eight also shows that the zeros of the
    // other branch come from the rules, not from bots that never wear or carry any.
    EXPECT_GT(caps, 0);
    EXPECT_GT(specialWeapons, 0);
  }
  // A set drops duplicates, so a size of eight means that no two bots share an id.
  EXPECT_EQ(ids.size(), 8u) << "every bot its own id";
  for (const auto& r : G(1).manager.m_receiveCharaStatusList)
    if (r.AILevel < 0 && friendRules) EXPECT_EQ(r.avatarIdList[3], -1) << "the players' caps come off too";

  ASSERT_TRUE(StepUntil(State::IN_GAME, 20.0f));
  // Counted once the match runs, so stamps posted at any moment of the set-up are already in the
  // second device's log. rfind with position 0 matches only at the start of the text.
  const auto stamps = std::count_if(G(1).hooks.heard.begin(), G(1).hooks.heard.end(),
                                    [](const std::string& s) { return s.rfind("stamp ", 0) == 0; });
  // Each bot decides by chance, so only the two extremes are ruled out: none of the eight, or all
  // of them.
  if (mode == CNetConnectManager::TEN_PLAYER) {
    EXPECT_GT(stamps, 0) << "about half of the bots post a stamp";
    EXPECT_LT(stamps, 8);
  } else {
    EXPECT_EQ(stamps, 0) << "no stamps in a friend room";
  }
}

TEST_F(MatchSetupTest, ATenPlayerRoomSetsUpAlikeOnBothDevices) { PlayToTheStart(CNetConnectManager::TEN_PLAYER, false); }

TEST_F(MatchSetupTest, AFriendRoomsRulesReachEveryRecordAndItsBotsKeepQuiet) {
  PlayToTheStart(CNetConnectManager::FRIEND_CREATE, true);
}

TEST_F(MatchSetupTest, ACharacterTooManyIsABotThatLeavesTheMatch) {
  JoinTwo();
  ASSERT_TRUE(StepUntil(State::WAITING_CHARA_INFO, 5.0f));
  // Raised only now, when the numbers have been settled and the characters are about to be made.
  // As a static it gives both devices the same nine bots.
  CGameManager::m_maxAINum = 9;  // two players and nine bots: eleven for a room of ten
  ASSERT_TRUE(StepUntil(State::PRE_IN_GAME, 20.0f));
  // A few more frames give a character that is to be removed time to leave the scene before its
  // parts are counted.
  Step(3);
  for (size_t device = 0; device < 2; ++device) {
    const CGameManager& m = G(device).manager;
    EXPECT_EQ(m.m_charaObjList.size(), 10u) << "device " << device;
    EXPECT_EQ(m.m_charaObjList_ai.size(), 8u);
    std::vector<game::CCpuAI*> brains;
    // Counts the living bot components in the scene, independently of the manager's lists. A bot
    // dropped from the lists alone would make this nine while the checks above still passed.
    G(device).session.Objects().List(brains);
    EXPECT_EQ(brains.size(), 8u) << "the bot left out is gone, not playing uncounted";
  }
}

TEST_F(MatchSetupTest, APlayerWhoLeavesAsTheSetUpBeginsLeavesTheOthersAMatch) {
  JoinTwo(3);
  ASSERT_TRUE(StepUntil(State::WAITING_CHARA_INFO, 5.0f));
  ASSERT_EQ(CGameManager::m_maxPlayerNum, 3);
  // Taking the last device keeps the indices of the others, and the master stays at 0. Three
  // players meant seven bots, and the empty place is not filled again, so 2 + 7 = 9 characters
  // remain.
  games.pop_back();  // gone before it sent its record
  ASSERT_TRUE(StepUntil(State::PRE_IN_GAME, 25.0f));
  EXPECT_EQ(G(0).manager.m_charaObjList.size(), 9u) << "two players and their seven bots";
}

TEST_F(MatchSetupTest, RandomBattlesOrderTeamsByRatingAndMayTurnTheOrderRoundTwice) {
  CNetConnectManager::s_selectGameMode = CNetConnectManager::TWO_ON_TWO;
  Game& g = AddGame();
  const int rates[] = {700, 300, 900, 500};  // ids 1 to 4
  // The ratings are out of order on purpose: id 3 has the highest, 900, and id 2 the lowest, 300,
  // so an unsorted result could not pass. Only id 1 is the device's own character.
  for (short id = 1; id <= 4; ++id) g.AddChara(id, 0, id == 1).m_rate = rates[id - 1];
  // How often each order of ids comes.
  std::map<std::vector<int>, int> seen;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    // A known seed for each draw makes the tally the same on every run.
    g.scene.Seed(seed);
    ++seen[g.manager.DecideTeamOrder()];
  }
  // One turn moves the last id to the front: 3 1 4 2 becomes 2 3 1 4, and a second turn makes it 4
  // 2 3 1. With two even chances to turn, 200 draws should give about 50, 100 and 50 of the three
  // orders.
  const std::vector<int> sorted{3, 1, 4, 2}, once{2, 3, 1, 4}, twice{4, 2, 3, 1};  // 900 700 500 300, and turned
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[sorted], 50, 20) << "no turn a quarter of the time: 900 and 300 against 700 and 500";
  EXPECT_NEAR(seen[once], 100, 25);
  EXPECT_NEAR(seen[twice], 50, 20) << "turned twice: 500 and 700 against 300 and 900";

  CNetConnectManager::s_selectGameMode = CNetConnectManager::FRIEND_CREATE;
  seen.clear();
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    g.scene.Seed(seed);
    ++seen[g.manager.DecideTeamOrder()];
  }
  // Four ids have 4 x 3 x 2 = 24 orders, each expected about eight times in 200 draws, so every
  // one of them should turn up.
  EXPECT_EQ(seen.size(), 24u) << "friend rooms: any order at all";
}

TEST_F(MatchSetupTest, ABotsMemoryIsKeptByNameAndItsRatingFollowsTheLevel) {
  Game& g = AddGame();
  struct Row {
    const char* what;
    int mode;
    bool known;
    int recordStreak, streak;
  };
  const Row rows[] = {{"met again: the streak it had", CNetConnectManager::TEN_PLAYER, true, 6, 3},
                      {"new: the streak the master sent", CNetConnectManager::TEN_PLAYER, false, 6, 6},
                      {"new in a friend room: none", CNetConnectManager::FRIEND_CREATE, false, 6, 0}};
  for (const Row& row : rows) {
    CNetConnectManager::s_selectGameMode = row.mode;
    // The memory is a static keyed by name, and all rows use the same name, so a row must not find
    // the entry of the one before.
    game::CCpuAI::s_cpuInfoDic.clear();
    const std::string name = game::CCpuAI::GetAINameByIdx(2, 7);
    // The remembered rating of 5 is one that the level never gives. It has to be replaced by the
    // level's rating while the streak of 3 beside it stays.
    if (row.known) game::CCpuAI::s_cpuInfoDic[name] = {.m_rate = 5, .m_streakWinNum = 3};
    game::CCharaController& bot = g.AddChara(0, 0, false, true);
    // Emptied so that the single entry found at the end is the one ApplyBotRecords added.
    g.manager.m_charaObjList.clear();
    g.manager.m_receiveCharaStatusList = {{.id = 3007, .charaType = 0, .AILevel = 2, .avatarIdList = {0, 0, 0, -1},
                                           .streakWinsNum = row.recordStreak}};
    g.manager.ApplyBotRecords({&bot});
    const int rate = game::CRatingUtility::NEED_RATE[2] - 100;
    // One entry means that the record led to the same name as the test's. It is checked before the
    // look-ups below, which would add the name if it were absent.
    ASSERT_EQ(game::CCpuAI::s_cpuInfoDic.size(), 1u) << row.what;
    EXPECT_EQ(game::CCpuAI::s_cpuInfoDic[name].m_rate, rate) << row.what;
    EXPECT_EQ(game::CCpuAI::s_cpuInfoDic[name].m_streakWinNum, row.streak) << row.what;
    EXPECT_EQ(bot.m_status->m_streakWinsNum, row.streak) << row.what;
    EXPECT_EQ(bot.m_rate, rate);
    EXPECT_EQ(bot.m_myId, 3007);
    EXPECT_EQ(g.manager.m_charaObjList.size(), 1u);
  }
}

TEST_F(MatchSetupTest, EveryCharacterTakesThePaceOfTheBowItsRecordGave) {
  Game& g = AddGame();
  engine::Object& obj = g.scene.CreateObject("Bot");
  obj.Add<game::CCharaStatus>();
  auto& bot = obj.Add<game::CCharaController>();
  obj.Add<game::CCharaSoldier_archer>();
  bot.m_isAI = true;
  g.manager.m_receiveCharaStatusList = {{.id = 3007, .charaType = 0, .AILevel = 2, .avatarIdList = {0, 0, 0, -1},
                                         .equipWeapon = game::CWeaponInfoManager::ARROW_STEP_BOW, .weaponLevel = 4}};
  g.manager.ApplyBotRecords({&bot});
  // Follows the order of the set-up: the record gives the character its weapon first, then
  // finishing completes it. The speed is read only after both.
  g.manager.FinishCharacters(g.session);
  EXPECT_GT(bot.m_status->m_speed, game::CCharaStatus::DEFAULT_SPEED_ARCHER) << "the step bow runs faster";
}

// The own character's mark shows from the set-up on; the others keep theirs hidden.
TEST_F(MatchSetupTest, TheSetUpShowsTheOwnMarkOnly) {
  Game& g = AddGame();
  std::vector<game::CCharaController*> charas;
  for (const char* name : {"Own", "Bot"}) {
    engine::Object& obj = g.scene.CreateObject(name);
    obj.Add<game::CCharaStatus>();
    auto& chara = obj.Add<game::CCharaController>();
    obj.Add<game::CCharaSoldier_archer>();
    // Both characters get the same mark and guide line, so any difference at the end comes from
    // FinishCharacters.
    chara.m_myCharaMark = &obj.CreateChild("OwnMark");
    chara.m_myCharaGuideLine = &obj.CreateChild("GuideLine");
    g.manager.m_charaObjList.emplace_back(&chara);
    charas.push_back(&chara);
  }
  charas[1]->m_isAI = true;
  // This pointer tells the manager which character is the device's own; the list itself does not
  // say.
  g.manager.m_myCharaInfo = charas[0];
  g.manager.FinishCharacters(g.session);
  EXPECT_TRUE(charas[0]->m_myCharaMark->ActiveSelf());
  EXPECT_FALSE(charas[0]->m_myCharaGuideLine->ActiveSelf()) << "the guide line waits for the start's pointer";
  EXPECT_FALSE(charas[1]->m_myCharaMark->ActiveSelf());
}

TEST(BotLevels, ByTheMastersGamesAndRating) {
  using game::CRatingUtility;
  struct Row {
    int games, rate;
    std::set<int> levels;
  };
  // In the first three rows the games played hold the levels down whatever the rating: 0, 1 or 2
  // games allow levels up to that number even at 5000. From the third game on the rating decides:
  // below the first need it gives 0 and 1, at NEED_RATE[1] up to 3, and at NEED_RATE[4] level 0
  // drops out.
  const Row rows[] = {
      {0, 5000, {0}},
      {1, 5000, {0, 1}},
      {2, 5000, {0, 1, 2}},
      {3, CRatingUtility::NEED_RATE[0] - 1, {0, 1}},
      {50, CRatingUtility::NEED_RATE[1], {0, 1, 2, 3}},
      {50, CRatingUtility::NEED_RATE[3], {0, 1, 2, 3, 4, 5}},
      {50, CRatingUtility::NEED_RATE[4], {1, 2, 3, 4, 5}},
  };
  engine::RandomStream random(5);
  for (const Row& row : rows) {
    std::map<int, int> counts;
    // With 3000 draws a row, a level that can come is practically certain to be seen. Only drawn
    // levels become keys, so the set below holds exactly what came. All rows draw from one stream,
    // so changing their order changes the draws.
    for (int i = 0; i < 3000; ++i) ++counts[CGameManager::BotLevelFor(row.games, row.rate, random)];
    std::set<int> levels;
    for (const auto& [level, n] : counts) levels.insert(level);
    EXPECT_EQ(levels, row.levels) << row.games << " games, rating " << row.rate;
    // Where all six levels are possible they should come equally often: 3000 / 6 = 500 each.
    if (row.levels.size() == 6)
      for (int level = 0; level < 6; ++level) EXPECT_NEAR(counts[level], 500, 90) << "level " << level;
  }
}

}  // namespace
}  // namespace testsupport
