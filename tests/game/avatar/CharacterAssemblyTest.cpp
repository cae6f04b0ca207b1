// Dressing a character: which models end up on which prop, what the record hands back, and what
// the character's status and weapon slot learn.
#include <string>
#include <vector>

#include "engine/resource/Templates.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CShield.h"
#include "game/data/CSaveData.h"
#include "game/support/PlayerDataTest.h"
#include "support/LogCapture.h"

using namespace game;
using engine::Object;
using Helper = CAvatarChangeHelper;
using Catalogue = AvatarPartCatalogue;
using W = CWeaponInfoManager;

namespace {

// Neither value is a new object's default, so a part that lost its template's pose when hung would
// show up in the comparisons.
constexpr glm::vec3 kPartPosition{0.0f, 0.25f, 0.0f};
constexpr glm::vec3 kPartScale{1.5f};

// Builds bodies and parts in memory, so that the helper's loading by path can run without model
// files. A path that is not registered here stands for a missing model, and several tests register
// further templates or replace one.
class CharacterAssemblyTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    scene.SetService(&templates);
    for (const std::string& body : {"Male White Naked", "Male Black Naked"}) RegisterBody(Helper::kBodyFolder + body);
    // Two folders crossed with two names give four templates, so the first hair and the first
    // accessory can be found under either folder.
    for (const char* folder : {Helper::kHeadFolder, Helper::kAccessoryFolder}) {
      RegisterPart(std::string(folder) + Catalogue::NAME_PARTS_HEAD[0]);
      RegisterPart(std::string(folder) + Catalogue::NAME_PARTS_ACCESSORY[0]);
    }
    RegisterPart(Helper::kHeadFolder + Catalogue::NAME_PARTS_HEAD[1]);
    // Cap 3 is registered only under the first cap folder and cap 1005 only under the second, so a
    // cap looked up in the wrong folder would not be found.
    RegisterPart(Helper::kCapFolder + Catalogue::GetCapNameFromIdx(3));
    RegisterPart(Helper::kSecondCapFolder + Catalogue::GetCapNameFromIdx(1005));
    // Loading an avatar with a controller also puts a weapon in the character's hand, so the
    // weapon models must be there too.
    for (int t = 0; t < W::NUM; ++t) RegisterPart(W::GetFixedWeaponInfo(static_cast<W::TYPE_WEAPON>(t))->weaponModelpath);
  }

  // A body as every body model is built: the root, its Base, and the three props deeper down.
  void RegisterBody(const std::string& path) {
    // The path is captured by value because the factory runs after RegisterBody has returned, when
    // the caller's temporary string is gone.
    templates.Register(path, [path] {
      // The root takes the part of the path after the last slash, such as "Male White Naked",
      // which is the name the tests read back from the dressed body.
      auto root = Object::MakeDetached(path.substr(path.rfind('/') + 1));
      root->CreateChild(Helper::kBaseName);
      Object& hips = root->CreateChild("Hips");
      // The props sit below other children, so a search of the root's direct children alone would
      // miss them.
      hips.CreateChild("Head").CreateChild(Helper::kHeadPropName);
      hips.CreateChild("ArmL").CreateChild(Helper::kLeftPropName);
      hips.CreateChild("ArmR").CreateChild(Helper::kRightPropName);
      return root;
    });
  }
  // A part whose template carries a pose of its own, which hanging keeps.
  void RegisterPart(const std::string& path) {
    templates.Register(path, [path] {
      // Unlike a body, a part is named by its full path, so a test can tell from the name which
      // folder it came from.
      auto part = Object::MakeDetached(path);
      part->SetLocalPosition(kPartPosition);
      part->SetLocalScale(kPartScale);
      // A rotation away from zero makes visible that accessories and caps get another one when
      // they are hung.
      part->SetLocalEuler({10.0f, 20.0f, 30.0f});
      return part;
    });
  }

  // Names come in child order, which lets a test check the order in which parts were hung as well
  // as their number.
  static std::vector<std::string> Names(const Object& o) {
    std::vector<std::string> names;
    for (size_t i = 0; i < o.ChildCount(); ++i) names.push_back(o.Child(i).Name());
    return names;
  }
  // Needs a body under top first: the search gives null when no such child exists, and the result
  // is dereferenced at once. Characters created separately in a test are not searched.
  Object& Prop(const char* name) { return *Helper::FindChildFromAll(top, name); }

  engine::Templates templates{scene};
  Object& top = scene.CreateObject("Chara");
};

