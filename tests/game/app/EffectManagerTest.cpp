/*
 * Starts effects through EffectManager's static calls and checks the copy that appears and the
 * live count kept for its kind. That count decides whether a unique effect may start, so most
 * tests follow it through the ways an effect can end: its time running out, its object or parent
 * being destroyed, or its end sequence being killed. Each path must lower the count exactly once,
 * or the kind would stay blocked or go below zero. The flashing of a character's meshes is tested
 * last.
 */
#include "game/app/EffectManager.h"

#include "engine/render/MeshRenderer.h"
#include "game/app/EffectCount.h"
#include "game/app/GameLook.h"
#include "game/data/CSaveData.h"
#include "game/support/AppTest.h"
#include "support/LogCapture.h"

using namespace game;
using PARTICLE = EffectManager::PARTICLE;

namespace {

class EffectManagerTest : public testsupport::AppTest {
 protected:
  EffectManagerTest() {
    manager.m_effectManager = &effects;
    // One template serves every path. Its scale of 2 and angle of 30 are not the defaults, so a
    // test can see whether an option multiplies, replaces or keeps them.
    for (const std::string& path : effects.particles)
      templates.Register(path, [] {
        auto effect = engine::Object::MakeDetached("Effect");
        effect->SetLocalScale(2.0f);
        effect->SetLocalEuler({0, 0, 30});
        return effect;
      });
  }

  int Live(PARTICLE kind) const { return EffectManager::m_refCnt[static_cast<size_t>(kind)]; }
  // An effect is either a child of the scene's root, counted by its name, or a child of `chara`,
  // where every child counts. A test that gives `chara` other children would get too high a
  // number.
  size_t EffectsInScene() {
    size_t n = 0;
    for (size_t i = 0; i < scene.Root().ChildCount(); ++i) n += scene.Root().Child(i).Name() == "Effect";
    return n + chara.ChildCount();
  }

