// The repair hammer reads at a match's size beside the soldier, under its name plate, both at
// rest and at the bottom of its swing.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/models/ShieldPieces.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CPlayerNameObjController.h"
#include "game/support/AppTest.h"

namespace {

class HammerMarkTest : public testsupport::AppTest {};

TEST_F(HammerMarkTest, StaysUnderTheNamePlateAndShowsItsLengthAcrossTheScreen) {
  // A soldier faces along the match (its z runs across the screen); the plate's text is about
  // this tall, centred on its height.
  constexpr float kPlateText = 0.42f;
  const float plateBottom = game::CPlayerNameObjController::kHeights[0] - kPlateText * 0.5f;
  engine::Object& soldier = scene.CreateObject("Soldier");
  engine::Object& mark = content::models::AddHammerMark(soldier);
  const engine::Bounds local = mark.Get<engine::MeshRenderer>()->mesh->ComputeBounds();
  for (const float swing : {0.0f, 90.0f}) {
    SCOPED_TRACE(swing);
    mark.SetLocalEuler({swing, 0.0f, 0.0f});
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 c{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                        corner & 4 ? local.max.z : local.min.z};
      const glm::vec3 p = soldier.InverseTransformPoint(mark.TransformPoint(c));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    EXPECT_LT(hi.y, plateBottom) << "under the name plate";
    EXPECT_GT(lo.y, 0.4f) << "by the soldier's body, clear of its feet";
    EXPECT_GT(std::max(hi.y - lo.y, hi.z - lo.z), 0.8f) << "long enough to read";
    EXPECT_LT(hi.x - lo.x, 0.35f) << "thin toward the camera, where its length would be lost";
  }
}

}  // namespace
