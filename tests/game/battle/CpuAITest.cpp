// The bot brain: levels, the dodge, the choice of the next action, the limits of a half, the
// super, cheering, and a seeded fight of bots that repeats exactly.
#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "game/app/layers/CharaTutorial.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/BattleTest.h"
#include "game/battle/CCpuAI.h"
#include "game/net/CNetConnectManager.h"

using namespace game;

namespace {

using AI = CCpuAI;
using testsupport::Forwarding;
using testsupport::NotMaster;

// The brain with its step reachable, so that a test can decide one step at a time.
struct Brain : CCpuAI {
  // One call is one fixed step of this brain alone. The scene stands still meanwhile, so the
  // character does not move.
  void Step() { OnFixedStep(); }
};

// A brain counts m_cnt up to m_timeMargine, then applies m_aiAction, remembers it in m_oldAiAction
// and draws the next one into m_aiAction. The tests set these fields to put a brain just before
// the moment they want to see.
class BotTest : public testsupport::BattleTest {
 protected:
  // Level 4, the default, dodges every time it can, so a test that needs a dodge is not left to
  // chance.
  Brain& MakeBot(int team, float x, W::TYPE_WEAPON bow = W::ARROW_NORMAL, int level = 4) {
    Chara& chara = MakeArcher(team, x, bow, true);
    manager.m_charaObjList_ai.push_back(&chara);
    auto& brain = chara.GetObject().Add<Brain>();
    brain.SetLevel(level);
    return brain;
  }
  static Chara& CharaOf(Brain& brain) { return *brain.m_charaCon; }
  static float XOf(Brain& brain) { return brain.GetObject().LocalPosition().x; }
  // Makes the brain's next step a decision.
  static void DueNow(Brain& brain) { brain.m_cnt = brain.m_timeMargine; }