TEST_F(CharacterAssemblyTest, TheStartingAvatarDressesItsBodyAndHairAndHandsBackItsRecord) {
  Helper::CharaPartsStatus record{"old", "old", "old", "old"};
  // The list is in the order body, head, accessory, cap, and -1 means none. The record starts with
  // "old" in all four fields, so the empty accessory and cap names at the end prove that those
  // were overwritten too.
  Helper::LoadAvatarFromList(&record, {0, 0, -1, -1}, top, 16.3f, nullptr);
  ASSERT_EQ(top.ChildCount(), 1u);
  EXPECT_EQ(top.Child(0).Name(), "Male White Naked");
  EXPECT_FLOAT_EQ(top.Child(0).LocalEuler().y, 16.3f);
  EXPECT_EQ(Names(Prop(Helper::kHeadPropName)),
            std::vector<std::string>{Helper::kHeadFolder + Catalogue::NAME_PARTS_HEAD[0]});
  const Object& hair = Prop(Helper::kHeadPropName).Child(0);
  EXPECT_EQ(hair.LocalPosition(), kPartPosition);
  EXPECT_EQ(hair.LocalScale(), kPartScale);
  EXPECT_EQ(record, (Helper::CharaPartsStatus{"Male White Naked", Catalogue::NAME_PARTS_HEAD[0], "", ""}));
}

// A body model made without its Base would have no props: it is refused with a line in the log,
// and the body worn before keeps its parts.
TEST_F(CharacterAssemblyTest, ABodyWithoutItsBaseIsRefusedAndTheWornOneStays) {
  // This body is registered without any children, so the load finds the model but no Base in it.
  templates.Register(Helper::kBodyFolder + Catalogue::NAME_PARTS_BODY[2],
                     [] { return Object::MakeDetached(Catalogue::NAME_PARTS_BODY[2]); });
  Helper::LoadAvatarFromList(nullptr, {0, 0, -1, -1}, top, 16.3f, nullptr);
  testsupport::LogCapture log;
  // The body is refused, yet the list's hair, accessory and cap are still hung, which gives the
  // three children counted below.
  Helper::LoadAvatarFromList(nullptr, {2, 0, 0, 3}, top, 16.3f, nullptr);
  ASSERT_EQ(top.ChildCount(), 1u);
  EXPECT_EQ(top.Child(0).Name(), "Male White Naked");
  EXPECT_EQ(Names(Prop(Helper::kHeadPropName)).size(), 3u) << "the head parts hang on the body kept";
  EXPECT_TRUE(log.Saw("has no Base"));
  auto& status = top.Add<CCharaStatus>();
  auto& chara = top.Add<CCharaController>();
  Helper helper;
  helper.Init(&top, nullptr, &chara);
  helper.AddCap(26);  // an id no cap has
  EXPECT_TRUE(log.Saw("no cap has the id 26"));
  EXPECT_EQ(status.GetSettedCapId(), -1);
}

TEST_F(CharacterAssemblyTest, ACallerWithoutARecordStillGetsADressedModel) {
  Helper::LoadAvatarFromList(nullptr, {1, 0, -1, -1}, top, 16.3f, nullptr);
  ASSERT_EQ(top.ChildCount(), 1u);
  EXPECT_EQ(top.Child(0).Name(), "Male Black Naked");
}

TEST_F(CharacterAssemblyTest, AnEmptyListKeepsTheBodyAndEmptiesItsHead) {
  Helper::LoadAvatarFromList(nullptr, {0, 0, -1, -1}, top, 0.0f, nullptr);
  // The first load has put hair on the head, so the count of 0 below shows a removal and not just
  // a head never dressed.
  Helper::LoadAvatarFromList(nullptr, {}, top, 0.0f, nullptr);
  ASSERT_EQ(top.ChildCount(), 1u);
  EXPECT_EQ(top.Child(0).Name(), "Male White Naked");
  EXPECT_EQ(Prop(Helper::kHeadPropName).ChildCount(), 0u);
}

