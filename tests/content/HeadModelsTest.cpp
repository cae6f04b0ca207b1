// Hair is worn under every cap and accessory: it must leave the face clear, stay close over the
// crown where hats sit, and be built once however many characters wear it.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/models/ModelTemplates.h"
#include "engine/render/MeshRenderer.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/support/AppTest.h"

namespace {

using Catalogue = game::AvatarPartCatalogue;

// In the head prop's frame: the skull's centre at the origin, the face towards +z.
constexpr float kCrownTop = 0.30f;
constexpr float kCrownAllowance = 0.08f + 0.005f;  // hats are made to sit this close
constexpr float kCrownHalfWidth = 0.2f;
// The eyes and cheeks, seen from the front and from the side.
constexpr float kFaceFront = 0.2f, kFaceHalfWidth = 0.26f, kFaceTop = 0.07f, kFaceBottom = -0.14f;

// How far a point stands out of the skull's skin (a rounded box); the hair's hidden edges tuck in.
float OutOfSkull(const glm::vec3& p) {
  constexpr glm::vec3 kHalf{0.33f, 0.3f, 0.3f};
  constexpr float kRounding = 0.22f;
  const glm::vec3 q = glm::abs(p) - (kHalf - kRounding);
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - kRounding;
}

class HeadModelsTest : public testsupport::AppTest {
 protected:
  HeadModelsTest() { content::models::RegisterModelTemplates(templates); }

  const engine::MeshRenderer* Hair(engine::Object& head) {
    engine::Object* shape = head.FindDeep("Shape");
    return shape ? shape->Get<engine::MeshRenderer>() : nullptr;
  }
};

TEST_F(HeadModelsTest, EveryHeadLeavesTheFaceClearAndTheCrownLowForHats) {
  for (const std::string& name : Catalogue::NAME_PARTS_HEAD) {
    SCOPED_TRACE(name);
    engine::Object* head = templates.Instantiate(Catalogue::ModelPath(Catalogue::HEAD, name));
    ASSERT_NE(head, nullptr);
    // Hung with the root's own turn, which must be none: the hair is made upright.
    EXPECT_EQ(head->LocalRotation(), glm::quat(1, 0, 0, 0));
    const engine::MeshRenderer* hair = Hair(*head);
    ASSERT_TRUE(hair && hair->mesh);
    int overFace = 0, overCrown = 0;
    for (const engine::Vertex& v : hair->mesh->vertices) {
      const glm::vec3& p = v.position;
      if (OutOfSkull(p) <= 0.0f) continue;
      if (p.z > kFaceFront && std::abs(p.x) < kFaceHalfWidth && p.y < kFaceTop && p.y > kFaceBottom) ++overFace;
      if (std::abs(p.x) < kCrownHalfWidth && std::abs(p.z) < kCrownHalfWidth && p.y > kCrownTop + kCrownAllowance)
        ++overCrown;
    }
    EXPECT_EQ(overFace, 0);
    EXPECT_EQ(overCrown, 0);
    scene.Destroy(*head);
  }
}

TEST_F(HeadModelsTest, CopiesOfAHeadShareOneMesh) {
  const std::string path = Catalogue::ModelPath(Catalogue::HEAD, "Hair Female 17 Fire");
  engine::Object* first = templates.Instantiate(path);
  engine::Object* second = templates.Instantiate(path);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Hair(*first)->mesh, Hair(*second)->mesh);
  EXPECT_NE(Hair(*first)->mesh,
            Hair(*templates.Instantiate(Catalogue::ModelPath(Catalogue::HEAD, "Hair Female 17 Red")))->mesh);
}

}  // namespace
