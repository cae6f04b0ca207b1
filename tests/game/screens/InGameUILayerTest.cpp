// The in-match display: the level the seconds give, the arena shrink over time, cheer taps and
// the super button, when home asks before leaving, the banners and the side counts.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Label.h"
#include "engine/store/SaveStore.h"
#include "game/app/GameUtilityGuard.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/MatchClock.h"
#include "game/battle/BattleTest.h"
#include "support/TempDir.h"

namespace {

using game::CGameManager;
using game::CInGameUILayer;

TEST(MatchClockTest, SecondsGiveTheLevelAndTheLevelTheShrinkStage) {
  struct Row {
    int seconds, level, stage;
  };
  for (const Row& r : {Row{90, 1, 0}, Row{61, 1, 0}, Row{60, 2, 1}, Row{31, 2, 1}, Row{30, 3, 2}, Row{0, 3, 2}}) {
    EXPECT_EQ(game::match_clock::ArrowLevelFor(r.seconds), r.level) << r.seconds;
    EXPECT_EQ(game::match_clock::ShrinkStageFor(r.level), r.stage) << r.seconds;
  }
}

TEST(LeaveMatchTest, HomeAsksInPlayUnlessAThinnedMatchHasLongToGo) {
  struct Row {
    bool playing;
    float seconds;
    int characters;
    bool asks;
  };
  const Row rows[] = {
      {true, 45, 4, false},    // two-versus-two, 45 s left: leaves at once
      {true, 35, 4, true},     // 35 s left: asks
      {true, 70, 10, true},    // a full match: asks
      {true, 40, 4, true},     // exactly 40 s is not "more than 40"
      {true, 40.5f, 4, false}, // the master's own count between two seconds: more than 40
      {false, 10, 10, false},  // outside play: never asks
  };
  for (const Row& r : rows)
    EXPECT_EQ(CGameManager::LeaveNeedsAsking(r.playing, r.seconds, r.characters), r.asks) << r.seconds << " " << r.characters;
}

class InGameUILayerTest : public testsupport::BattleTest {
 protected:
  InGameUILayerTest() {
    engine::Object& o = scene.CreateObject("INGAME");
    view = &o.Add<game::ViewInGameUILayer>();
    for (int i = 0; i < 2; ++i) view->m_fallPillerArr[static_cast<size_t>(i)] = &arena.CreateChild("CentrePillar");
    view->m_dangerZoneObj = &o.CreateChild("DangerZone");
    view->m_jinRenderL = &o.CreateChild("VeilL").Add<engine::SpriteRenderer>();
    view->m_jinRenderR = &o.CreateChild("VeilR").Add<engine::SpriteRenderer>();
    view->m_superBtnArr.push_back(&o.CreateChild("Super"));
    view->m_ouenBtn = &o.CreateChild("Cheer");
    view->m_ouenCircle = &o.CreateChild("Circle").Add<engine::AlphaGroup>();
    display = &o.Add<CInGameUILayer>();
    manager.m_inGameUILayer = display;
  }

  // Living members of each team: team 1 on the left, team 0 on the right.
  void Teams(int team0, int team1) {
    for (int i = 0; i < team0; ++i) MakeArcher(0, 2.0f + static_cast<float>(i), W::ARROW_NORMAL, true);
    for (int i = 0; i < team1; ++i) MakeArcher(1, -2.0f - static_cast<float>(i), W::ARROW_NORMAL, true);
  }
  float PillarX(int i) const { return view->m_fallPillerArr[static_cast<size_t>(i)]->LocalPosition().x; }
  float PillarY(int i) const { return view->m_fallPillerArr[static_cast<size_t>(i)]->LocalPosition().y; }

