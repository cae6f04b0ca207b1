/*
 * Checks the small helpers of GameUtility: text, numbers, time, random picks, motion, files and
 * the server time. The plain TEST cases call functions that need no scene. The others use the app
 * fixture, whose manager runs the routines, and put their own clock, device or files into the
 * scene as services where a helper has to ask the machine.
 */
#include <set>

#include "engine/contact/BoxCollider.h"
#include "engine/contact/ContactSystem.h"
#include "engine/host/FolderFiles.h"
#include "game/app/GameUtilityDebug.h"
#include "game/app/GameUtilityFile.h"
#include "game/app/GameUtilityMath.h"
#include "game/app/GameUtilityMotion.h"
#include "game/app/GameUtilityRandom.h"
#include "game/app/GameUtilityString.h"
#include "game/app/GameUtilityTime.h"
#include "game/support/AppTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;
namespace gu = game::GameUtility;

namespace {

using HelpersTest = testsupport::AppTest;

// The counter is held by reference across the wait, so it must outlive the routine. Adding 10
// rather than 1 lets one number show which of two waits has finished.
engine::Routine AddAfterFrameTimes(int& counter, float seconds) {
  co_await gu::WaitForSecondsByDelta(seconds);
  counter += 10;
}

TEST(GameUtilityText, NumbersAndStrings) {
  EXPECT_FLOAT_EQ(gu::Marume(0.29f), 0.29f) << "0.29f lies a hair under 0.29";
  // Digits past the second decimal are cut, not rounded: 1.2399 becomes 1.23. A plain cut of 0.29f
  // times 100 could give 28, which the case above rules out.
  EXPECT_FLOAT_EQ(gu::Marume(1.2399f), 1.23f);
  EXPECT_FLOAT_EQ(gu::GetGridValue(0.5f, 1.7f), 1.5f);
  // Snaps towards zero: -1.7 / 0.5 is -3.4, cut to -3 steps, so -1.5. Rounding down would give
  // -2.0. A grid of zero leaves the value as it is.
  EXPECT_FLOAT_EQ(gu::GetGridValue(0.5f, -1.7f), -1.5f);
  EXPECT_FLOAT_EQ(gu::GetGridValue(0.0f, 1.7f), 1.7f);
  EXPECT_FLOAT_EQ(gu::Cross2D({1, 0}, {0, 1}), 1.0f);
  EXPECT_EQ(gu::GetInSidePos({5, -5, 0}, {-1, -1, -1}, {1, 1, 1}), glm::vec3(1, -1, 0));

  // The second argument picks the form: 1 puts brackets round the number, 0 an underscore before
  // it, 2 leaves it bare. The third is the width filled with zeros; a number already longer, such
  // as 1234 at width 2, is not cut.
  EXPECT_EQ(gu::CreateNumStr(7, 1, 3), "(007)");
  EXPECT_EQ(gu::CreateNumStr(7, 0, -1), "_7");
  EXPECT_EQ(gu::CreateNumStr(1234, 2, 2), "1234");
  EXPECT_EQ(gu::CreateNumStr(7, 0, -3), "_7") << "a negative width pads nothing rather than throwing";
  // Counts characters, not bytes: a kana takes three bytes in UTF-8, so cutting by bytes would
  // split one. The last piece may be shorter.
  EXPECT_EQ(gu::SplitStrByCount("あいうえお", 2), (std::vector<std::string>{"あい", "うえ", "お"}));
  EXPECT_EQ(gu::SplitStrByCount("abc", 0), std::vector<std::string>{});
  EXPECT_EQ(gu::CreateBRstrByList({"a", "b"}), "a\nb\n");
  EXPECT_EQ(gu::GetIOSversion("iOS 15.4.1"), 15);
  EXPECT_EQ(gu::GetIOSversion("iPhone OS 9_3"), 9);
  EXPECT_EQ(gu::GetIOSversion("Android 12"), -1);
}

TEST(GameUtilityTime, SecondsSince1970AndBack) {
  const engine::DateTime date{2024, 2, 29, 23, 59, 30};
  EXPECT_EQ(gu::ConvertTimeToLong({1970, 1, 1, 0, 0, 0}), 0);
  // One whole day of 86400 seconds and one second more.
  EXPECT_EQ(gu::ConvertTimeToLong({1970, 1, 2, 0, 0, 1}), 86401);
  EXPECT_EQ(gu::ConvertLongToTime(gu::ConvertTimeToLong(date)), date);
}

TEST_F(HelpersTest, RandomPicksComeFromThePresentationStream) {
  const std::string id = gu::GenerateCustomID();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  EXPECT_NE(gu::GenerateCustomID(), id);

  const std::vector<int> picks = gu::GetProbIdx(5, 5);
  // Five picks that fill a set of five show that no index is drawn twice.
  EXPECT_EQ(std::set<int>(picks.begin(), picks.end()), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(gu::GetProbIdx(3, 7).size(), 3u);
  for (int i = 0; i < 20; ++i) {
    // With a list, each entry is the weight of its own index, so zeros are never picked and only
    // index 2 can come out. Repeated because the draw is random.
    EXPECT_EQ(gu::GetProbIdx(std::vector<int>{0, 0, 5}), 2);
    EXPECT_EQ(std::abs(gu::GetRandMinus()), 1);
  }
  // An empty list also gives 0, so a caller must check for emptiness before using the result as an
  // index.
  EXPECT_EQ(gu::GetProbIdx(std::vector<int>{}), 0);
}

// A machine nine hours ahead of UTC, on an iPhone.
class FarEastPhone : public engine::Clock, public engine::Device {
 public:
  double MonotonicSeconds() override { return 0.0; }
  engine::DateTime Now() override { return {}; }
  int64_t UtcOffsetSeconds() override { return 9 * 3600; }
  engine::Language SystemLanguage() override { return engine::Language::Japanese; }
  std::string SystemName() override { return "iPhone OS 17_2"; }
};

TEST_F(HelpersTest, TimesAndTheSystemVersionComeFromTheMachine) {
  FarEastPhone phone;
  scene.SetService<engine::Clock>(&phone);
  scene.SetService<engine::Device>(&phone);
  EXPECT_EQ(gu::ConvertLongToTime(0), (engine::DateTime{1970, 1, 1, 9, 0, 0})) << "local time";
  EXPECT_EQ(gu::ConvertTimeToLong({1970, 1, 1, 9, 0, 0}), 0);
  EXPECT_EQ(gu::GetIOSversion(), 17);
}

// The turn faces the target wherever it stands, behind included: a yaw taken from the left
// direction alone would mirror a target behind to the front and turn the back on it.
TEST_F(HelpersTest, RotateSlowTurnsToFaceTheTargetOnEverySide) {
  struct Case {
    glm::vec3 at;
    float yaw;
  };
  // Yaw is counted from +z towards +x, and height plays no part: (3, 2, -3) lies right and behind
  // in equal measure, which is 135 degrees.
  const Case cases[] = {{{5, 0, 0}, 90.0f}, {{-5, 0, 0}, -90.0f}, {{0, 0, 5}, 0.0f}, {{0, 0, -5}, 180.0f}, {{3, 2, -3}, 135.0f}};
  for (const Case& c : cases) {
    engine::Object& self = scene.CreateObject("Turner");
    engine::Object& target = scene.CreateObject("Target");
    target.SetPosition(c.at);
    gu::RotateSlow(&self, &target, 0.2f);
    Play(0.3f);
    // Directions are compared instead of angles, since -90 and 270 degrees, or 180 and -180, are
    // the same facing.
    const glm::vec3 facing = gu::DegToVector(self.Euler().y);
    const glm::vec3 wanted = gu::DegToVector(c.yaw);
    EXPECT_NEAR(facing.x, wanted.x, 1e-3f) << c.yaw;
    EXPECT_NEAR(facing.z, wanted.z, 1e-3f) << c.yaw;
  }
}

TEST_F(HelpersTest, AHitStopAlwaysGivesTheClockBack) {
  manager.StartRoutine(gu::HitStopCol(2.0f, 0.1f));
  Play(0.15f);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 0.1f);
  Play(0.2f);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 1.0f) << "0.2 real seconds at a tenth";

