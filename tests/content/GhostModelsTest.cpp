// A ghost high up is drawn lower than where it is, clear of the match display across the top of
// the screen, while its place and its contact areas stay where the ghost code puts them.
#include <gtest/gtest.h>

#include "content/models/GhostModels.h"
#include "engine/contact/CapsuleCollider.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "game/support/AppTest.h"

namespace {

class GhostModelsTest : public testsupport::AppTest {
 protected:
  GhostModelsTest() { content::models::RegisterGhosts(templates); }
};

TEST_F(GhostModelsTest, OnlyWhatIsDrawnComesDownAndOnlyHighUp) {
  struct Case {
    float height;
    bool dropped;
  };
  // Flight height, and where it grows out of a character and dives (the ground is far below 0).
  const Case cases[] = {{game::YureiManager::BASE_Y, true}, {-5.8f, false}, {-9.9f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    engine::Object& ghost = *templates.Instantiate(game::YureiManager::kTemplate);
    ghost.SetLocalScale(glm::vec3(1.0f));
    const glm::vec3 at{4.15f, c.height, 3.55f};
    ghost.SetLocalPosition(at);
    Play(0.1f);
    const auto& yurei = *ghost.Get<game::CYurei>();
    EXPECT_EQ(ghost.LocalPosition(), at) << "the ghost itself stays put";
    EXPECT_EQ(&yurei.m_collider->GetObject(), &ghost) << "and its contact areas with it";
    for (const engine::Object* drawn : {yurei.m_modelRed.TryGet(), yurei.m_modelBlue.TryGet(), yurei.m_youMark.TryGet()}) {
      const float below = at.y - drawn->Position().y;
      if (c.dropped) EXPECT_GT(below, 1.0f) << drawn->Name();
      else EXPECT_FLOAT_EQ(below, 0.0f) << drawn->Name();
    }
    scene.Destroy(ghost);
  }
}

}  // namespace
