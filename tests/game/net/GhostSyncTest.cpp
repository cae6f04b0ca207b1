// A ghost steered on one device, seen on another: the copy shows where its owner has it while it
// floats, and plays its own rise and dive without the owner's placements pulling it back.
#include "game/support/NetPlayTest.h"

#include "rooms/replica/NetTransform.h"
#include "rooms/replica/NetView.h"

namespace testsupport {
namespace {

using State = game::CYurei::YUREI_STATE;

class GhostSyncTest : public NetPlayTest {
 protected:
  void SetUp() override {
    NetPlayTest::SetUp();
    RoomOf(2);
    engine::Object* made = G(0).session.Instantiate(game::YureiManager::kTemplate, {0, 0, 0}, {});
    ASSERT_NE(made, nullptr);
    made->Add<rooms::replica::NetTransform>();
    owner = made->Get<game::CYurei>();
    Step(3);
    const auto* view = made->Get<rooms::replica::NetView>();
    rooms::replica::NetView* seen = G(1).session.Objects().Find(view->Id());
    ASSERT_NE(seen, nullptr);
    seen->GetObject().Add<rooms::replica::NetTransform>();
    copy = seen->GetObject().Get<game::CYurei>();
  }

  // Both ghosts at a state, as each device's ghost code would set it, then a few frames.
  void Both(State state) {
    for (game::CYurei* g : {owner, copy}) {
      g->m_state = state;
      g->FollowOwner();
    }
  }
  float CopyX() const { return copy->GetObject().LocalPosition().x; }

  game::CYurei* owner = nullptr;
  game::CYurei* copy = nullptr;
};

TEST_F(GhostSyncTest, ACopyFollowsOnlyWhileItsGhostFloats) {
  // Rising: each device raises its own, and the owner's placements do not move the copy.
  Both(State::FOR_BASE);
  copy->GetObject().SetLocalPosition({-1.0f, 0.5f, 0.0f});
  owner->GetObject().SetLocalPosition({4.0f, 1.6f, 3.55f});
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(CopyX(), -1.0f);

  // Floating: the copy shows where the owner steers, a little late.
  Both(State::FLYING);
  for (int frame = 1; frame <= 30; ++frame) {
    owner->GetObject().SetLocalPosition({4.0f - 0.05f * static_cast<float>(frame), 1.6f, 3.55f});
    Step();
  }
  StepSeconds(0.5f);
  EXPECT_NEAR(CopyX(), 2.5f, 1e-3f);

  // Diving: the copy plays the dive from where it stands, whatever the owner sends meanwhile.
  Both(State::ATTACKING);
  copy->GetObject().SetLocalPosition({2.5f, 0.1f, 3.55f});
  owner->GetObject().SetLocalPosition({2.5f, -8.0f, 3.55f});
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(copy->GetObject().LocalPosition().y, 0.1f);
  // The owner's own ghost goes on sending in every state.
  EXPECT_TRUE(owner->GetObject().Get<rooms::replica::NetTransform>()->Enabled());
}

}  // namespace
}  // namespace testsupport