  // A scale of zero is raised to 0.1, as the check below shows.
  const engine::RoutineHandle stop = manager.StartRoutine(gu::HitStopCol(5.0f, 0.0f));
  Play(0.1f);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 0.1f);
  // No frame runs between the stop and the check, so the clock has to be given back by the
  // stopping itself and not by a later step of the routine.
  manager.StopRoutine(stop);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 1.0f) << "stopped midway";
}

TEST_F(HelpersTest, WaitsAndDelayedActionsRunOnTheRoot) {
  int ran = 0;
  // The two waits end at 0.5 s and 0.3 s. At 0.25 s nothing has run, at 0.35 s only the routine's
  // 10 has been added, and at 0.55 s the action's 1 as well.
  gu::SetAction([&] { ++ran; }, 0.5f);
  manager.StartRoutine(AddAfterFrameTimes(ran, 0.3f));
  Play(0.25f);
  EXPECT_EQ(ran, 0);
  Play(0.1f);
  EXPECT_EQ(ran, 10);
  Play(0.2f);
  EXPECT_EQ(ran, 11);
}

TEST_F(HelpersTest, WriteTextStaysInsideTheDataFolder) {
  testsupport::TempDir data;
  engine::FolderFiles files(data.Path().string(), data.Path().string());
  engine::Platform platform{nullptr, &files, nullptr};
  scene.SetService(&platform);
  testsupport::LogCapture logged;

  // The last argument chooses between appending and replacing. Each write ends its text with a
  // newline, and the missing "logs" folder is made on the way.
  EXPECT_TRUE(gu::WriteText("logs/play.txt", "one", false));
  EXPECT_TRUE(gu::WriteText("logs/play.txt", "two", true));
  EXPECT_EQ(data.Read("logs/play.txt"), "one\ntwo\n");
  EXPECT_TRUE(gu::WriteText("logs/play.txt", "three", false));
  EXPECT_EQ(data.Read("logs/play.txt"), "three\n");

  // Climbing out directly, climbing out after a folder that looks harmless, an absolute path and
  // no name at all.
  for (const char* bad : {"../escape.txt", "logs/../../escape.txt", "/tmp/escape.txt", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(gu::WriteText(bad, "x", false));
  }
  EXPECT_TRUE(logged.Saw("データフォルダの外"));
  EXPECT_FALSE(data.Has("../escape.txt"));
}

TEST_F(HelpersTest, TheTimeServerFailsAtOnceWithoutAnAddressAndParsesAReply) {
  testsupport::LogCapture logged;
  gu::s_timeServerFetch = [](const std::string&) { return gu::ServerTimeReply{true, 200, "2026-01-02T03:04:05"}; };
  // The fetch set above would succeed, so Failed shows that the address is checked before it is
  // called.
  manager.StartRoutine(gu::GetServerTimeCol());
  EXPECT_EQ(gu::s_serverTimeState, gu::ServerTimeState::Failed) << "no address: no network asked";
  EXPECT_TRUE(logged.Saw("response code: "));

  gu::s_timeServerUrl = "http://127.0.0.1:1/time";
  manager.StartRoutine(gu::GetServerTimeCol());
  EXPECT_EQ(gu::s_serverTimeState, gu::ServerTimeState::Got);
  EXPECT_EQ(gu::s_serverTime, (engine::DateTime{2026, 1, 2, 3, 4, 5}));

  gu::s_timeServerFetch = [](const std::string&) { return gu::ServerTimeReply{false, 503, ""}; };
  manager.StartRoutine(gu::GetServerTimeCol());
  EXPECT_EQ(gu::s_serverTimeState, gu::ServerTimeState::Failed);
  EXPECT_TRUE(logged.Saw("response code: 503"));
}

TEST_F(HelpersTest, AKnockBackStopsShortOfTheFirstWall) {
  engine::ContactSystem contacts(scene);
  engine::Object& wall = scene.CreateObject("Wall");
  wall.SetTag("WALL");
  wall.SetPosition({5, 0, 0});
  wall.Add<engine::BoxCollider>(glm::vec3(2, 10, 1));  // its near face at x = 4
  engine::Object& self = scene.CreateObject("Self");
  self.SetTag("ENEMY");
  self.Add<engine::BoxCollider>(glm::vec3(1, 1, 1));  // holds the start: passed through

  float rate = 0;
  // The box spans x from 4 to 6. The stop keeps 1.0 from its near face, giving 3, while the rate
  // is measured to the face itself: 4 of 8, or 0.5.
  const glm::vec3 stop = gu::SearchInnerPos(rate, {0, 0, 0}, {8, 0, 0}, {1, 0, 0}, 0.5f, 1.0f);
  EXPECT_NEAR(stop.x, 4.0f - 1.0f, 1e-3f);
  EXPECT_NEAR(rate, 0.5f, 1e-4f);
  EXPECT_EQ(gu::SearchInnerPos(rate, {0, 0, 0}, {0, 3, 0}, {0, 1, 0}, 0.5f, 1.0f), glm::vec3(0, 3, 0));
  EXPECT_FLOAT_EQ(rate, 1.0f);

  // The time shrinks with the distance: 1.0 s for 8 units becomes 0.5 s up to the wall, so the
  // speed stays about the same. The hop ends 0.1 before the face at 4.
  const engine::Tween hop = gu::KnockBackByTween(self, {1, 0, 0}, 8.0f, 1.0f);
  EXPECT_NEAR(hop.Duration(), 0.5f, 1e-3f);
  Play(0.55f);
  EXPECT_NEAR(self.Position().x, 3.9f, 1e-3f);

  EXPECT_TRUE(gu::NullCheck(engine::Ref<engine::Object>()));
  EXPECT_FALSE(gu::NullCheck(&wall));
}

}  // namespace