TEST_F(CharacterAssemblyTest, RebuildingAfterAHeadChangeLeavesOneOfEachOnTheHead) {
  Helper::CharaPartsStatus record{"Male White Naked", Catalogue::NAME_PARTS_HEAD[0], Catalogue::NAME_PARTS_ACCESSORY[0],
                                  Catalogue::GetCapNameFromIdx(3)};
  Helper helper;
  // The helper keeps the address of the record and reads the names from it again at each
  // ChangeAll, so the record has to outlive the helper's use of it.
  helper.Init(&top, &record);
  helper.ChangeAll();
  helper.ChangeHead(Catalogue::NAME_PARTS_HEAD[1]);
  EXPECT_EQ(Prop(Helper::kHeadPropName).ChildCount(), 1u) << "a head change clears the accessory and cap too";
  // The second ChangeAll hangs the new hair although the record began with the first one, so
  // ChangeHead must have written its name into the record. The accessory and cap names were left
  // there, which is how both come back.
  helper.ChangeAll();
  EXPECT_EQ(Names(Prop(Helper::kHeadPropName)),
            (std::vector<std::string>{Helper::kHeadFolder + Catalogue::NAME_PARTS_HEAD[1],
                                      Helper::kAccessoryFolder + Catalogue::NAME_PARTS_ACCESSORY[0],
                                      Helper::kCapFolder + Catalogue::GetCapNameFromIdx(3)}));
  const Object& accessory = Prop(Helper::kHeadPropName).Child(1);
  // The accessory's rotation is replaced by a fixed one and the cap's is set to zero, while the
  // accessory keeps the scale of its template.
  EXPECT_EQ(accessory.LocalEuler(), Helper::kAccessoryEuler);
  EXPECT_EQ(accessory.LocalScale(), kPartScale);
  EXPECT_EQ(Prop(Helper::kHeadPropName).Child(2).LocalEuler(), glm::vec3(0.0f));
}

TEST_F(CharacterAssemblyTest, AMissingModelChangesNothingAndTheRestStillRuns) {
  Helper::CharaPartsStatus record{"Male White Naked", Catalogue::NAME_PARTS_HEAD[0], "", ""};
  Helper helper;
  helper.Init(&top, &record);
  helper.ChangeAll();
  Object* body = helper.ObjectTop();
  // No template has this name, so the body step fails. The accessory step after it must still run:
  // hair and accessory make the two children expected, since the cap name is empty.
  record.m_bodyPartsName = "No Such Body";
  record.m_accessoryPartsName = Catalogue::NAME_PARTS_ACCESSORY[0];
  helper.ChangeAll();
  EXPECT_EQ(helper.ObjectTop(), body);
  EXPECT_EQ(Prop(Helper::kHeadPropName).ChildCount(), 2u);
  EXPECT_EQ(record.m_bodyPartsName, "No Such Body") << "the failed step does not record a name";
}

TEST_F(CharacterAssemblyTest, ASecondSetCapHangsFromItsFolderAndTheWearerKeepsItsId) {
  Object& chara = scene.CreateObject("Player");
  auto& status = chara.Add<CCharaStatus>();
  auto& controller = chara.Add<CCharaController>();
  // With a controller passed in, the load does more than dress the model: it records the cap on
  // the status, stores the body as m_inModel and hangs the weapon, which it stores as
  // m_weaponModel.
  Helper::LoadAvatarFromList(nullptr, {0, 0, -1, 1005}, chara, 16.3f, &controller);
  EXPECT_EQ(status.GetSettedCapId(), 1005);
  ASSERT_NE(status.GetSettedCapObj(), nullptr);
  EXPECT_EQ(status.GetSettedCapObj()->Name(), Helper::kSecondCapFolder + Catalogue::GetCapNameFromIdx(1005));
  EXPECT_EQ(controller.m_inModel.TryGet(), &chara.Child(0));
  // The check is fatal because the next line follows the pointer.
  ASSERT_NE(controller.m_weaponModel.TryGet(), nullptr) << "an archer holds its bow";
  EXPECT_EQ(controller.m_weaponModel->Parent()->Name(), Helper::kLeftPropName);
}

