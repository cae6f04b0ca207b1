// Every model the game asks for by path is there, is built as the dresser expects, and stays
// within the triangle budget that ten characters on a phone allow.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/models/ModelTemplates.h"
#include "engine/render/MeshRenderer.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/support/AppTest.h"

namespace {

using Catalogue = game::AvatarPartCatalogue;
using Helper = game::CAvatarChangeHelper;
using Weapons = game::CWeaponInfoManager;

// Triangles of one model, whole: a dressed character is a body, a head, an accessory, a cap and
// a weapon, and a match shows ten of them with their arrows.
constexpr size_t kBodyBudget = 5000;
constexpr size_t kHeadBudget = 2000;
constexpr size_t kAccessoryBudget = 1200;
constexpr size_t kCapBudget = 2000;
constexpr size_t kWeaponBudget = 1200;
constexpr size_t kMissileBudget = 400;

size_t Triangles(const engine::Object& o) {
  std::vector<engine::MeshRenderer*> renderers;
  o.GetAllInChildren(renderers, true);
  size_t n = 0;
  if (auto* own = o.Get<engine::MeshRenderer>(); own && own->mesh) n += own->mesh->indices.size() / 3;
  for (const engine::MeshRenderer* r : renderers)
    if (r->mesh && r != o.Get<engine::MeshRenderer>()) n += r->mesh->indices.size() / 3;
  return n;
}

class ModelTemplatesTest : public testsupport::AppTest {
 protected:
  ModelTemplatesTest() { content::models::RegisterModelTemplates(templates); }

  // Builds every path, checks it draws something within the budget, and hands each to `more`.
  template <typename More>
  void EachBuilds(const std::vector<std::string>& paths, size_t budget, More more) {
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      ASSERT_TRUE(templates.Has(path));
      engine::Object* o = templates.Instantiate(path);
      ASSERT_NE(o, nullptr);
      const size_t triangles = Triangles(*o);
      EXPECT_GT(triangles, 0u);
      EXPECT_LE(triangles, budget);
      more(*o);
      scene.Destroy(*o);
    }
  }
  void EachBuilds(const std::vector<std::string>& paths, size_t budget) {
    EachBuilds(paths, budget, [](engine::Object&) {});
  }

  static std::vector<std::string> Paths(Catalogue::PARTS_TYPE type, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(Catalogue::ModelPath(type, name));
    return paths;
  }
};

TEST_F(ModelTemplatesTest, EveryBodyCarriesTheBaseAndTheThreeProps) {
  EachBuilds(Paths(Catalogue::BODY, Catalogue::NAME_PARTS_BODY), kBodyBudget, [](engine::Object& body) {
    const engine::Object* base = body.FindDeep(Helper::kBaseName);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Parent(), &body);
    for (const char* prop : {Helper::kHeadPropName, Helper::kLeftPropName, Helper::kRightPropName})
      EXPECT_NE(body.FindDeep(prop), nullptr) << prop;
  });
}

TEST_F(ModelTemplatesTest, EveryHead) { EachBuilds(Paths(Catalogue::HEAD, Catalogue::NAME_PARTS_HEAD), kHeadBudget); }

TEST_F(ModelTemplatesTest, EveryAccessory) {
  EachBuilds(Paths(Catalogue::ACCESSORY, Catalogue::NAME_PARTS_ACCESSORY), kAccessoryBudget);
}

TEST_F(ModelTemplatesTest, EveryCapOfBothSets) {
  EachBuilds(Paths(Catalogue::CAP, Catalogue::NAME_PARTS_CAP), kCapBudget);
  EachBuilds(Paths(Catalogue::CAP, Catalogue::NAME_PARTS_CAP2), kCapBudget);
}

TEST_F(ModelTemplatesTest, EveryCapOfTheSecondSet) {
  EachBuilds(Paths(Catalogue::CAP, Catalogue::NAME_PARTS_CAP2), kCapBudget);
}

TEST_F(ModelTemplatesTest, EveryWeaponAndItsMissile) {
  std::vector<std::string> weapons, missiles, thrownShields;
  for (int t = 0; t < Weapons::NUM; ++t) {
    const auto* info = Weapons::GetFixedWeaponInfo(static_cast<Weapons::TYPE_WEAPON>(t));
    ASSERT_NE(info, nullptr);
    weapons.push_back(info->weaponModelpath);
    (Weapons::IsArrowType(static_cast<Weapons::TYPE_WEAPON>(t)) ? missiles : thrownShields).push_back(info->arrowModelpath);
  }
  EachBuilds(weapons, kWeaponBudget);
  EachBuilds(missiles, kMissileBudget);
  // A thrown shield carries a model for each kind of shield and shows one.
  EachBuilds(thrownShields, kMissileBudget * 3);
}

}  // namespace
