// The first set of caps has a shape for every name the catalogue lists, each within the budget
// a cap has.
#include <gtest/gtest.h>

#include "content/models/CapSets.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace {

constexpr size_t kCapBudget = 2000;

TEST(FirstSetCaps, EveryNameHasAMeshWithinBudget) {
  for (const std::string& name : game::AvatarPartCatalogue::NAME_PARTS_CAP) {
    SCOPED_TRACE(name);
    const engine::MeshPtr mesh = content::models::FirstSetCapMesh(name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->TriangleCount(), 0u);
    EXPECT_LE(mesh->TriangleCount(), kCapBudget);
  }
}

TEST(FirstSetCaps, NamesOfTheOtherSetHaveNone) {
  EXPECT_EQ(content::models::FirstSetCapMesh("Second_m_ChefHat01"), nullptr);
  EXPECT_EQ(content::models::FirstSetCapMesh(""), nullptr);
}

}  // namespace