TEST_F(CharacterAssemblyTest, EachFistHoldsOneWeaponAtMost) {
  // The helper below is given no controller, so the bow it loads is the one saved under this key.
  SaveLoad::Save(SAVE_KEY::WEAPON_EQUIP_ARROW, static_cast<int>(W::ARROW_BIG_BOW));
  Helper::LoadAvatarFromList(nullptr, {0, 0, -1, -1}, top, 0.0f, nullptr);
  Helper helper;
  helper.Init(&top, nullptr);
  ASSERT_NE(helper.LoadWeaponShield(), nullptr);
  EXPECT_EQ(Prop(Helper::kRightPropName).Child(0).LocalEuler(), Helper::kShieldEuler);
  // The bow goes to the left prop and the shield to the right, so swapping has to empty the other
  // hand as well. The shield is loaded again afterwards to check the same in the opposite
  // direction.
  Object* bow = helper.LoadWeaponArrow();
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->Name(), "Prefab/Weapon/Bow_big");
  EXPECT_EQ(Prop(Helper::kRightPropName).ChildCount(), 0u);
  helper.LoadWeaponShield();
  EXPECT_EQ(Prop(Helper::kLeftPropName).ChildCount(), 0u);
  EXPECT_EQ(Prop(Helper::kRightPropName).ChildCount(), 1u);
}

TEST_F(CharacterAssemblyTest, AShieldSoldierHoldsTheShieldItsStatusNames) {
  Object& chara = scene.CreateObject("Bot");
  auto& status = chara.Add<CCharaStatus>();
  status.m_soldierType = CCharaStatus::SHIELD;
  // Type and level are set before the load, which reads the status to pick the weapon model.
  status.SetWeaponType(W::SHIELD_REFLECTION_SHIELD, 3);
  auto& controller = chara.Add<CCharaController>();
  Helper::LoadAvatarFromList(nullptr, {0, 0, -1, -1}, chara, 0.0f, &controller);
  // Prop() searches under top, so this separate character needs its own search.
  const Object* shield = Helper::FindChildFromAll(chara, Helper::kRightPropName);
  ASSERT_EQ(shield->ChildCount(), 1u);
  EXPECT_EQ(shield->Child(0).Name(), "Prefab/Weapon/Shield_Reflec");
  EXPECT_EQ(controller.m_weaponModel.TryGet(), nullptr) << "a shield model without its behaviour leaves the slot";

  const std::string path = W::GetFixedWeaponInfo(W::SHIELD_NORMAL)->weaponModelpath;
  // Registering the same path again replaces the plain model from SetUp with one that has a
  // CShield. It sits on a child, so the load has to look below the model's root to find it.
  templates.Register(path, [path] {
    auto model = Object::MakeDetached(path);
    model->CreateChild("Plate").Add<CShield>();
    return model;
  });
  status.SetWeaponType(W::SHIELD_NORMAL, 0);
  Helper::LoadAvatarFromList(nullptr, {0, 0, -1, -1}, chara, 0.0f, &controller);
  ASSERT_NE(controller.m_weaponModel.TryGet(), nullptr) << "a working shield fills the slot";
  EXPECT_EQ(controller.m_weaponModel->Name(), path);
  // The shield also learns which character holds it.
  EXPECT_EQ(controller.m_weaponModel->GetInChildren<CShield>()->m_ownerCharaCon.TryGet(), &controller);
}

TEST_F(CharacterAssemblyTest, FindChildFromAllSearchesEachChildsDescendantsBeforeTheNextChild) {
  Object& a = top.CreateChild("a");
  Object& deep = a.CreateChild("x");
  top.CreateChild("x");
  // The deeper "x" wins over top's direct child of that name because "a" comes first and is
  // searched to its end. With duplicate names the order of the children therefore decides the
  // result.
  EXPECT_EQ(Helper::FindChildFromAll(top, "x"), &deep);
  EXPECT_EQ(Helper::FindChildFromAll(deep, "x"), nullptr) << "the object itself is not searched";
}

TEST_F(CharacterAssemblyTest, TheWardrobeTextListsBodiesHeadsAndAccessories) {
  CSaveData::s_haveItemList_body = {0, 1, 2};
  CSaveData::s_haveItemList_head = {0};
  CSaveData::s_haveItemList_accessory = {};
  // Each id is followed by a comma, and "@" separates the three lists: "0,1,2," then "@", "0," and
  // "@", then nothing for the accessories. An empty list still keeps its place.
  EXPECT_EQ(Helper::CreateAvatarInfoText(), "0,1,2,@0,@");
}

}  // namespace
