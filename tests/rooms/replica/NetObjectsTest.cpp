// Network objects: made from a template on every device, listed in id order everywhere, replayed
// to a late joiner, gone with their leaver, the room's passing to the new master.
#include "rooms/replica/Devices.h"

namespace rooms::testing {
namespace {

using replica::NetView;

// Steps several devices through one service and compares the view ids each ends up with. An
// actor's own objects are numbered from its actor number times 10000 plus 1, so actor 2 starts at
// 20001, while the room's objects count from 1. Instantiate returns the object at once on the
// calling device; the others get theirs during a later step, so comparisons across devices come
// after one.
std::vector<int32_t> IdsOf(const std::vector<Bot*>& bots) {
  std::vector<int32_t> ids;
  for (Bot* bot : bots) ids.push_back(bot->GetObject().Get<NetView>()->Id());
  return ids;
}

TEST_F(DevicesTest, ObjectsAppearEverywhereInIdOrderAndALateJoinerGetsThemAll) {
  Device& one = Add("One");
  Device& two = Add("Two");
  one.session.CreateRoom({.name = "r"});
  Step();
  two.session.JoinRoom("r");
  Step();

  // Made in the order 20001, 1, 10001, so the sorted listing below cannot simply be the order of
  // creation.
  engine::Object* hers = two.session.Instantiate("Player", {1, 2, 3}, {0, 90, 0});
  engine::Object* bot = one.session.Instantiate("Bot", {-4, 0, 0}, {}, true);
  engine::Object* mine = one.session.Instantiate("Player", {9999, 9999, 9999}, {0, 90, 0});
  ASSERT_TRUE(hers && bot && mine);
  // Neither refused call may reach the others: the late device must end with exactly three
  // objects.
  EXPECT_EQ(two.session.Instantiate("Bot", {}, {}, true), nullptr) << "the room's objects are the master's";
  EXPECT_EQ(one.session.Instantiate("Missing", {}, {}), nullptr);
  EXPECT_EQ(hers->Get<NetView>()->Id(), 20001);
  EXPECT_EQ(bot->Get<NetView>()->Id(), 1);
  EXPECT_EQ(mine->Get<NetView>()->Id(), 10001);
  Step();

  // Joins when all three objects already exist, so its copies can come only from the replay.
  Device& late = Add("Late");
  late.session.JoinRoom("r");
  Step();
  const std::vector<int32_t> order = {1, 10001, 20001};
  for (Device* d : {&one, &two, &late}) {
    EXPECT_EQ(d->ViewIds(), order);
    std::vector<Bot*> bots;
    d->session.Objects().List(bots);
    // Only the Bot template adds the Bot component, so listing by that type finds the room's
    // object alone.
    EXPECT_EQ(IdsOf(bots), std::vector<int32_t>{1});
  }
  NetView* copy = late.session.Objects().Find(20001);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Owner(), 2);
  EXPECT_EQ(copy->TemplateName(), "Player");
  EXPECT_FALSE(copy->IsMine());
  EXPECT_TRUE(two.session.Objects().Find(20001)->IsMine());
  EXPECT_NEAR(copy->GetObject().Position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(copy->GetObject().LocalEuler().y, 90.0f, 1e-2f);
  EXPECT_EQ(late.scene.Root().ChildCount(), 3u) << "one object each, no doubles";
}

TEST_F(DevicesTest, ALeaversObjectsGoAndTheRoomsPassToTheNewMaster) {
  RoomOfThree();
  D(0).session.Instantiate("Bot", {}, {}, true);
  D(0).session.Instantiate("Player", {}, {});
  D(1).session.Instantiate("Player", {}, {});
  D(2).session.Instantiate("Player", {}, {});
  Step();
  ASSERT_EQ(D(2).ViewIds(), (std::vector<int32_t>{1, 10001, 20001, 30001}));

  // Leaving the room destroys every object with a view on the leaver's own device.
  D(2).session.Leave();
  Step();
  EXPECT_EQ(D(2).session.Objects().Count(), 0u);
  EXPECT_EQ(D(2).scene.Root().ChildCount(), 0u);
  EXPECT_EQ(D(1).ViewIds(), (std::vector<int32_t>{1, 10001, 20001}));

  // The first device is actor 1 and master. Its 10001 goes with it, but 1 belongs to the room and
  // stays.
  D(0).session.Disconnect();
  Step();
  EXPECT_EQ(D(1).ViewIds(), (std::vector<int32_t>{1, 20001}));
  NetView* bot = D(1).session.Objects().Find(1);
  ASSERT_NE(bot, nullptr);
  EXPECT_TRUE(bot->IsMine()) << "the room's objects pass to the new master";
  // Id 1 was given out by the former master and is still live, so a count starting from 1 on this
  // device would use it twice.
  engine::Object* next = D(1).session.Instantiate("Bot", {}, {}, true);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Get<NetView>()->Id(), 2) << "a new master skips the room's ids still live";
  Step();
  EXPECT_EQ(D(1).session.RefusedByService(), 0u);
}

TEST_F(DevicesTest, AnObjectItsOwnerDestroysGoesEverywhere) {
  RoomOfThree();
  engine::Object* one = D(1).session.Instantiate("Player", {}, {});
  engine::Object* two = D(1).session.Instantiate("Player", {}, {});
  Step();
  ASSERT_EQ(D(0).ViewIds(), (std::vector<int32_t>{20001, 20002}));
  // Only the owner may destroy 20001, so the master gets false and the object stays for the next
  // call.
  EXPECT_FALSE(D(0).session.Objects().Destroy(*D(0).session.Objects().Find(20001))) << "not the master's to destroy";
  EXPECT_TRUE(D(1).session.Objects().Destroy(*one->Get<NetView>()));
  D(1).scene.Destroy(*two);  // the game's own destruction is told too
  // Each device dispatches before its scene's frame runs, so news of something done in that frame
  // may need the next step to reach the others.
  Step(2);
  for (auto& d : devices) EXPECT_TRUE(d->ViewIds().empty());
  EXPECT_EQ(D(1).session.RefusedByService(), 0u);
}

}  // namespace
}  // namespace rooms::testing
