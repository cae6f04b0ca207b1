// Ghosts: rising after the death flight, colour by side, steering, the slow fall and the dive,
// and what a dive's touch does.
#include "engine/animation/Animator.h"
#include "engine/contact/CapsuleCollider.h"
#include "game/battle/BattleTest.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"

using namespace game;

namespace {

using State = CYurei::YUREI_STATE;

class GhostTest : public testsupport::BattleTest {
 protected:
  GhostTest() {
    ghosts = &root.Add<YureiManager>();
    points = &root.Add<CContributionManager>();
    manager.m_isYureiSystem = true;
    ghosts->Init();
  }

  // A ghost object as the room makes one: two coloured models, a contact area for each.
  CYurei& MakeGhost(bool bot) {
    engine::Object& o = arena.CreateChild(bot ? "Yurei_cpu" : "Yurei");
    auto& g = o.Add<CYurei>();
    if (bot) o.Add<CYurei_CPU>();
    g.m_modelRed = &o.CreateChild("Red");
    g.m_modelBlue = &o.CreateChild("Blue");
    g.m_collider = engine::Ref<engine::Collider>(&o.Add<engine::CapsuleCollider>(0.4f, 1.1f));
    g.m_collider_red = engine::Ref<engine::Collider>(&o.Add<engine::BoxCollider>(glm::vec3(0.8f, 1.1f, 0.8f)));
    static const auto motions = [] {
      auto c = std::make_shared<engine::AnimatorController>();
      c->AddState({"Base Layer.Rest", 1.0f});  // neither state the ghost code plays
      c->AddState({YureiManager::kAnimIdle, 1.6f});
      c->AddState({YureiManager::kAnimMoving, 0.6f});
      return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    g.m_animator_red = &g.m_modelRed->Add<engine::Animator>(motions);
    g.m_animator_blue = &g.m_modelBlue->Add<engine::Animator>(motions);
    made.push_back(&g);
    return g;
  }

  Chara& Fighter(int team, float x, bool bot) {
    Chara& c = MakeArcher(team, x, W::ARROW_NORMAL, bot);
    c.GetObject().Find("Body")->SetLayer(CYurei::kBodyLayer);
    if (bot) manager.m_charaObjList_ai.push_back(&c);
    return c;
  }

  void Pair() { ghosts->InitAllYureiId(made); }

  // The own fighter of team 0 at x 3 with its ghost, a bot beside it so that the side lives on
  // and one enemy, then felled: its ghost rises after the death flight.
  CYurei& FellOwnWithItsGhost() {
    Chara& own = Fighter(0, 3.0f, false);
    manager.m_myCharaInfo = &own;
    Fighter(0, 8.0f, true);
    Fighter(1, -3.0f, true);
    CYurei& g = MakeGhost(false);
    Pair();
    Kill(own);
    return g;
  }

  void Kill(Chara& c) {
    BattleCalls::Current().SendDamaged({c.m_myId, 100, 0, 0});
    Play(0.05f);
  }

  static constexpr float kDeathFlight = 3.2f, kRise = 2.8f;

  YureiManager* ghosts = nullptr;
  CContributionManager* points = nullptr;
  std::vector<CYurei*> made;
};

TEST(GhostRules, RedAboveTheOwnHalf) {
  struct Row {
    int team;
    float x;
    bool red;
  };
  for (const Row& r : {Row{0, 0.0f, false}, Row{0, 0.01f, true}, Row{0, -3.0f, false}, Row{1, 0.0f, true},
                       Row{1, 0.01f, false}, Row{1, -3.0f, true}})
    EXPECT_EQ(CYurei::RedAt(r.team, r.x), r.red) << "team " << r.team << " at " << r.x;
}

TEST(GhostRules, TheButtonsSteerAndLettingGoFallsOnlyAfterAPress) {
  bool pushed = false;
  EXPECT_EQ(YureiManager::MoveFromButtons(false, false, pushed), YureiManager::kNoMove) << "no fall before a press";
  EXPECT_FALSE(pushed);
  EXPECT_EQ(YureiManager::MoveFromButtons(false, true, pushed), YureiManager::kLeft);
  EXPECT_TRUE(pushed);
  EXPECT_EQ(YureiManager::MoveFromButtons(true, true, pushed), YureiManager::kRight) << "right wins when both are held";
  EXPECT_EQ(YureiManager::MoveFromButtons(false, false, pushed), YureiManager::kFall);
  EXPECT_FLOAT_EQ(YureiManager::SteeredX(9.5f, -8.89f, 8.89f, 0.1f), 8.99f) << "clamped first, then moved";
}

TEST_F(GhostTest, TheFallenRiseToTheirBaseAndStayUpUntilSteered) {
  Chara& own = Fighter(0, 3.0f, false);
  manager.m_myCharaInfo = &own;
  Fighter(0, 8.0f, true);  // the side lives on, so the match does
  Fighter(1, -3.0f, true);
  CYurei& g = MakeGhost(false);
  Pair();
  ASSERT_EQ(ghosts->FindYurei(own.m_myId), &g);
  EXPECT_EQ(g.m_teamId, 0);
  Kill(own);
  EXPECT_EQ(g.m_state, State::STOP) << "nothing rises during the death flight";
  Play(kDeathFlight);
  EXPECT_EQ(g.m_state, State::FOR_BASE);
  Play(kRise);
  EXPECT_EQ(g.m_state, State::FLYING);
  EXPECT_NEAR(g.GetObject().LocalPosition().x, YureiManager::kBaseX, 1e-3f);
  EXPECT_NEAR(g.GetObject().LocalPosition().y, YureiManager::BASE_Y, 1e-3f);
  EXPECT_EQ(g.GetModelType(), CYurei::TYPE_MODEL::RED) << "above its own half";
  Play(3.0f);
  EXPECT_EQ(g.m_state, State::FLYING) << "without a press it does not fall by itself";

  // Left at the blue speed once over the other half, then a let-go starts the slow fall.
  Hold(1);
  Play(1.5f);
  EXPECT_EQ(g.m_state, State::LEFT);
  EXPECT_EQ(g.GetModelType(), CYurei::TYPE_MODEL::BLUE);
  const float x = g.GetObject().LocalPosition().x;
  Play(0.5f);
  EXPECT_NEAR(g.GetObject().LocalPosition().x, x - ghosts->SPEED * 0.5f, 0.05f);
  Hold(0);
  Play(0.5f);
  EXPECT_EQ(g.m_state, State::SLOW_FALLING);
  // A press during the slow fall takes it back up to flight height.
  Hold(1);
  Play(0.2f);
  EXPECT_NEAR(g.GetObject().LocalPosition().y, YureiManager::BASE_Y, 1e-3f);
  EXPECT_EQ(g.m_state, State::LEFT);
}

// A match stands its fighters at the base depth and ground height under a parent set back and
// raised: the flight still ends on the body's own spot and the ghost rises from it to its base.
TEST_F(GhostTest, StoodAsInAMatchTheBodyLandsAndItsGhostRises) {
  arena.SetLocalPosition({0.0f, 2.6f, -4.15f});
  const glm::vec3 stand = CGameManager::kPlayerBasePos;
  Chara& own = Fighter(1, -3.0f, false);
  manager.m_myCharaInfo = &own;
  Fighter(1, -8.0f, true);  // the side lives on, so the match does
  Fighter(0, 3.0f, true);
  for (const auto& ref : manager.m_charaObjList) {
    engine::Object& o = ref->GetObject();
    o.SetLocalPosition({o.LocalPosition().x, stand.y, stand.z});
  }
  CYurei& g = MakeGhost(false);
  Pair();
  const glm::vec3 at = own.GetObject().LocalPosition();
  Kill(own);
  Play(1.0f);
  EXPECT_GT(own.GetObject().LocalPosition().y, at.y + 2.0f) << "up in its flight";
  Play(kDeathFlight - 1.0f);
  EXPECT_FALSE(own.m_isDeathJumping);
  const glm::vec3 landed = own.GetObject().LocalPosition();
  EXPECT_NEAR(landed.x, at.x, 1e-3f);
  EXPECT_NEAR(landed.y, at.y, 1e-3f) << "back on the ground";
  EXPECT_NEAR(landed.z, at.z, 1e-3f);
  EXPECT_EQ(g.m_state, State::FOR_BASE);
  Play(kRise);
  EXPECT_EQ(g.m_state, State::FLYING);
  EXPECT_NEAR(g.GetObject().LocalPosition().x, -YureiManager::kBaseX, 1e-3f);
  EXPECT_NEAR(g.GetObject().LocalPosition().y, YureiManager::BASE_Y, 1e-3f);
}

TEST_F(GhostTest, WithoutTheGhostSystemADeathRaisesNoGhost) {
  manager.m_isYureiSystem = false;
  CYurei& g = FellOwnWithItsGhost();
  Play(kDeathFlight + kRise);
  EXPECT_EQ(g.m_state, State::STOP);
}

TEST_F(GhostTest, SteeringStopsAtTheArenaEnd) {
  CYurei& g = FellOwnWithItsGhost();
  Play(kDeathFlight + kRise);
  Hold(2);
  Play(3.0f);
  EXPECT_LE(g.GetObject().LocalPosition().x, kArenaEnd + ghosts->SPEED_RED / 50.0f + 1e-3f);
}

// A screen that shows the arena smaller scales its parent: the ghost still steers at its speed in
// the arena's own units, as on every other device.
TEST_F(GhostTest, AGhostSteersAsFastOnAScaledArena) {
  arena.SetLocalScale(glm::vec3(0.8f));
  CYurei& g = FellOwnWithItsGhost();
  Play(kDeathFlight + kRise);
  ASSERT_EQ(g.m_state, State::FLYING);
  const float x = g.GetObject().LocalPosition().x;
  Hold(2);
  Play(0.5f);
  EXPECT_NEAR(g.GetObject().LocalPosition().x, x + ghosts->SPEED_RED * 0.5f, 0.1f);
}

// A dive over a body of its own team (red) or of the other (blue), which it meets with two boxes.
TEST_F(GhostTest, ADiveTouchesEachBodyOnce) {
  struct Row {
    bool red;
    float diveX;
  };
  for (const Row& row : {Row{true, 3.0f}, Row{false, -3.0f}}) {
    SCOPED_TRACE(row.red ? "red" : "blue");
    points->Init();
    Chara& own = Fighter(1, -7.0f, false);
    manager.m_myCharaInfo = &own;
    Chara& friendBot = Fighter(0, 3.0f, true);
    Chara& enemyBot = Fighter(1, -3.0f, true);
    Chara& dead = Fighter(0, 6.0f, true);
    CYurei& g = MakeGhost(true);
    Pair();
    ASSERT_EQ(g.m_id, std::min({friendBot.m_myId, enemyBot.m_myId, dead.m_myId}));
    g.m_teamId = 0;
    friendBot.m_status->m_super = 20.0f;
    // A second box on the body, as when its box set changes while a ghost passes through it.
    engine::Object& box = friendBot.GetObject().CreateChild("Tired");
    box.SetLayer(CYurei::kBodyLayer);
    box.Add<engine::BoxCollider>(glm::vec3(0.9f, 1.0f, 0.6f), glm::vec3(0, 0.5f, 0));
    g.GetObject().SetLocalPosition({row.diveX, YureiManager::BASE_Y, 0.0f});
    g.GetObject().SetLocalScale(glm::vec3(1.0f));
    g.m_state = State::FLYING;
    Play(0.1f);
    ASSERT_EQ(g.GetModelType() == CYurei::TYPE_MODEL::RED, row.red);
    ghosts->StartYureiFallReal(g.m_id, row.diveX);
    // The blue one hops twice first; the plunge passes both body boxes: still one touch.
    Play(1.8f);
    EXPECT_FLOAT_EQ(points->PointsOf(g.m_id), 0.5f) << "the ghost's help is credited once a dive";
    if (row.red) {
      EXPECT_FLOAT_EQ(friendBot.m_status->m_super, 70.0f) << "20 + 50 once, though two boxes met it";
      EXPECT_FALSE(friendBot.m_staminaOut);
    } else {
      EXPECT_TRUE(enemyBot.m_staminaOut);
    }
    EXPECT_EQ(g.m_state, State::STOP) << "hidden after the dive";
    for (Chara* c : {&own, &friendBot, &enemyBot, &dead}) {
      std::erase(manager.m_charaObjList, engine::Ref<Chara>(c));
      scene.DestroyImmediate(c->GetObject());
    }
    scene.DestroyImmediate(g.GetObject());
    made.clear();
  }
}

TEST_F(GhostTest, AGoneGhostIsDroppedNotTouched) {
  Chara& own = Fighter(0, 3.0f, false);
  manager.m_myCharaInfo = &own;
  Chara& bot = Fighter(1, -3.0f, true);
  Fighter(1, -5.0f, true);
  CYurei& mine = MakeGhost(false);
  CYurei& botGhost = MakeGhost(true);
  Pair();
  const int botId = botGhost.m_id;
  ASSERT_EQ(botId, bot.m_myId);
  scene.DestroyImmediate(botGhost.GetObject());
  EXPECT_EQ(ghosts->FindYurei(botId), nullptr);
  Play(0.2f);  // every step checks the colours of the ghosts that are left
  EXPECT_EQ(ghosts->Ghosts().size(), 1u);
  EXPECT_EQ(ghosts->FindYurei(own.m_myId), &mine);
}

// The shown model moves while the ghost is at flight height and idles low down; a change of
// colour starts the state again on the model that now shows.
TEST_F(GhostTest, TheShownModelIdlesLowAndMovesAtFlightHeight) {
  CYurei& g = FellOwnWithItsGhost();
  Play(kDeathFlight);
  ASSERT_EQ(g.m_state, State::FOR_BASE);
  EXPECT_TRUE(g.m_animator_red->IsInState("Rest")) << "the rise plays no state of its own";
  Play(kRise);
  EXPECT_TRUE(g.m_animator_red->IsInState(YureiManager::kAnimMoving));
  Hold(1);  // left, over the other half: blue
  Play(1.5f);
  ASSERT_EQ(g.GetModelType(), CYurei::TYPE_MODEL::BLUE);
  EXPECT_TRUE(g.m_animator_blue->IsInState(YureiManager::kAnimMoving));
  Hold(0);  // let go: it sinks by 2 from 1.6
  Play(0.6f);
  ASSERT_EQ(g.m_state, State::SLOW_FALLING);
  const float y = g.GetObject().LocalPosition().y;
  ASSERT_GE(y, 0.0f);
  ASSERT_LT(y, YureiManager::kMovingFrom);
  EXPECT_TRUE(g.m_animator_blue->IsInState(YureiManager::kAnimIdle));
  EXPECT_EQ(g.m_playingAnimHash, YureiManager::HASH_ANIM_IDLE);
}

}  // namespace