  // Landings are registered here directly, so the dodge can be tested without shooting an arrow.
  CArrowCalcManager& registry = *manager.m_arrowCalcManager;
};

TEST_F(BotTest, EachLevelSetsItsDodgeChanceAndThinkIntervalAndTheFirstDecisionComesEarly) {
  struct Row {
    int level, avoidProv;
    float thinkMin, thinkMax;
  };
  for (const Row& row : {Row{0, 40, 0.7f, 0.8f}, Row{1, 40, 0.7f, 0.8f}, Row{2, 60, 0.6f, 0.7f}, Row{3, 80, 0.5f, 0.6f},
                         Row{4, 100, 0.4f, 0.5f}, Row{5, 100, 0.4f, 0.5f}}) {
    Brain& brain = MakeBot(1, -4.0f, W::ARROW_NORMAL, 0);
    // Setting the level again gives a head start of half the interval drawn before, not of the new
    // one. From level 0 that is 0.35 to 0.4 s, so a level 5 bot with its 0.4 to 0.5 s decides
    // within 0.15 s.
    const float before = brain.m_timeMargine;
    brain.SetLevel(row.level);
    EXPECT_EQ(brain.m_avoidProv, row.avoidProv) << "level " << row.level;
    EXPECT_GE(brain.m_timeMargine, row.thinkMin);
    EXPECT_LE(brain.m_timeMargine, row.thinkMax);
    EXPECT_FLOAT_EQ(brain.m_cnt, before * 0.5f);
    EXPECT_TRUE(brain.GetAIAction() == AI::MOVE_LEFT || brain.GetAIAction() == AI::MOVE_RIGHT) << "it starts with a run";
  }

  // Played: nothing is applied until the interval less the head start has passed.
  Brain& brain = MakeBot(1, -4.5f, W::ARROW_NORMAL, 2);
  const float firstAfter = brain.m_timeMargine - brain.m_cnt;
  Play(firstAfter - 0.05f);
  // NUM stands for no action applied yet. The two plays end 0.05 s before and after the expected
  // moment.
  EXPECT_EQ(brain.m_oldAiAction, AI::NUM);
  Play(0.1f);
  EXPECT_NE(brain.m_oldAiAction, AI::NUM);
  EXPECT_EQ(CharaOf(brain).m_inputState, brain.m_oldAiAction == AI::MOVE_LEFT ? Chara::LEFT : Chara::RIGHT);
}

TEST_F(BotTest, DodgeDecisionsFromARegisteredLanding) {
  struct Row {
    const char* what;
    int team;
    float x, landingFromBot, remain;
    int landsOn;
    AI::AI_ACTION expected;  // NUM: no dodge
  };
  // Without a limit in the way the bot runs away from the landing. At a limit that way is closed,
  // so it runs across the landing instead: at -0.75 with a landing at -1.15 it should go right,
  // but goes left.
  const Row rows[] = {
      {"lands right of it: runs left", 1, -4.0f, 0.5f, 0.5f, 1, AI::MOVE_LEFT},
      {"lands left of it: runs right", 0, 4.0f, -0.5f, 0.6f, 0, AI::MOVE_RIGHT},
      {"0.95 away is out of reach", 1, -4.0f, 0.95f, 0.5f, 1, AI::NUM},
      {"lands later than 0.6 s", 1, -4.0f, 0.2f, 0.7f, 1, AI::NUM},
      {"lands on the other half", 0, 4.0f, 0.2f, 0.5f, 1, AI::NUM},
      {"at the centre limit it turns away from the limit", 1, -0.75f, -0.4f, 0.5f, 1, AI::MOVE_LEFT},
      {"at the far end it turns back in", 0, kArenaEnd, -0.3f, 0.5f, 0, AI::MOVE_LEFT},
  };
  for (const Row& row : rows) {
    // Clears the last row's landing, which could otherwise set off a dodge in this one.
    registry.Init();
    Brain& brain = MakeBot(row.team, row.x, W::ARROW_NORMAL, 4);
    // No dodge ever picks HOLD, so finding it still there shows that the action was left alone.
    brain.m_aiAction = AI::HOLD;
    registry.SetArrow(&arena.CreateChild("Flying"), row.remain, {row.x + row.landingFromBot, 0, 0}, row.landsOn, false);
    const bool dodged = brain.CheckArrowAndOverrideAction();
    EXPECT_EQ(dodged, row.expected != AI::NUM) << row.what;
    EXPECT_EQ(brain.m_aiAction, dodged ? row.expected : AI::HOLD) << row.what;
    EXPECT_FLOAT_EQ(brain.m_avoidTime, dodged ? AI::kDodgeSeconds : 0.0f) << row.what;
    brain.GetObject().SetActive(false);  // out of the next rows' way
  }
}

TEST_F(BotTest, ADodgeActsAtOnceAndHoldsOffDecisionsForItsTime) {
  Brain& brain = MakeBot(1, -4.0f);
  brain.m_aiAction = AI::STOP_ATTACK;
  Play(0.5f);
  // Left of the bot at -4, so the dodge goes right.
  registry.SetArrow(&arena.CreateChild("Flying"), 0.5f, {-4.3f, 0, 0}, 1, false);
  brain.m_avoidTimeCnt = AI::kArrowCheckSeconds;  // the look is due
  const float cnt = brain.m_cnt;
  brain.Step();
  EXPECT_EQ(brain.m_oldAiAction, AI::MOVE_RIGHT);
  EXPECT_EQ(CharaOf(brain).m_inputState, Chara::RIGHT);
  EXPECT_FLOAT_EQ(brain.m_cnt, cnt) << "a dodge is not a decision";
  // With the landing gone no new dodge can begin, so all 25 steps are covered by the one already
  // running, and the decision counter stands still.
  registry.Init();
  for (int i = 0; i < 25; ++i) brain.Step();
  EXPECT_FLOAT_EQ(brain.m_cnt, cnt) << "no decision while the dodge runs";
}

TEST_F(BotTest, ALevelTwoBotDodgesAboutSixtyPercent) {
  Brain& brain = MakeBot(1, -4.0f, W::ARROW_NORMAL, 2);
  registry.SetArrow(&arena.CreateChild("Flying"), 0.5f, {-4.2f, 0, 0}, 1, false);
  constexpr int kTries = 4000;
  int dodges = 0;
  // The check is called without a step, so the bot stays within reach of the same landing on every
  // try. By chance alone the share strays by about 0.008, so 0.03 is wide enough for a true 60
  // percent.
  for (int i = 0; i < kTries; ++i) dodges += brain.CheckArrowAndOverrideAction() ? 1 : 0;
  EXPECT_NEAR(static_cast<double>(dodges) / kTries, 0.6, 0.03);
}

TEST_F(BotTest, TheNextActionIsDrawnByTheWeightsOfTheActionJustAppliedAndTheBow) {
  struct Row {
    AI::AI_ACTION applied;
    W::TYPE_WEAPON bow;
    std::array<double, AI::NUM> shares;  // right, left, stop-and-shoot, super, hold
  };
  const Row rows[] = {
      {AI::HOLD, W::ARROW_POWER_BOW, {0, 0, 0.2, 0, 0.8}},
      {AI::HOLD, W::ARROW_BIG_BOW, {0, 0, 0.8, 0.2, 0}},
      {AI::MOVE_RIGHT, W::ARROW_STEP_BOW, {0.05, 0.05, 0.4, 0.1, 0.4}},
      {AI::MOVE_LEFT, W::ARROW_NORMAL, {0.05, 0.05, 0.65, 0.1, 0.15}},
      // A stand right after a stand becomes a run either way.
      {AI::STOP_ATTACK, W::ARROW_NORMAL, {0.375, 0.375, 0, 0.1, 0.15}},
  };
  constexpr int kDraws = 4000;
  for (const Row& row : rows) {
    Brain& brain = MakeBot(1, -4.0f, row.bow);
    std::array<int, AI::NUM> counts{};
    for (int i = 0; i < kDraws; ++i) {
      // Each round is put back to the same applied action, because the step overwrites m_aiAction
      // with its draw. What is counted afterwards is therefore the next action, not the one just
      // applied.
      brain.m_aiAction = row.applied;
      DueNow(brain);
      brain.Step();
      ASSERT_EQ(brain.m_oldAiAction, row.applied);
      ++counts[brain.m_aiAction];
    }
    for (int a = 0; a < AI::NUM; ++a)
      EXPECT_NEAR(static_cast<double>(counts[a]) / kDraws, row.shares[a], 0.03) << "after " << row.applied << ", action " << a;
    brain.GetObject().SetActive(false);
  }
}

TEST_F(BotTest, RunningIntoALimitOfItsHalfStopsAtOnce) {
  struct Row {
    int team;
    float x;
    AI::AI_ACTION running;
    bool stops;
  };
  const Row rows[] = {{1, -0.75f, AI::MOVE_RIGHT, true}, {1, -0.75f, AI::MOVE_LEFT, false}, {1, -kArenaEnd, AI::MOVE_LEFT, true},
                      {0, 0.75f, AI::MOVE_LEFT, true},   {0, kArenaEnd, AI::MOVE_RIGHT, true}, {0, 4.0f, AI::MOVE_RIGHT, false}};
  for (const Row& row : rows) {
    Brain& brain = MakeBot(row.team, row.x);
    // The first step is a decision and starts the run. The second is not, so a stop seen after it
    // comes from the limit and not from a new decision.
    brain.m_aiAction = row.running;
    DueNow(brain);
    brain.Step();
    const Chara::INPUT_STATE runs = CharaOf(brain).m_inputState;
    // Replaces the random draw with a known action, so that the check below can tell an untouched
    // action from the STOP_ATTACK a limit puts there.
    brain.m_aiAction = AI::MOVE_RIGHT;
    brain.Step();
    EXPECT_EQ(CharaOf(brain).m_inputState, row.stops ? Chara::NONE : runs) << "team " << row.team << " at " << row.x;
    EXPECT_EQ(brain.m_aiAction, row.stops ? AI::STOP_ATTACK : AI::MOVE_RIGHT);
    brain.GetObject().SetActive(false);
  }

  // Played: a bot never presses against the centre limit for more than a step.
  Brain& brain = MakeBot(1, -1.2f);
  int pressing = 0, longest = 0;
  for (int frame = 0; frame < Frames(8.0f); ++frame) {
    scene.RunFrame();
    const bool atLimit = XOf(brain) >= -0.75f - 0.001f || XOf(brain) <= -kArenaEnd + 0.001f;
    // Counts frames in a row in which the bot stands at a limit and still runs towards it. The
    // position against -4 tells which end it is at: right is towards the centre limit, left
    // towards the far end. Any other frame starts the count again.
    const Chara::INPUT_STATE in = CharaOf(brain).m_inputState;
    pressing = atLimit && (in == Chara::RIGHT || in == Chara::LEFT) && (XOf(brain) > -4 ? in == Chara::RIGHT : in == Chara::LEFT)
                   ? pressing + 1
                   : 0;
    longest = std::max(longest, pressing);
  }
  EXPECT_LE(longest, 2);
}

TEST_F(BotTest, ASuperGoesOutOnceUntilItsEchoEmptiesTheGauge) {
  Brain& brain = MakeBot(0, 4.0f, W::ARROW_POWER_BOW);
  Chara& chara = CharaOf(brain);
  // Makes the super the due action and takes the one step that tries to fire it.
  auto trySuper = [&] {
    brain.m_aiAction = AI::SUPER_ATTACK;
    DueNow(brain);
    brain.Step();
  };
  chara.m_status->m_super = CCharaStatus::kFullSuper;
  trySuper();
  ASSERT_EQ(queue->m_supuerInfoQueue.Count(), 1u);
  const AttackInfo sent = queue->m_supuerInfoQueue.Peek(0);
  EXPECT_EQ(sent.id, chara.m_myId);
  EXPECT_EQ(sent.arrowSpeed, AI::kSuperFlight);
  EXPECT_FLOAT_EQ(sent.pos, 4.0f);
  EXPECT_EQ(sent._weaponType, W::ARROW_POWER_BOW);

  // The gauge is still full here, because sending does not empty it. Without a memory of the sent
  // super the brain would fire again at every decision until the echo came.
  trySuper();
  EXPECT_EQ(queue->m_supuerInfoQueue.Count(), 1u) << "no second super before the echo";
  EXPECT_GE(brain.m_cnt, AI::kDecideAtOnce) << "a super that did not fire decides again at once";

  queue->Drain();
  EXPECT_LT(chara.m_status->m_super, CCharaStatus::kFullSuper) << "the echo empties the gauge";
  // The brain has to see the gauge below full once before it may fire again, so this step must
  // come before the gauge is refilled.
  brain.Step();  // sees it empty
  chara.m_status->m_super = CCharaStatus::kFullSuper;
  trySuper();
  EXPECT_EQ(queue->m_supuerInfoQueue.Count(), 1u) << "after the echo the next full gauge fires again";

  queue->Drain();
  chara.m_status->m_super = CCharaStatus::kFullSuper;
  chara.m_staminaOut = true;
  trySuper();
  EXPECT_TRUE(queue->m_supuerInfoQueue.Empty()) << "a tired bot does not fire";
}

TEST_F(BotTest, ItActsOnlyOnTheRoomMasterWhileTheMatchIsPlayedAndInAMiniGameOnlyTurnsFromTheWalls) {
  NotMaster notMaster;
  Brain& brain = MakeBot(1, -0.75f);
  brain.m_aiAction = AI::MOVE_RIGHT;
  // Two reasons to stay idle are tried one after the other: first a device that is not the master
  // during play, then the master after play has ended. The decision is due both times.
  BattleCalls::Install(&notMaster);
  DueNow(brain);
  brain.Step();
  BattleCalls::Install(nullptr);
  manager.m_gameState = CGameManager::STATE_GAME::RESULT;
  DueNow(brain);
  brain.Step();
  EXPECT_EQ(brain.m_oldAiAction, AI::NUM) << "nothing applied";

  // The state is still RESULT, so the turn from the wall does not depend on the match being
  // played.
  CharaTutorial::s_himeGame = true;
  DueNow(brain);
  brain.Step();
  EXPECT_EQ(brain.m_aiAction, AI::MOVE_LEFT) << "turned from the centre";
  EXPECT_EQ(brain.m_oldAiAction, AI::NUM);
  // Only the brain's own action is turned. It is neither applied nor passed on to the character.
  EXPECT_EQ(CharaOf(brain).m_inputState, Chara::NONE) << "the mini-game moves the character";
}

TEST_F(BotTest, ADeadBotCheersOnceASecondUnlessGhostsAreOn) {
  for (bool ghosts : {false, true}) {
    manager.m_isYureiSystem = ghosts;
    Brain& brain = MakeBot(1, ghosts ? -6.0f : -3.0f);
    CharaOf(brain).m_status->m_isDeath = true;
    // Three cheers fit into 3.5 s, with half a second to spare before a fourth.
    Play(3.5f);
    EXPECT_FLOAT_EQ(CharaOf(brain).m_status->m_ouenGage, ghosts ? 0.0f : 3.0f * AI::kCheerPower) << "ghosts " << ghosts;
  }
}

// ---- names and weapons

TEST(BotNames, TablesKeepTheirJapaneseBlockFirstAndEveryEntryFilled) {
  // The three arrays differ in length, so they are walked through a plain pointer with their own
  // count.
  struct Table {
    const char* const* names;
    int count, latinFrom;
  };
  for (const Table& t : {Table{AI::NAME_AI_ARR.data(), AI::kNameCount, AI::kLatinFrom},
                         Table{AI::NAME_AI_ARR_A.data(), AI::kNameCountA, AI::kLatinFromA},
                         Table{AI::NAME_AI_ARR_S.data(), AI::kNameCountS, AI::kLatinFromS}}) {
    for (int i = 0; i < t.count; ++i) {
      ASSERT_NE(t.names[i], nullptr) << i;
      const std::string name = t.names[i];
      // In UTF-8 every byte of a Japanese character is 0x80 or above, so a name that is ASCII
      // throughout is a Latin one.
      const bool latin = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      // Compared both ways: no Latin name before latinFrom and no Japanese one from there on. The
      // night rule depends on it, as it tells the scripts apart by index alone.
      EXPECT_EQ(latin, i >= t.latinFrom) << name;
    }
  }
}

TEST(BotNames, JapaneseScriptNamesAreLeftOutAtNight) {
  testsupport::FreshProcess fresh;
  engine::RandomStream random(7);
  // The pairs 0 and 1, and 8 and 9, mark the two ends of the night, with 5 in the middle of it.
  for (const auto& [hour, japanese] : std::map<int, bool>{{0, true}, {1, false}, {5, false}, {8, false}, {9, true}}) {
    bool sawJapanese = false;
    for (int i = 0; i < 300; ++i) {
      // Without this, names used in earlier draws would be passed over and the 300 draws would not
      // be alike.
      AI::ResetUseNameList();
      int idx = -1;
      AI::GetAINameAt(1, idx, hour, random);
      sawJapanese |= idx < AI::kLatinFrom;
    }
    EXPECT_EQ(sawJapanese, japanese) << "at " << hour << " o'clock";
  }
}

TEST(BotNames, KeysAreUniqueAcrossTablesAndAFullTableStillNamesTheBot) {
  testsupport::FreshProcess fresh;
  engine::RandomStream random(3);
  struct Row {
    int level, keyOffset;
  };
  // The offset keeps the tables apart in the one shared set: index 7 is stored as 7, 107 or 1007.
  for (const Row& row : {Row{2, 0}, Row{4, 100}, Row{5, 1000}}) {
    AI::ResetUseNameList();
    int idx = -1;
    const std::string name = AI::GetAINameAt(row.level, idx, 12, random);
    EXPECT_EQ(AI::s_useNameList, std::set<int>{idx + row.keyOffset}) << "level " << row.level;
    EXPECT_EQ(name, AI::GetAINameByIdx(row.level, idx));
  }
  AI::ResetUseNameList();
  // Marks every name of the level 5 table as taken, using that table's offset of 1000.
  for (int i = 0; i < AI::kNameCountS; ++i) AI::s_useNameList.insert(1000 + i);
  int idx = -1;
  EXPECT_FALSE(AI::GetAINameAt(5, idx, 12, random).empty()) << "a taken name after twenty draws";
  // The name drawn was already in the set, so its size does not change.
  EXPECT_EQ(AI::s_useNameList.size(), static_cast<size_t>(AI::kNameCountS));

  // In this mode the tables are not used. The name is made from the level, counted from one, so
  // level 2 is called Lv.3.
  CNetConnectManager::s_selectGameMode = 2;
  EXPECT_EQ(AI::GetAINameAt(2, idx, 12, random), "Bot_Lv.3");
}

TEST(BotWeapons, ByLevelAndSoldier) {
  using W = CWeaponInfoManager;
  struct Row {
    int soldier, level;
    std::set<W::TYPE_WEAPON> types;
    int weaponLevel;
  };
  // The weapon's level is twice the bot's, 6 for 3 and 10 for 5, except at level 6, where it is 1.
  const Row rows[] = {{CCharaStatus::ARCHER, 0, {W::ARROW_NORMAL}, 0},
                      {CCharaStatus::SHIELD, 0, {W::SHIELD_NORMAL}, 0},
                      {CCharaStatus::ARCHER, 3, {W::ARROW_BIG_BOW, W::ARROW_POWER_BOW, W::ARROW_STEP_BOW}, 6},
                      {CCharaStatus::SHIELD, 5, {W::SHIELD_HIGH_GURD_SHIELD, W::SHIELD_REFLECTION_SHIELD}, 10},
                      {CCharaStatus::ARCHER, 6, {W::ARROW_BIG_BOW, W::ARROW_POWER_BOW, W::ARROW_STEP_BOW}, 1}};
  engine::RandomStream random(11);
  for (const Row& row : rows) {
    std::set<W::TYPE_WEAPON> seen;
    for (int i = 0; i < 100; ++i) {
      const auto [type, level] = AI::GetWeaponTypeAndLevelRandom(row.soldier, row.level, random);
      seen.insert(type);
      EXPECT_EQ(level, row.weaponLevel);
    }
    // Comparing whole sets shows both that no other weapon turned up and that each one listed was
    // drawn at least once.
    EXPECT_EQ(seen, row.types) << "soldier " << row.soldier << " level " << row.level;
  }
}

// ---- a fight of bots only

// Every damage call of the fight, in order, with the frame it went out on.
class RecordingCalls final : public Forwarding {
 public:
  explicit RecordingCalls(engine::Scene& scene) : scene_(scene) {}
  void SendDamaged(const DamagedInfo& info) override {
    // An entry reads frame:target<attacker=life left, so 312:4<1=900 means that in frame 312
    // character 1 left character 4 with 900.
    hits << scene_.GetTime().frameCount << ':' << info.id << '<' << info.attackerId << '=' << info.remainHP << ' ';
    ++count;
    // Passed on after it is noted, so the damage still takes effect and the fight runs as it would
    // without the record.
    Forwarding::SendDamaged(info);
  }
  std::ostringstream hits;
  int count = 0;