  game::ViewInGameUILayer* view = nullptr;
  CInGameUILayer* display = nullptr;
};

// Stage 1 with team 1 ahead squeezes the left front: the edge moves over 1 s, the left pillar
// drops at -3 over the next 0.5 s, and 5 s after that the right end wall and marker slide 3 in.
TEST_F(InGameUILayerTest, TheLeadersFrontClosesThenTheOtherEndWallSlidesIn) {
  Teams(2, 3);
  display->Init();
  manager.UpdateTimeCntText(60);
  EXPECT_EQ(display->m_fallPillerState, 1);
  EXPECT_EQ(display->beforMoveIdx, 0);
  struct Row {
    float at, edgeL, pillarY, wallX;
  };
  const float park = game::ViewInGameUILayer::kPillarParkHeight;
  const Row rows[] = {
      {0.5f, 1.875f, park, kArenaEnd},
      {1.0f, 3.0f, park, kArenaEnd},
      {1.5f, 3.0f, CInGameUILayer::kPillarLanding, kArenaEnd},
      {7.0f, 3.0f, CInGameUILayer::kPillarLanding, kArenaEnd - 1.5f},
      {7.5f, 3.0f, CInGameUILayer::kPillarLanding, kArenaEnd - 3.0f},
  };
  float played = 0.0f;
  for (const Row& r : rows) {
    Play(r.at - played);
    played = r.at;
    EXPECT_NEAR(CGameManager::s_centerEndPosL, r.edgeL, 0.03f) << r.at;
    EXPECT_NEAR(PillarY(0), r.pillarY, 0.05f) << r.at;
    EXPECT_NEAR(manager.m_pillerEnd->LocalPosition().x, r.wallX, 0.06f) << r.at;
  }
  EXPECT_FLOAT_EQ(CGameManager::s_centerEndPosR, CGameManager::CENTER_END_POS);
  EXPECT_FLOAT_EQ(PillarX(0), -CInGameUILayer::kShrinkEdge);
  EXPECT_NEAR(manager.GetEndPosX_R(), -(kArenaEnd - 3.0f), 0.01f);
  EXPECT_NEAR(manager.m_pillerStart->LocalPosition().x, -kArenaEnd, 1e-4f);
  EXPECT_FALSE(view->m_dangerZoneObj->ActiveSelf());

  // Stage 2 takes the other half: the right front and the left end wall.
  manager.UpdateTimeCntText(30);
  Play(7.5f);
  EXPECT_NEAR(CGameManager::s_centerEndPosR, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(PillarX(1), CInGameUILayer::kShrinkEdge);
  EXPECT_NEAR(manager.m_pillerStart->LocalPosition().x, -(kArenaEnd - 3.0f), 1e-3f);

  // The next match starts whole again.
  display->Init();
  EXPECT_FLOAT_EQ(CGameManager::s_centerEndPosL, CGameManager::CENTER_END_POS);
  EXPECT_FLOAT_EQ(CGameManager::s_centerEndPosR, CGameManager::CENTER_END_POS);
  EXPECT_FLOAT_EQ(PillarY(0), park);
  EXPECT_EQ(display->m_fallPillerState, 0);
}

TEST_F(InGameUILayerTest, WhichHalfShrinksFirstAndRepeatsStartNothing) {
  struct Row {
    int team0, team1, side;
  };
  for (const Row& r : {Row{3, 2, 1}, Row{2, 2, 1}, Row{2, 3, 0}}) EXPECT_EQ(CInGameUILayer::FirstShrinkSide(r.team0, r.team1), r.side);

  Teams(2, 2);
  display->Init();
  manager.UpdateTimeCntText(59);
  manager.UpdateTimeCntText(58);  // the same level again
  Play(1.0f);
  EXPECT_NEAR(CGameManager::s_centerEndPosR, 3.0f, 1e-4f);  // a tie squeezes the right half
  EXPECT_FLOAT_EQ(CGameManager::s_centerEndPosL, CGameManager::CENTER_END_POS);
  // A level lower than the stage reached starts a routine that ends at once.
  manager.UpdateTimeCntText(90);
  Play(0.5f);
  EXPECT_EQ(display->m_fallPillerState, 1);
  EXPECT_FLOAT_EQ(CGameManager::s_centerEndPosL, CGameManager::CENTER_END_POS);
}

TEST_F(InGameUILayerTest, GhostTapsCrossTheGaugeOnTheThirtyFourthAndBringTheGhostBack) {
  Chara& own = MakeArcher(1, -3.0f);
  manager.m_myCharaInfo = &own;
  manager.m_isYureiSystem = true;
  display->Init();
  own.m_status->m_isDeath = true;
  display->ShowOuenBtn();
  int taps = 0;
  while (view->m_ouenBtn->ActiveSelf() && taps < 40) {
    display->OnClickOuenBtn();
    display->OnClickOuenBtn();  // within the lock: not counted
    ++taps;
    Play(0.1f);
  }
  EXPECT_EQ(taps, 34);  // 3 a tap with the default rate
  EXPECT_FLOAT_EQ(own.m_status->m_ouenGage, 2.0f);
}

// Without ghosts a fallen player may cheer at once; with them the cheer waits for the ghost's dive.
// Either way the super button goes.
TEST_F(InGameUILayerTest, AFallenPlayerCheersAtOnceOnlyWithoutGhosts) {
  for (bool ghosts : {false, true}) {
    SCOPED_TRACE(ghosts ? "ghosts" : "no ghosts");
    Chara& own = MakeArcher(1, -3.0f - (ghosts ? 1.0f : 0.0f));
    MakeArcher(1, -6.0f, W::ARROW_NORMAL, true);  // the side lives on, so the match does
    manager.m_myCharaInfo = &own;
    manager.m_isYureiSystem = ghosts;
    display->Init();
    view->m_ouenBtn->SetActive(false);
    view->m_superBtnArr[0]->SetActive(true);
    own.Damaged(own.m_status->m_hp);
    Play(1.0f);
    EXPECT_EQ(view->m_ouenBtn->ActiveSelf(), !ghosts);
    EXPECT_FALSE(view->m_superBtnArr[0]->ActiveSelf());
  }
}

TEST_F(InGameUILayerTest, CheerTapsNeedADownedOwnCharacterInPlay) {
  Chara& own = MakeArcher(1, -3.0f);
  manager.m_myCharaInfo = &own;
  display->Init();
  display->OnClickOuenBtn();  // alive
  own.m_status->m_isDeath = true;
  manager.m_gameState = CGameManager::STATE_GAME::RESULT;
  Play(0.1f);
  display->OnClickOuenBtn();  // after the match
  EXPECT_FLOAT_EQ(own.m_status->m_ouenGage, 0.0f);
  manager.m_gameState = CGameManager::STATE_GAME::IN_GAME;
  display->OnClickOuenBtn();
  EXPECT_FLOAT_EQ(own.m_status->m_ouenGage, 5.0f);
}

TEST_F(InGameUILayerTest, ABotsCheerCarriesOverAndPlaysNoBurst) {
  Chara& bot = MakeArcher(0, 3.0f, W::ARROW_NORMAL, true);
  display->Init();
  bot.m_status->m_ouenGage = 98.0f;
  display->AddOuenGage(bot, 20);
  EXPECT_FLOAT_EQ(bot.m_status->m_ouenGage, 18.0f);
  EXPECT_TRUE(display->m_canPushBySeq);
}

TEST_F(InGameUILayerTest, TheSuperButtonFiresOnlyAFullLivingRestedCharacter) {
  Chara& own = MakeArcher(1, -3.0f);
  manager.m_myCharaInfo = &own;
  display->Init();
  auto sent = [&] { return queue->m_supuerInfoQueue.Count(); };
  own.m_status->m_super = 99.9f;
  display->ShowSuperButtonIf();
  display->OnClick_superBtn();
  EXPECT_EQ(sent(), 0u);
  own.m_status->m_super = 100.0f;
  own.m_staminaOut = true;
  display->OnClick_superBtn();
  EXPECT_EQ(sent(), 0u);
  own.m_staminaOut = false;
  display->ShowSuperButtonIf();
  EXPECT_TRUE(view->m_superBtnArr[0]->ActiveSelf());
  display->OnClick_superBtn();
  EXPECT_EQ(sent(), 1u);
  Play(0.3f);
  EXPECT_FALSE(view->m_superBtnArr[0]->ActiveSelf());
}

// The start banner comes while the ready one is still up: the ready one goes at once, and the
// start one goes when its own time is over.
TEST_F(InGameUILayerTest, ABannerCutShortGoesWithTheNextOne) {
  engine::Object& ready = scene.CreateObject("Ready");
  engine::Object& start = scene.CreateObject("Start");
  view->m_centerTextImg = {&ready, &start};
  display->ShowCenterText(0, 2.0f, false);
  Play(1.0f);
  display->ShowCenterText(1, 1.0f, true);
  EXPECT_FALSE(ready.ActiveSelf());
  EXPECT_TRUE(start.ActiveSelf());
  Play(1.5f);
  EXPECT_FALSE(ready.ActiveSelf());
  EXPECT_FALSE(start.ActiveSelf());
}

// Each second of the match also shows how many of each side still stand.
TEST_F(InGameUILayerTest, EachSecondCountsTheLivingOfEachSide) {
  Teams(2, 3);
  view->m_teamCountText = {&scene.CreateObject("Team0").Add<engine::Label>(), &scene.CreateObject("Team1").Add<engine::Label>()};
  manager.m_charaObjList.back()->m_status->m_isDeath = true;
  manager.UpdateTimeCntText(80);
  EXPECT_EQ(view->m_teamCountText[0]->Text(), "2");
  EXPECT_EQ(view->m_teamCountText[1]->Text(), "2");
}

// The pointer at the start: the own mark jumps and then gives way to the guide line, or stays for
// the match when the settings turned the guide line off; a fall takes both away.
class OwnMarkTest : public InGameUILayerTest {
 protected:
  OwnMarkTest() {
    store.Open();
    game::SaveLoad::Bind(&store);
    manager.m_mainCanvas = &scene.CreateObject("MainCanvas").Add<engine::Canvas>();
    view->m_positionEffect = &scene.CreateObject("Ring").Add<engine::AlphaGroup>();
    own.m_myCharaMark = &own.GetObject().CreateChild("OwnMark");
    own.m_myCharaGuideLine = &own.GetObject().CreateChild("GuideLine");
    own.m_myCharaMark->SetLocalPosition(kMarkAt);
    manager.m_myCharaInfo = &own;
    display->Init();
  }
  ~OwnMarkTest() override { game::SaveLoad::Bind(nullptr); }

  static constexpr glm::vec3 kMarkAt{0.0f, 2.9f, 0.0f};
  testsupport::TempDir folder;
  engine::SaveStore store{folder.Path().string()};
  Chara& own = MakeArcher(1, -3.0f);
};

TEST_F(OwnMarkTest, TheMarkJumpsThenTheGuideLineOrTheMarkStaysForTheMatch) {
  engine::Object& mark = *own.m_myCharaMark;
  engine::Object& line = *own.m_myCharaGuideLine;
  for (bool noGuideLine : {false, true}) {
    SCOPED_TRACE(noGuideLine ? "guide line off" : "guide line on");
    game::SaveLoad::SaveFirstFlag(game::FIRST_FLAG_KEY::SETTING_NO_USE_GUIDE_LINE, noGuideLine);
    mark.SetActive(true);  // as the set-up leaves the own mark
    line.SetActive(false);
    display->ShowPositionEffect();
    Play(0.6f + 0.3f + 0.4f);
    EXPECT_GT(mark.LocalPosition().y, kMarkAt.y + 1.0f) << "on its first jump";
    EXPECT_NEAR(mark.LocalScale().x, 3.0f, 1e-3f);
    Play(2.0f + 0.3f);  // the jumps and the settling
    EXPECT_EQ(mark.ActiveSelf(), noGuideLine);
    EXPECT_EQ(line.ActiveSelf(), !noGuideLine);
    EXPECT_NEAR(mark.LocalPosition().y, kMarkAt.y, 1e-3f);
    EXPECT_NEAR(mark.LocalScale().x, 1.0f, 1e-3f);
    Play(1.0f);
    EXPECT_NEAR(line.LocalScale().y, 1.0f, 1e-3f) << "the line has grown whole";
    Play(2.5f);
    EXPECT_FALSE(view->m_positionEffect->GetObject().ActiveSelf()) << "the ring is gone";
  }
  own.Damaged(own.m_status->m_hp);
  EXPECT_FALSE(mark.ActiveSelf());
  EXPECT_FALSE(line.ActiveSelf());
}

// A character that falls while the mark still jumps is left with neither.
TEST_F(OwnMarkTest, AFallDuringTheJumpsLeavesNoMarkNorLine) {
  own.m_myCharaMark->SetActive(true);
  display->ShowPositionEffect();
  Play(1.0f);
  own.Damaged(own.m_status->m_hp);
  Play(5.0f);
  EXPECT_FALSE(own.m_myCharaMark->ActiveSelf());
  EXPECT_FALSE(own.m_myCharaGuideLine->ActiveSelf());
}

}  // namespace
