/*
 * Plays the effect manager's kinds one after another on a bare character object, by index from 0
 * up to kKinds. A kind passes if a template is registered under its entry in the manager's table,
 * if it has put sprites in the render list after 0.1 s, and if the character has no children left
 * 1 s later. The fixture builds the scene these steps need: a camera, the manager and the
 * registered templates.
 */
#include "content/effects/EffectTemplates.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "game/app/EffectManager.h"
#include "game/support/AppTest.h"

using PARTICLE = game::EffectManager::PARTICLE;

namespace {

class EffectTemplatesTest : public testsupport::AppTest {
 protected:
  EffectTemplatesTest() {
    scene.CreateObject("Camera").Add<engine::Camera>();
    manager.m_effectManager = &effects;
    content::fx::RegisterEffectTemplates(scene, templates);
  }

  engine::ParticleSystem particles{scene};
  game::EffectManager& effects = scene.CreateObject("Effects").Add<game::EffectManager>();
  engine::Object& chara = scene.CreateObject("Chara");
};

// Every kind the game can ask for has a template here, and it draws within a few frames.
TEST_F(EffectTemplatesTest, EveryKindSpawnedByTheManagerDrawsQuads) {
  for (size_t kind = 0; kind < game::EffectManager::kKinds; ++kind) {
    ASSERT_TRUE(templates.Has(effects.particles[kind])) << effects.particles[kind];
    const auto end = game::EffectManager::PlayEffectNew(chara, static_cast<PARTICLE>(kind), {.isSetChild = true});
    ASSERT_TRUE(end.IsActive()) << effects.particles[kind];
    Play(0.1f);
    engine::RenderList list;
    engine::CollectRenderList(scene, 16.0f / 9.0f, list);
    EXPECT_GT(list.worldSprites.size(), 0u) << effects.particles[kind] << " draws nothing";
    Play(1.0f);
    // The character is shared by the whole loop, so an effect that lingers here would be counted
    // against the next kind too.
    EXPECT_EQ(chara.ChildCount(), 0u) << effects.particles[kind] << " outlives its time";
  }
}

}  // namespace
