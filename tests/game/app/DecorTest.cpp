/*
 * Plays the small decorative components on plain scene objects and samples their scale, position,
 * angle and active state at chosen times. Shows that end are run from a table of samples, while
 * the others are checked around the moment their behaviour changes. Components that act on being
 * enabled are set up on an inactive object and then switched on, so their fields are in place
 * before they start.
 */
#include "game/app/decor/CAutoMoveLine.h"
#include "game/app/decor/CLoadingMark.h"
#include "game/app/decor/CRandomPoyon.h"
#include "game/app/decor/CStar.h"
#include "game/app/decor/FuwaFuwaShun.h"
#include "game/support/AppTest.h"

using namespace game;

namespace {

class DecorTest : public testsupport::AppTest {
 protected:
  engine::Object& thing = scene.CreateObject("Thing");
};

TEST_F(DecorTest, TimingsOfTheShowsThatEnd) {
  // The scale is compared only while the object is active, so the scale in an inactive row has no
  // effect.
  struct Sample {
    float at;  // seconds after the start
    float scale;
    bool active;
  };
  struct Case {
    const char* name;
    void (*start)(engine::Object&);
    std::vector<Sample> samples;
  } cases[] = {
      {"FuwaFuwaShun defaults",
       [](engine::Object& o) { o.Add<FuwaFuwaShun>().StartFuwafuwa(); },
       {{0.4f, 1.1f, true}, {0.8f, 1.0f, true}, {2.0f, 1.1f, true}, {2.6f, 0.25f, true}, {2.75f, 1.0f, false}}},
      {"FuwaFuwaShun quick",
       [](engine::Object& o) {
         auto& f = o.Add<FuwaFuwaShun>();
         // The peak of 2.2 in this case's first sample is m_scale 2.0 times the same 1.1 swell the
         // defaults show.
         f.time_view = 1.0f, f.time_fuwfuwa = 0.1f, f.m_scale = 2.0f;
         f.StartFuwafuwa();
       },
       {{0.1f, 2.2f, true}, {0.6f, 2.0f, true}, {1.25f, 2.0f, false}}},
      {"CStar",
       [](engine::Object& o) { o.Add<CStar>(); },
       {{0.0f, 0.0f, true}, {0.5f, 1.5f, true}, {0.7f, 1.5f, true}, {0.85f, 0.375f, true}, {0.95f, 0.0f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object& o = scene.CreateObject(c.name);
    // A start away from the origin tells a restored position from one reset to zero.
    o.SetLocalPosition({5, 5, 0});
    c.start(o);
    float now = 0;
    for (const Sample& s : c.samples) {
      // Samples hold absolute times, so only the gap is played: 0.4 s, 0.4 s, then 1.2 s for the
      // first case.
      Play(s.at - now);
      now = s.at;
      SCOPED_TRACE(s.at);
      EXPECT_EQ(o.ActiveSelf(), s.active);
      if (s.active) EXPECT_NEAR(o.LocalScale().x, s.scale, 1e-3f);
    }
    EXPECT_EQ(o.LocalPosition(), glm::vec3(5, 5, 0)) << "back where it began";
  }
}

TEST_F(DecorTest, FuwaFuwaShunIgnoresARestartWhileRunningAndRunsAgainAfter) {
  auto& show = thing.Add<FuwaFuwaShun>();
  show.leave_dir = 1;
  show.StartFuwafuwa();
  Play(1.0f);
  show.StartFuwafuwa();
  Play(1.6f);
  // This is 2.6 s after the first start, where the table above has a scale of 0.25 left; the same
  // 0.75 of the way gives x = -105.
  EXPECT_NEAR(thing.LocalPosition().x, -140.0f * 0.75f, 0.5f) << "half way out to the left";
  Play(0.15f);
  EXPECT_FALSE(thing.ActiveSelf()) << "the restart did not stretch the show";

  show.StartFuwafuwa();
  EXPECT_TRUE(thing.ActiveSelf());
  EXPECT_TRUE(show.m_doing);

  engine::Object& bubble = scene.CreateObject("Bubble");
  bubble.SetActive(false);
  auto& once = bubble.Add<FuwaFuwaShun>();
  // Set while the bubble is inactive, so the enabling below already finds both flags and starts
  // the show by itself.
  once.startAwake = once.deleteEnd = true;
  bubble.SetActive(true);
  Play(2.75f);
  EXPECT_EQ(scene.Find("Bubble"), nullptr) << "deleted at its end";
}

TEST_F(DecorTest, CRandomPoyonDrawsItsWaitAgainOnEachEnabling) {
  thing.SetActive(false);
  auto& poyon = thing.Add<CRandomPoyon>();
  poyon.m_bigSize = 1.5f;
  poyon.m_setDefaultScale = 2.0f;
  thing.SetActive(true);
  const float first = poyon.Wait();
  EXPECT_GE(first, 1.0f);
  EXPECT_LE(first, 3.0f);
  // The pulse begins once the drawn wait is over and peaks at m_setDefaultScale * m_bigSize = 2.0
  // * 1.5 = 3.0, then settles back at 2.0.
  Play(first + 0.2f);
  EXPECT_NEAR(thing.LocalScale().x, 3.0f, 1e-2f);
  Play(0.2f);
  EXPECT_NEAR(thing.LocalScale().x, 2.0f, 1e-2f);

  thing.SetActive(false);
  thing.SetActive(true);
  EXPECT_NE(poyon.Wait(), first);
}

TEST_F(DecorTest, CLoadingMarkTurnsOnlyWhileShownAndCAutoMoveLineWraps) {
  engine::Object& image = thing.CreateChild("Image");
  thing.SetActive(false);
  thing.Add<CLoadingMark>().m_loadingImg = &image;
  thing.SetActive(true);
  Play(0.25f);
  // A quarter of a second gives a quarter turn, so the mark makes one full turn a second, towards
  // negative z.
  EXPECT_NEAR(image.LocalEuler().z, -90.0f, 0.5f);
  thing.SetActive(false);
  Play(0.25f);
  EXPECT_NEAR(image.LocalEuler().z, -90.0f, 0.5f) << "stopped while hidden";

  engine::Object& line = scene.CreateObject("Line");
  line.SetLocalPosition({0, 3, 4});
  line.SetActive(false);
  auto& move = line.Add<CAutoMoveLine>();
  move.m_startPosX = -1, move.m_endPosX = 1, move.m_speed = 2;
  line.SetActive(true);
  Play(0.25f);
  EXPECT_NEAR(line.LocalPosition().x, 0.5f, 0.05f);
  // From x = 0 at speed 2, 0.55 s would reach 1.1, which is past m_endPosX, so the line has gone
  // back to -1. Only x may change.
  Play(0.3f);
  EXPECT_LT(line.LocalPosition().x, -0.8f) << "past the end: back to the start";
  EXPECT_EQ(line.LocalPosition().y, 3.0f);
  EXPECT_EQ(line.LocalPosition().z, 4.0f);
}

}  // namespace