  EffectManager& effects = scene.CreateObject("Effects").Add<EffectManager>();
  engine::Object& chara = scene.CreateObject("Chara");
};

TEST_F(EffectManagerTest, PlacesTurnsAndScalesTheCopyThenEndsAfterItsTime) {
  chara.SetPosition({3, 1, 0});
  const auto end = EffectManager::PlayEffectNew(chara, PARTICLE::LIGHT_AIR,
                                                {.localPos = glm::vec3(0, 0.5f, 0), .isSetChild = true, .scaleVec = glm::vec3(1, 2, 3)});
  ASSERT_TRUE(end.IsActive());
  ASSERT_EQ(chara.ChildCount(), 1u);
  const engine::Object& effect = chara.Child(0);
  EXPECT_EQ(effect.LocalPosition(), glm::vec3(0, 0.5f, 0));
  // The scale option multiplies the template's scale of 2, so (1, 2, 3) becomes (2, 4, 6).
  EXPECT_EQ(effect.LocalScale(), glm::vec3(2, 4, 6));
  EXPECT_NEAR(effect.LocalEuler().z, 30.0f, 1e-4f) << "the template's own angles when none are given";
  EXPECT_EQ(Live(PARTICLE::LIGHT_AIR), 1);

  Play(0.95f);
  EXPECT_EQ(chara.ChildCount(), 1u);
  Play(0.1f);
  EXPECT_EQ(chara.ChildCount(), 0u) << "destroyTime 0 ends after 1 s";
  EXPECT_EQ(Live(PARTICLE::LIGHT_AIR), 0);
}

TEST_F(EffectManagerTest, AUniqueKindShowsOnceWhileAliveAndEffectsOffKeepsOnlyThree) {
  EXPECT_TRUE(EffectManager::PlayEffectNew(chara, PARTICLE::KAMAE_SHOT_LIGHT, {.isUniq = true}).IsActive());
  EXPECT_FALSE(EffectManager::PlayEffectNew(chara, PARTICLE::KAMAE_SHOT_LIGHT, {.isUniq = true}).IsActive());
  EXPECT_TRUE(EffectManager::PlayEffectNew(chara, PARTICLE::KAMAE_SHOT_LIGHT).IsActive()) << "a plain request still shows";
  // Both effects above live for the default 1 s, so after 1.1 s the count is back at 0 and a
  // unique request passes again.
  Play(1.1f);
  EXPECT_TRUE(EffectManager::PlayEffectNew(chara, PARTICLE::KAMAE_SHOT_LIGHT, {.isUniq = true}).IsActive());

  CSaveData::s_isEffectOff = true;
  EXPECT_FALSE(EffectManager::PlayEffectNew(chara, PARTICLE::SHIELD_HIT).IsActive());
  for (PARTICLE kept : {PARTICLE::REFLEC_BLUE, PARTICLE::CLEAR, PARTICLE::FIRE_EXP})
    EXPECT_TRUE(EffectManager::PlayEffectNew(chara, kept).IsActive());
  EXPECT_FALSE(EffectManager::PlayEffectNew(chara, PARTICLE::NUM).IsActive());
}

TEST_F(EffectManagerTest, TheThreeEndsCountDownOnTime) {
  struct Case {
    const char* name;
    EffectOptions options;
    // The count and the object can end at different times: in the last case the count drops at 0.5
    // s while the copy stays in the scene until 1.0 s.
    float countedUntil, livesUntil;
  } cases[] = {
      {"vanish", {.destroyTime = 0.5f}, 0.5f, 0.5f},
      {"shrink over the whole time", {.destroyTime = 0.5f, .isSmallEnd = true, .realTimeSmall = true}, 0.5f, 0.5f},
      {"shrink at the end, linger", {.destroyTime = 0.5f, .isSmallEnd = true}, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectManager::PlayEffectNew(chara, PARTICLE::SHIELD_HIT, c.options);
    float now = 0;
    // Takes absolute times since the effect's start and plays only the part not yet played.
    auto playTo = [&](float t) {
      Play(t - now);
      now = t;
    };
    playTo(c.countedUntil - 0.05f);
    EXPECT_EQ(Live(PARTICLE::SHIELD_HIT), 1);
    playTo(c.countedUntil + 0.05f);
    EXPECT_EQ(Live(PARTICLE::SHIELD_HIT), 0);
    // Checked 0.05 s after the count has dropped: only the lingering case may still have its
    // object.
    EXPECT_EQ(EffectsInScene(), c.livesUntil > c.countedUntil ? 1u : 0u);
    playTo(c.livesUntil + 0.05f);
    EXPECT_EQ(EffectsInScene(), 0u);
    // The object's destruction comes after the count was already lowered, so a second decrease
    // would show here as -1.
    EXPECT_EQ(Live(PARTICLE::SHIELD_HIT), 0) << "counted down once only";
  }
}

TEST_F(EffectManagerTest, AnEffectEndedEarlyStillCountsDownSoItsUniqueKindIsNotBlocked) {
  // With 5 s to run, the timed end cannot be what lowers the count within the next frame.
  EffectManager::PlayEffectNew(chara, PARTICLE::USE_SPECIAL_POWER, {.isSetChild = true, .destroyTime = 5.0f, .isUniq = true});
  scene.Destroy(chara.Child(0));
  scene.RunFrame();
  EXPECT_EQ(Live(PARTICLE::USE_SPECIAL_POWER), 0) << "destroyed before its end step";

  const auto end = EffectManager::PlayEffectNew(chara, PARTICLE::USE_SPECIAL_POWER, {.isSetChild = true, .destroyTime = 5.0f, .isUniq = true});
  ASSERT_TRUE(end.IsActive());
  // A killed sequence never reaches its end step, so the count has to be lowered by other means.
  end.Kill();
  scene.RunFrame();
  EXPECT_EQ(Live(PARTICLE::USE_SPECIAL_POWER), 0) << "its end sequence killed";
  EXPECT_TRUE(EffectManager::PlayEffectNew(chara, PARTICLE::USE_SPECIAL_POWER, {.isUniq = true}).IsActive());

  scene.Destroy(chara);
  // Outlasts the 1 s of the last effect started above; the count must settle at 0, with no late
  // decrease from the effects that ended early.
  Play(1.1f);
  EXPECT_EQ(Live(PARTICLE::USE_SPECIAL_POWER), 0);
}

TEST_F(EffectManagerTest, AMissingTemplateIsLoggedAndStartsNothing) {
  testsupport::LogCapture logged;
  effects.particles[static_cast<size_t>(PARTICLE::CLEAR)] = "Prefab/Effect/not_made_yet";
  EXPECT_FALSE(EffectManager::PlayEffectNew(chara, PARTICLE::CLEAR).IsActive());
  EXPECT_TRUE(logged.Saw("not_made_yet"));
  // A count raised for a copy that was never made would have nothing to lower it, and unique
  // requests of this kind would be refused from then on.
  EXPECT_EQ(Live(PARTICLE::CLEAR), 0);
}

TEST_F(EffectManagerTest, AnEffectThatNothingEndsCountsDownWithItsParent) {
  // No end time is scheduled here, so the destruction of the parent is what must lower the count.
  ASSERT_TRUE(EffectManager::PlayEffectNoneTime(chara, PARTICLE::ADD_OUEN_POWER, glm::vec3(0, 1, 0)));
  Play(3.0f);
  EXPECT_EQ(Live(PARTICLE::ADD_OUEN_POWER), 1) << "left running";
  scene.Destroy(chara);
  scene.RunFrame();
  EXPECT_EQ(Live(PARTICLE::ADD_OUEN_POWER), 0);
}

}  // namespace

namespace {

TEST_F(EffectManagerTest, FlashingBlinksTheMeshesInTheScenesLookAndStoppingLeavesThemWhite) {
  GameLook look;
  look.flash = {0.8f, 0.5f, 0.5f, 0.7f};
  scene.SetService<GameLook>(&look);
  engine::Object& body = chara.CreateChild("Body");
  auto& mesh = body.Add<engine::MeshRenderer>();
  // Three blinks with 0.1 s for each half: tinted up to 0.1 s, white up to 0.2 s, tinted again
  // after that. The checks at 0.15 s and 0.25 s fall in the middle of a half.
  EffectManager::flashObjct(manager, chara, 3, 0.1f);
  EXPECT_EQ(mesh.tint, look.flash);
  Play(0.15f);
  EXPECT_EQ(mesh.tint, glm::vec4(1.0f));
  Play(0.1f);
  EXPECT_EQ(mesh.tint, look.flash) << "the second blink";
  EffectManager::stopFlashObject(manager);
  EXPECT_EQ(mesh.tint, glm::vec4(1.0f));
  // The whole flashing would take about 0.6 s, so a blink that outlived the stop would have
  // changed the tint by now.
  Play(1.0f);
  EXPECT_EQ(mesh.tint, glm::vec4(1.0f));
}

}  // namespace
