// The object pool and the arrow landing registry.
#include "game/battle/BattleTest.h"

using namespace game;

namespace {

// Exercises the arrow pool and the landing registry directly, with no fighter in the scene. The
// pool tests request objects, switch them off or destroy them and compare the pointers that come
// back, since an inactive object is one free for reuse. The registry test enters one arrow and
// calls Age by hand, so no game time has to be played. Both managers are borrowed from the
// fixture's manager, which must already hold them when the members here are bound.
class PoolTest : public testsupport::BattleTest {
 protected:
  CObjectPoolManager& pool = *manager.m_objPoolManager;
  CArrowCalcManager& registry = *manager.m_arrowCalcManager;
};

TEST_F(PoolTest, ASwitchedOffArrowIsReusedOnceAndAnotherIsMadeForTheSecondRequest) {
  engine::Object* first = pool.GetArrowData(W::ARROW_NORMAL, {1, 2, 0}, &arena);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), &arena);
  // The component is switched off apart from its object, so that reuse has two marks to undo.
  // Switching off the object is what frees the arrow; the next test frees one that way alone.
  ArrowOf(first)->SetEnabled(false);  // blocked by a shield
  first->SetActive(false);
  EXPECT_EQ(pool.GetArrowData(W::ARROW_BIG_BOW, {0, 0, 0}, &arena) == first, false) << "another type is never handed out";

  engine::Object* again = pool.GetArrowData(W::ARROW_NORMAL, {3, 4, 0}, &arena);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->LocalPosition(), glm::vec3(3, 4, 0));
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_TRUE(ArrowOf(again)->Enabled()) << "the blocked mark is cleared on reuse";
  EXPECT_TRUE(ArrowOf(again)->m_colliders[0]->Enabled());
  // The first arrow is active again by now, so this request has to make a new one. The count of 2
  // is those two; the big bow's arrow is not in it.
  EXPECT_NE(pool.GetArrowData(W::ARROW_NORMAL, {0, 0, 0}, &arena), first);
  EXPECT_EQ(pool.GetObjPoolNum(W::ARROW_NORMAL), 2);
}

TEST_F(PoolTest, ADestroyedArrowIsSkippedStillCountedAndClearedLater) {
  engine::Object* gone = pool.GetArrowData(W::ARROW_NORMAL, {}, &arena);
  engine::Object* kept = pool.GetArrowData(W::ARROW_NORMAL, {}, &arena);
  kept->SetActive(false);
  // The destroyed arrow was pooled before the kept one, so the search has to step over its dead
  // entry to reach the free one.
  scene.DestroyImmediate(*gone);
  EXPECT_EQ(pool.GetArrowData(W::ARROW_NORMAL, {}, &arena), kept);
  EXPECT_EQ(pool.GetObjPoolNum(W::ARROW_NORMAL), 2);
  pool.ClearNullArrow();
  EXPECT_EQ(pool.GetObjPoolNum(W::ARROW_NORMAL), 1);
  // The request above had switched this arrow on again, so it is ClearNullArrow that puts it away.
  EXPECT_FALSE(kept->ActiveSelf()) << "every pooled arrow is switched off";
}

TEST_F(PoolTest, PathModelsKeepToTheirPathAndNeverHandOutADestroyedObject) {
  templates.Register("Prefab/A", [] { return engine::Object::MakeDetached("A"); });
  templates.Register("Prefab/B", [] { return engine::Object::MakeDetached("B"); });
  engine::Object* a = pool.GetPathModel("Prefab/A", {1, 0, 0});
  ASSERT_NE(a, nullptr);
  a->SetActive(false);
  // The A model is inactive and therefore free, yet a request for another path must not take it.
  EXPECT_NE(pool.GetPathModel("Prefab/B", {}), a);
  EXPECT_EQ(pool.GetPathModel("Prefab/A", {2, 0, 0}), a);

  // A destroyed object whose entry is still listed: a new one is made rather than a dead one used.
  a->SetActive(false);
  scene.DestroyImmediate(*a);
  engine::Object* fresh = pool.GetPathModel("Prefab/A", {});
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->ActiveSelf());

  const size_t before = pool.m_pathObjData.size();
  pool.DestroyAllPathModel("Prefab/None", false);
  EXPECT_EQ(pool.m_pathObjData.size(), before);
  pool.DestroyAllPathModel("Prefab/A", false);
  // The B model's entry is the one that stays.
  EXPECT_EQ(pool.m_pathObjData.size(), 1u);
}

TEST_F(PoolTest, TheRegistryAgesInTicksAndAnswersByTeam) {
  engine::Object& arrow = arena.CreateChild("Flying");
  registry.SetArrow(&arrow, 1.0f, {-4.6f, -1, 0}, 1, false);
  std::vector<CArrowCalcManager::ArrowInfo> found;
  EXPECT_FALSE(registry.SearchArrowInfo(0.6f, 1, found));
  // A tick is 0.1 s. The flight of 1.0 s is beyond a look 0.6 s ahead at first; after four ticks
  // 0.6 s are left and the look finds it.
  for (int tick = 0; tick < 4; ++tick) registry.Age(CArrowCalcManager::TIME_CALC_MARGINE);
  ASSERT_TRUE(registry.SearchArrowInfo(0.6f, 1, found));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().m_receivePos.x, -4.6f);
  EXPECT_FALSE(registry.SearchArrowInfo(0.6f, 0, found)) << "it lands on team 1 only";
  EXPECT_TRUE(found.empty()) << "a look that finds nothing leaves nothing behind";
  registry.Age(0.05f);  // half a tick: no ageing yet
  // These are ticks five to nine. Even with the half tick only 0.95 s of 1.0 s have passed, so the
  // entry must still be there.
  for (int tick = 4; tick < 9; ++tick) registry.Age(CArrowCalcManager::TIME_CALC_MARGINE);
  EXPECT_EQ(registry.m_arrowInfoList.size(), 1u);
  registry.Age(CArrowCalcManager::TIME_CALC_MARGINE);
  EXPECT_TRUE(registry.m_arrowInfoList.empty()) << "gone after the tenth tick";

  // With 2.0 s of flight one tick cannot use up the entry, so its removal below comes from the
  // inactive arrow and not from age.
  registry.SetArrow(&arrow, 2.0f, {}, 0, false);
  arrow.SetActive(false);  // it hit something
  registry.Age(CArrowCalcManager::TIME_CALC_MARGINE);
  EXPECT_TRUE(registry.m_arrowInfoList.empty());
}

}  // namespace
