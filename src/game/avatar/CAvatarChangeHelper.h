#pragma once
// Dresses one character model: puts in the body of an avatar, hangs the head, accessory and cap
// on the head prop and the equipped bow or shield on a fist, and converts between the two forms
// an avatar travels in: four part ids (saved, and sent to the other players) and four part
// names (what a model is built from).
//
// Made anew for each use and dropped afterwards; the models it makes belong to the character
// they hang on. Every body model carries a "Base" whose parent is the model root, and under that
// root the three props.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace game {

class CCharaController;

class CAvatarChangeHelper {
 public:
  using CharaPartsStatus = AvatarPartCatalogue::CharaPartsStatus;

  static constexpr size_t kAvatarIdListSize = 4;

  static constexpr const char* kBaseName = "Base";
  static constexpr const char* kHeadPropName = "Dummy Prop Head";
  static constexpr const char* kLeftPropName = "Dummy Prop Left";    // the bow
  static constexpr const char* kRightPropName = "Dummy Prop Right";  // the shield

  static constexpr const char* kBodyFolder = "Prefab/CharaParts/body/";
  static constexpr const char* kHeadFolder = "Prefab/CharaParts/head/";
  static constexpr const char* kAccessoryFolder = "Prefab/CharaParts/accessory/";
  static constexpr const char* kCapFolder = "Prefab/CharaParts/Cap/";
  static constexpr const char* kSecondCapFolder = "Prefab/CharaParts/Cap2/";
  static constexpr glm::vec3 kAccessoryEuler{-90.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 kShieldEuler{180.0f, 180.0f, -25.0f};

  // Keeps the top and the caller's record (changes below write into it; it may be null), finds
  // the model root and its props. The character is kept only when one is given.
  void Init(engine::Object* charaTopTrans, CharaPartsStatus* partsStatus, CCharaController* charaCon = nullptr);
  // Depth first over the descendants of trans (trans itself excluded); the first of that name.
  static engine::Object* FindChildFromAll(const engine::Object& trans, std::string_view name);

  void ChangeBody(const std::string& bodyName);
  void ChangeHead(const std::string& headName);
  void AddAccessoryParts(const std::string& name);
  void AddCapParts(const std::string& name);
  // Builds the held record again: body, head, accessory, cap. Weapons stay as they are.
  void ChangeAll();
  void ChangeAccessory(const std::string& name);
  void ChangeCap(const std::string& name);
  void AddCap(int capId);
  // The bow (or shield) of the character, or the saved one without a character, into its fist;
  // the other fist is emptied. The model, or none when it is missing.
  engine::Object* LoadWeaponArrow();
  engine::Object* LoadWeaponShield();

  // Dresses charaObjTop from an avatar id list, turns the model to defaultRotY, hands the new
  // record back through `status` when it is given, and with a character completes its set-up.
  static void LoadAvatarFromList(CharaPartsStatus* status, const std::vector<int>& avatarIdList,
                                 engine::Object& charaObjTop, float defaultRotY, CCharaController* charaCon);
  // The bow or the shield of the title screen's choice on a character's model.
  static void LoadWeaponModel(engine::Object& charaObj, CCharaController* charaCon);
  // The owned bodies, heads and accessories as "1,2,@3,@4,5,", for reading a player's wardrobe.
  static std::string CreateAvatarInfoText();

  // Body, head, accessory and cap ids, in PARTS_TYPE order; -1 for an empty or unknown name.
  static std::vector<int> ConvertToIntList(const CharaPartsStatus& status);
  // The names of an avatar id list; -1 is no part. An empty list is an avatar without parts, and
  // so is a list shorter than four (a damaged save, a bad packet), logged; a longer one is read
  // for its first four, and an id its kind does not have is logged and that part left empty.
  static CharaPartsStatus ConvertToStatus(const std::vector<int>& ids);
  // The four ids a list stands for, by the same rule: {-1, -1, -1, -1} for an empty or short
  // list, the first four of a longer one, and -1 (logged) for an id its kind does not have.
  // Every reader of a saved or received list goes through here.
  static std::vector<int> FourIds(const std::vector<int>& ids);

  engine::Object* ObjectTop() const { return m_objectTop.TryGet(); }
  engine::Object* HeadTop() const { return m_headTop.TryGet(); }

 private:
  engine::Object* LoadWeapon(bool shield);

  engine::Ref<engine::Object> m_allTop;
  engine::Ref<engine::Object> m_objectTop;
  engine::Ref<engine::Object> m_headTop;
  engine::Ref<engine::Object> m_weaponLeftTop;
  engine::Ref<engine::Object> m_weaponRightTop;
  CharaPartsStatus* m_partsStatus = nullptr;
  engine::Ref<CCharaController> m_charaCon;
};

}  // namespace game
