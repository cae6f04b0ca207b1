// The first set of caps has a shape for every name the catalogue lists, each within the budget
// a cap has.
#include <gtest/gtest.h>

#include "content/models/CapSets.h"
#include "content/models/FirstSetCapKit.h"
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

// A lining is the same surface turned inside out: every face, and every normal, points in.
TEST(FirstSetCaps, ALiningFacesInwards) {
  const engine::Mesh shell = content::models::caps::ShellDome(glm::vec4(1.0f));
  const engine::Mesh lining = content::models::caps::Inside(shell, glm::vec4(0.5f));
  ASSERT_EQ(lining.indices.size(), shell.indices.size());
  float volume = 0;
  for (size_t t = 0; t + 2 < lining.indices.size(); t += 3) {
    const engine::Vertex& a = lining.vertices[lining.indices[t]];
    const glm::vec3 b = lining.vertices[lining.indices[t + 1]].position, c = lining.vertices[lining.indices[t + 2]].position;
    volume += glm::dot(a.position, glm::cross(b, c));
    const glm::vec3 face = glm::cross(b - a.position, c - a.position);
    if (glm::dot(face, face) > 1e-12f) EXPECT_GE(glm::dot(face, a.normal), 0.0f);
  }
  EXPECT_LT(volume, 0.0f);
  EXPECT_EQ(lining.vertices.front().color, glm::vec4(0.5f));
}

}  // namespace
