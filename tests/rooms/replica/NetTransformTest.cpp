// Position sync: the owner sends about 15 placements a second; the copy follows about 0.1 s late,
// never past what was sent, takes a long jump at once, and stops hearing when the sync is removed.
#include "rooms/replica/Devices.h"
#include "rooms/replica/NetTransform.h"
#include "support/AllocationCounter.h"

namespace rooms::testing {
namespace {

using replica::NetTransform;
using replica::NetView;

class SyncTest : public DevicesTest {
 protected:
  void SetUp() override {
    DevicesTest::SetUp();
    Device& owner = Add("Owner");
    Device& viewer = Add("Viewer");
    owner.session.CreateRoom({.name = "r"});
    Step();
    viewer.session.JoinRoom("r");
    Step();
    moving = owner.session.Instantiate("Player", {0, 0, 0}, {});
    moving->Add<NetTransform>();
    Step();
    copy = &viewer.session.Objects().Find(10001)->GetObject();
    copy->Add<NetTransform>();
  }

  engine::Object* moving = nullptr;
  engine::Object* copy = nullptr;
};

TEST_F(SyncTest, TheCopyFollowsLateNeverOvershootsAndJumpsAtATeleport) {
  const int64_t start = now;
  const uint64_t relayed = service.Stats().relayedPositions;
  float shown = 0;
  for (int frame = 1; frame <= 60; ++frame) {  // one second at 3 units a second, then still
    moving->SetLocalPosition({0.05f * frame, 0, 0});
    moving->SetLocalEuler({0, 1.5f * frame, 0});
    Step();
    const float x = copy->LocalPosition().x;
    EXPECT_GE(x, shown - 1e-6f) << "the copy never runs back";
    // Where the owner stood 0.1 s (six frames) ago is the most the copy may show.
    EXPECT_LE(x, std::max(0.0f, 0.05f * static_cast<float>(frame - 6)) + 1e-4f) << "frame " << frame;
    if (frame > 12) EXPECT_GE(x, 0.05f * static_cast<float>(frame - 12)) << "but not much later than that";
    shown = x;
  }
  const uint64_t sent = service.Stats().relayedPositions - relayed;
  EXPECT_GE(sent, 13u);
  EXPECT_LE(sent, 17u) << "about 15 a second over " << (now - start) << " ms";
  Step(30);
  EXPECT_NEAR(copy->LocalPosition().x, 3.0f, 1e-3f) << "it comes to rest where the owner stopped";
  EXPECT_NEAR(copy->LocalEuler().y, 90.0f, 0.05f);

  moving->SetLocalPosition({40, 0, 0});
  std::vector<float> path;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    path.push_back(copy->LocalPosition().x);
  }
  for (float x : path) EXPECT_TRUE(std::fabs(x - 3.0f) < 1e-3f || std::fabs(x - 40.0f) < 1e-3f) << x;
  EXPECT_NEAR(path.back(), 40.0f, 1e-3f);
}

TEST_F(SyncTest, RemovingTheSyncStopsTheOwnersSending) {
  Step(10);
  const uint64_t relayed = service.Stats().relayedPositions;
  EXPECT_GT(relayed, 0u);
  moving->RemoveComponent(*moving->Get<NetTransform>());
  moving->SetLocalPosition({1, 0, 0});
  Step(60);
  EXPECT_EQ(service.Stats().relayedPositions, relayed);
  EXPECT_FLOAT_EQ(copy->LocalPosition().x, 0.0f);
  EXPECT_NE(moving->Get<NetView>(), nullptr) << "the object itself lives on";
}

TEST_F(DevicesTest, ASteadyOwnerSendsWithoutAllocating) {
  // Alone in its room, so the relay copies the placements to nobody; no heartbeat in the window.
  Device& owner = Add("Owner", {.heartbeatMs = 60000});
  owner.session.CreateRoom({.name = "r"});
  Step();
  engine::Object* moving = owner.session.Instantiate("Player", {}, {});
  moving->Add<NetTransform>();
  Step(10);
  const uint64_t relayed = service.Stats().relayedPositions;
  const uint64_t before = testsupport::AllocationCount();
  for (int frame = 0; frame < 120; ++frame) {
    moving->SetLocalPosition({0.01f * frame, 0, 0});
    Step();
  }
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  EXPECT_GT(service.Stats().relayedPositions, relayed + 20);
}

}  // namespace
}  // namespace rooms::testing
