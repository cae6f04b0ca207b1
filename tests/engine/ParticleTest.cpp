/*
 * Runs particle emitters and trails in a small scene at 60 frames a second and checks their
 * counts, their lifetimes and the quads they add to the render list. The fixture holds the
 * particle system, one host object that tests attach an emitter or trail to, and a list that is
 * refilled on each collection. Emitters and trails advance only as the scene runs frames, so the
 * number of frames played before each check matters. The colour test needs no scene and calls
 * ColorAt directly.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kBurst = 10;

class ParticleTest : public testsupport::EngineTest {
 protected:
  ParticleTest() { scene.CreateObject("Camera").Add<Camera>(); }

  // Both ends of the lifetime range are equal, so all particles die together at a known time. The
  // maximum of 32 leaves room for three bursts of 10, so a wrongly repeated burst would show in
  // the count.
  static ParticleLook OneBurst(float life) {
    ParticleLook look;
    look.bursts = {{0, kBurst}};
    look.duration = 0.2f;
    look.maxParticles = 32;
    look.lifetime = {life, life};
    return look;
  }
  // Refills the shared list and counts every world sprite in the scene, trail quads as well as
  // particles. Tests that read the list afterwards see the state of the latest call.
  size_t Quads() {
    CollectRenderList(scene, 16.0f / 9.0f, list);
    return list.worldSprites.size();
  }
  // Adding a half before the cut rounds to the nearest frame, so a product that lands just under a
  // whole number does not lose one: 0.15 s gives 9 frames.
  void Play(float seconds) { scene.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  ParticleSystem particles{scene};
  RenderList list;
  Object& host = scene.CreateObject("Effect");
};

TEST_F(ParticleTest, AOneShotBurstMakesItsCountOnceAndEachParticleDiesAtItsLifetime) {
  auto& emitter = host.Add<ParticleEmitter>(OneBurst(0.5f));
  scene.RunFrame();
  EXPECT_EQ(emitter.Count(), static_cast<size_t>(kBurst));
  EXPECT_EQ(Quads(), static_cast<size_t>(kBurst)) << "each particle draws one quad";
  // 25 frames, about 0.42 s, have now run: past the 0.2 s cycle but short of the 0.5 s lifetime.
  // The next 9 frames bring it to about 0.57 s.
  Play(0.4f);
  EXPECT_FALSE(emitter.Emitting()) << "a one-shot ends after its cycle";
  EXPECT_EQ(emitter.Count(), static_cast<size_t>(kBurst)) << "no burst again in the same cycle";
  Play(0.15f);
  EXPECT_EQ(emitter.Count(), 0u) << "all gone just past their lifetime";
  Play(1.0f);
  EXPECT_EQ(emitter.Count(), 0u) << "none after the one-shot ended";
  EXPECT_FALSE(emitter.Busy());
}

TEST_F(ParticleTest, ALoopingEmitterKeepsToItsRateAndItsMaximum) {
  ParticleLook look;
  look.rate = 30;
  look.looping = true;
  look.lifetime = {10, 10};
  look.maxParticles = 45;
  auto& emitter = host.Add<ParticleEmitter>(look);
  Play(1.0f);
  EXPECT_NEAR(static_cast<double>(emitter.Count()), 30.0, 1.0);
  // After three seconds the rate alone would have made 90, and none has reached its 10 s lifetime,
  // so only the maximum holds the count at 45.
  Play(2.0f);
  EXPECT_EQ(emitter.Count(), 45u) << "held at the maximum";
}

TEST_F(ParticleTest, StopDisableAndDestroyEachEndTheParticlesAsTheySay) {
  ParticleLook look = OneBurst(5.0f);
  // Looping with a 0.2 s cycle means the half second played below would bring more bursts if Stop
  // did not hold them back.
  look.looping = true;
  auto& emitter = host.Add<ParticleEmitter>(look);
  scene.RunFrame();
  emitter.Stop();
  Play(0.5f);
  EXPECT_EQ(emitter.Count(), static_cast<size_t>(kBurst)) << "a stopped emitter's particles live on, no new ones come";

  host.SetActive(false);
  EXPECT_EQ(emitter.Count(), 0u) << "disabling clears";
  host.SetActive(true);
  scene.RunFrame();
  EXPECT_EQ(emitter.Count(), static_cast<size_t>(kBurst)) << "enabling plays again";

  scene.Destroy(host);
  scene.RunFrame();
  EXPECT_EQ(Quads(), 0u) << "a destroyed emitter's particles vanish";
  EXPECT_EQ(particles.MemberCount(), 0u);
}

// Life 0.4 is halfway from 0.2 to 0.6, giving half red and half blue; 0.8 is halfway from 0.6 to
// 1, giving alpha 0.5. Colours here are not premultiplied, and an empty key list gives opaque
// white.
TEST(ParticleColour, ColourOverLifeEasesBetweenKeysAndHoldsTheEnds) {
  const std::vector<ColorKey> keys = {{0.2f, glm::vec4(1, 0, 0, 1)}, {0.6f, glm::vec4(0, 0, 1, 1)}, {1, glm::vec4(0, 0, 1, 0)}};
  struct Case {
    float life;
    glm::vec4 want;
  };
  const Case cases[] = {
      {0.0f, {1, 0, 0, 1}}, {0.2f, {1, 0, 0, 1}},     {0.4f, {0.5f, 0, 0.5f, 1}},
      {0.8f, {0, 0, 1, 0.5f}}, {1.0f, {0, 0, 1, 0}}, {1.5f, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    const glm::vec4 got = ColorAt(keys, c.life);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.want[i], 1e-5f) << "life " << c.life << " channel " << i;
  }
  EXPECT_EQ(ColorAt({}, 0.5f), glm::vec4(1.0f));
}

TEST_F(ParticleTest, AddedLightCoversNothing) {
  ParticleLook look = OneBurst(1.0f);
  look.additive = true;
  look.colorOverLife = {{0, glm::vec4(1, 0.5f, 0, 0.8f)}};
  host.Add<ParticleEmitter>(look);
  scene.RunFrame();
  ASSERT_EQ(Quads(), static_cast<size_t>(kBurst));
  // The colour is scaled by its alpha, 1 x 0.8 and 0.5 x 0.8, and alpha is then zero so that
  // premultiplied blending adds the light without dimming what lies behind.
  EXPECT_EQ(list.worldSprites[0].color, glm::vec4(0.8f, 0.4f, 0, 0)) << "premultiplied light, no alpha";
}

TEST_F(ParticleTest, ASteadyFrameAllocatesNothing) {
  ParticleLook look;
  look.rate = 120;
  look.looping = true;
  look.lifetime = {0.3f, 0.6f};
  look.maxParticles = 64;
  look.gravity = {0, -2, 0};
  host.Add<ParticleEmitter>(look).simulation = Simulation::World;
  Object& arrow = scene.CreateObject("Arrow");
  arrow.Add<TrailRenderer>();
  auto step = [&](int i) {
    // The position wraps from 9.9 back to 0 at steps 100 and 200, so the warm-up and the measured
    // stretch each contain one jump.
    arrow.SetPosition({static_cast<float>(i % 100) * 0.1f, 0, 0});
    scene.RunFrame();
  };
  // Two seconds of warm-up outlast the longest lifetime of 0.6 s several times over, so buffers
  // have grown to their working size before counting starts.
  for (int i = 0; i < 120; ++i) step(i);
  const uint64_t before = testsupport::AllocationCount();
  for (int i = 120; i < 240; ++i) step(i);
  EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST_F(ParticleTest, ATrailFollowsItsObjectAndBreaksOnATeleport) {
  auto& trail = host.Add<TrailRenderer>();
  // Steps of 0.2 lie between the two distances, so each frame adds a point and none breaks the
  // trail. The long time keeps old points from expiring: 10 points, 9 stretches between them.
  trail.minDistance = 0.05f;
  trail.breakDistance = 2.0f;
  trail.time = 10.0f;
  for (int i = 0; i < 10; ++i) {
    host.SetPosition({i * 0.2f, 0, 0});
    scene.RunFrame();
  }
  EXPECT_EQ(trail.PointCount(), 10u);
  EXPECT_GE(Quads(), 9u);

  host.SetPosition({-6.0f, 3.0f, 0});  // a pooled arrow put back at the bow
  scene.RunFrame();
  EXPECT_EQ(trail.PointCount(), 1u) << "the trail starts again where the object is";
  host.SetPosition({-5.8f, 3.0f, 0});
  scene.RunFrame();
  ASSERT_GT(Quads(), 0u);
  // The point is the middle of the new short stretch. A quad still joined to the old end at x =
  // 1.8 would have corners more than 7 units away.
  for (const QuadItem& q : list.worldSprites)
    for (const glm::vec3& c : q.corners) EXPECT_LT(glm::distance(c, glm::vec3(-5.9f, 3.0f, 0)), 1.0f) << "no streak back";

  trail.Clear();
  EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