 private:
  // Held by reference, so the scene has to outlive this object.
  engine::Scene& scene_;
};

// The fixture is used here as an ordinary object, so that one test can run several fights.
// TestBody is pure virtual in the test library and needs a body. The library does not call SetUp
// for such an object, so all it needs must be ready once it is constructed.
struct Fight : BotTest {
  void TestBody() override {}
  // Three bots a side of mixed bows and levels, for the seconds; what hit whom, and when.
  std::string Run(uint64_t seed, float seconds, int& hitCount) {
    // Seeded before the bots are made, because setting a level already draws a think interval.
    scene.Seed(seed);
    RecordingCalls calls(scene);
    BattleCalls::Install(&calls);
    const W::TYPE_WEAPON bows[] = {W::ARROW_NORMAL, W::ARROW_BIG_BOW, W::ARROW_POWER_BOW, W::ARROW_STEP_BOW};
    for (int i = 0; i < 6; ++i) {
      const int team = i % 2;
      // The sides alternate and stand mirrored at 2, 4 and 6 from the centre. For i = 3 this is a
      // team 1 bot at -4 with the step bow and level 2.
      Brain& bot = MakeBot(team, (team == 1 ? -1.0f : 1.0f) * (2.0f + 2.0f * static_cast<float>(i / 2)), bows[i % 4], 2 + i % 3);
      CharaOf(bot).m_status->m_hp = 1000;  // long enough a fight to mean something
    }
    Play(seconds);
    // The record is a local object, so it is taken out before the function returns.
    BattleCalls::Install(nullptr);
    hitCount = calls.count;
    return calls.hits.str();
  }
};

TEST(BotFight, ASeededFightOfBotsRepeatsExactly) {
  engine::ResetFaultCount();
  int hitsA = 0, hitsB = 0, hitsC = 0;
  // Each Fight is a temporary that is gone at the end of its line, scene and all, so the next one
  // starts afresh.
  const std::string a = Fight().Run(2024, 40.0f, hitsA);
  const std::string b = Fight().Run(2024, 40.0f, hitsB);
  const std::string c = Fight().Run(77, 40.0f, hitsC);
  // Guards the comparison below: two fights without a hit would give two empty records, and those
  // would be equal as well.
  EXPECT_GT(hitsA, 3) << "the bots hit each other";
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c) << "another seed, another fight";
  EXPECT_EQ(engine::FaultCount(), 0);
}

}  // namespace
