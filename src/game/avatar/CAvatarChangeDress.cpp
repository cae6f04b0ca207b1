// Putting an avatar's models on a character: the body under the top, the head parts on the head
// prop, the weapon in a fist.
#include <optional>

#include "engine/core/Log.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/app/CLauncherScript.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CShield.h"
#include "game/battle/CCharaController.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {
namespace {

using engine::Object;
using Catalogue = AvatarPartCatalogue;
using Weapons = CWeaponInfoManager;

constexpr std::string_view kSecondCapMark = "Second_";

// A fresh copy of a model and the pose its template gave it.
struct Made {
  Object* model;
  glm::vec3 position, scale, euler;
};

// Models come from the templates of the scene the character lives in. None when the path has
// no model (the caller logs which part it was).
std::optional<Made> Make(const Object& top, const std::string& path) {
  engine::Scene* scene = top.GetScene();
  engine::Templates* templates = scene ? scene->GetService<engine::Templates>() : nullptr;
  if (!templates || !templates->Has(path)) return std::nullopt;
  Object* o = templates->Instantiate(path, nullptr);
  if (!o) return std::nullopt;
  return Made{o, o->LocalPosition(), o->LocalScale(), o->LocalEuler()};
}

// Hangs a made model on a prop with its own scale and position, and its own rotation unless the
// kind fixes one. Without the prop it has nothing to hang on and is dropped.
Object* HangOn(Object* prop, const Made& made, const glm::vec3* euler) {
  if (!prop) {
    engine::log::Warning("the body has no prop to hang " + made.model->Name() + " on");
    made.model->GetScene()->DestroyImmediate(*made.model);
    return nullptr;
  }
  made.model->SetParent(prop, false);
  made.model->SetLocalScale(made.scale);
  made.model->SetLocalPosition(made.position);
  made.model->SetLocalEuler(euler ? *euler : made.euler);
  return made.model;
}

void ClearChildren(Object* o) {
  if (!o) return;
  while (o->ChildCount() > 0) o->GetScene()->DestroyImmediate(o->Child(o->ChildCount() - 1));
}

}  // namespace

void CAvatarChangeHelper::Init(Object* charaTopTrans, CharaPartsStatus* partsStatus, CCharaController* charaCon) {
  m_allTop = charaTopTrans;
  m_partsStatus = partsStatus;
  const Object* base = charaTopTrans ? FindChildFromAll(*charaTopTrans, kBaseName) : nullptr;
  m_objectTop = base ? base->Parent() : nullptr;
  Object* root = m_objectTop.TryGet();
  m_headTop = root ? FindChildFromAll(*root, kHeadPropName) : nullptr;
  m_weaponLeftTop = root ? FindChildFromAll(*root, kLeftPropName) : nullptr;
  m_weaponRightTop = root ? FindChildFromAll(*root, kRightPropName) : nullptr;
  if (charaCon) m_charaCon = charaCon;
}

Object* CAvatarChangeHelper::FindChildFromAll(const Object& trans, std::string_view name) {
  for (size_t i = 0; i < trans.ChildCount(); ++i) {
    Object& child = trans.Child(i);
    if (child.Name() == name) return &child;
    if (Object* found = FindChildFromAll(child, name)) return found;
  }
  return nullptr;
}

void CAvatarChangeHelper::ChangeBody(const std::string& bodyName) {
  Object* top = m_allTop.TryGet();
  if (!top) return;
  if (!bodyName.empty()) {
    const std::optional<Made> made = Make(*top, kBodyFolder + bodyName);
    if (!made) {
      engine::log::Error("そんなbodyなかった" + bodyName);
      return;
    }
    // Without its Base the model has no props to hang anything on: the body worn now stays.
    if (!FindChildFromAll(*made->model, kBaseName)) {
      engine::log::Error("body " + bodyName + " has no " + kBaseName + "; keeping the one worn");
      made->model->GetScene()->DestroyImmediate(*made->model);
      return;
    }
    made->model->SetParent(top, false);
    made->model->SetLocalScale(glm::vec3(1.0f));
    made->model->SetLocalPosition(glm::vec3(0.0f));
    made->model->SetLocalEuler(glm::vec3(0.0f));
  }
  // At once, so that the search below finds the new model's bones and not the old ones.
  if (Object* old = m_objectTop.TryGet()) old->GetScene()->DestroyImmediate(*old);
  if (m_partsStatus) m_partsStatus->m_bodyPartsName = bodyName;
  Init(top, m_partsStatus, m_charaCon.TryGet());
}

void CAvatarChangeHelper::ChangeHead(const std::string& headName) {
  std::optional<Made> made;
  if (!headName.empty()) {
    if (m_allTop) made = Make(*m_allTop, kHeadFolder + headName);
    if (!made) {
      engine::log::Error("そんなheadなかった" + headName);
      return;
    }
  }
  ClearChildren(m_headTop.TryGet());
  if (m_partsStatus) m_partsStatus->m_headPartsName = headName;
  if (made) HangOn(m_headTop.TryGet(), *made, nullptr);
}

void CAvatarChangeHelper::AddAccessoryParts(const std::string& name) {
  if (name.empty() || !m_allTop) return;
  const std::optional<Made> made = Make(*m_allTop, kAccessoryFolder + name);
  if (!made) {
    engine::log::Error("そんなheadPartsなかった" + name);
    return;
  }
  if (m_partsStatus) m_partsStatus->m_accessoryPartsName = name;
  HangOn(m_headTop.TryGet(), *made, &kAccessoryEuler);
}

void CAvatarChangeHelper::AddCapParts(const std::string& name) {
  if (name.empty() || !m_allTop) return;
  const bool second = name.find(kSecondCapMark) != std::string::npos;
  const std::optional<Made> made = Make(*m_allTop, (second ? kSecondCapFolder : kCapFolder) + name);
  if (!made) {
    engine::log::Error("そんなheadPartsなかった" + name);
    return;
  }
  if (m_partsStatus) m_partsStatus->m_helmet = name;
  static constexpr glm::vec3 kUpright{0.0f};
  Object* cap = HangOn(m_headTop.TryGet(), *made, &kUpright);
  // The match can knock a worn cap off, so the wearer's status keeps it.
  if (CCharaController* chara = m_charaCon.TryGet(); chara && cap)
    if (CCharaStatus* status = chara->m_status.TryGet()) status->SetCap(cap, Catalogue::GetCapIdFromName(name));
}

void CAvatarChangeHelper::ChangeAll() {
  if (!m_partsStatus) return;
  // Copies: each step below writes its name back into the record.
  const CharaPartsStatus wanted = *m_partsStatus;
  if (!wanted.m_bodyPartsName.empty()) ChangeBody(wanted.m_bodyPartsName);
  ChangeHead(wanted.m_headPartsName);
  AddAccessoryParts(wanted.m_accessoryPartsName);
  AddCapParts(wanted.m_helmet);
}

void CAvatarChangeHelper::ChangeAccessory(const std::string& name) {
  if (!m_partsStatus) return;
  m_partsStatus->m_accessoryPartsName = name;
  ChangeHead(std::string(m_partsStatus->m_headPartsName));
}

void CAvatarChangeHelper::ChangeCap(const std::string& name) {
  if (!m_partsStatus) return;
  m_partsStatus->m_helmet = name;
  ChangeHead(std::string(m_partsStatus->m_headPartsName));
}

void CAvatarChangeHelper::AddCap(int capId) {
  const std::string* name = Catalogue::FindName(Catalogue::CAP, capId);
  if (!name) {
    engine::log::Warning("no cap has the id " + std::to_string(capId));
    return;
  }
  AddCapParts(*name);
}

Object* CAvatarChangeHelper::LoadWeaponArrow() { return LoadWeapon(false); }
Object* CAvatarChangeHelper::LoadWeaponShield() { return LoadWeapon(true); }

Object* CAvatarChangeHelper::LoadWeapon(bool shield) {
  const CCharaController* chara = m_charaCon.TryGet();
  const CCharaStatus* status = chara ? chara->m_status.TryGet() : nullptr;
  const Weapons::TYPE_WEAPON type = status ? status->m_equipWeaponType : Weapons::GetEquipedWeaponType(shield);
  const Weapons::WEAPON_FIXED_INFO* info = Weapons::GetFixedWeaponInfo(type);
  const std::optional<Made> made = info && m_allTop ? Make(*m_allTop, info->weaponModelpath) : std::nullopt;
  if (!made) {
    engine::log::Error(shield ? "Shield Prefabなかった" : "Arrow Prefabなかった");
    return nullptr;
  }
  // Each fist holds one weapon at most: the one it is going to and the other one are emptied.
  Object* into = shield ? m_weaponRightTop.TryGet() : m_weaponLeftTop.TryGet();
  ClearChildren(into);
  ClearChildren(shield ? m_weaponLeftTop.TryGet() : m_weaponRightTop.TryGet());
  return HangOn(into, *made, shield ? &kShieldEuler : nullptr);
}

void CAvatarChangeHelper::LoadAvatarFromList(CharaPartsStatus* status, const std::vector<int>& avatarIdList,
                                             Object& charaObjTop, float defaultRotY, CCharaController* charaCon) {
  CharaPartsStatus fresh = ConvertToStatus(avatarIdList);
  CAvatarChangeHelper helper;
  helper.Init(&charaObjTop, &fresh, charaCon);
  helper.ChangeAll();
  Object* root = helper.ObjectTop();
  if (root) root->SetLocalEuler({0.0f, defaultRotY, 0.0f});
  if (status) *status = fresh;
  if (!charaCon) return;
  charaCon->m_inModel = root;
  charaCon->Init();
  const CCharaStatus* charaStatus = charaCon->m_status.TryGet();
  if (!charaStatus || charaStatus->m_soldierType == CCharaStatus::ARCHER) {
    charaCon->m_weaponModel = helper.LoadWeaponArrow();
    return;
  }
  // The held shield blocks for its soldier and fills the weapon slot; a model without the
  // shield's behaviour leaves the slot as it was.
  Object* made = helper.LoadWeaponShield();
  CShield* shield = made ? made->GetInChildren<CShield>(true) : nullptr;
  if (!shield) return;
  shield->Setup(*charaCon);
  charaCon->m_weaponModel = made;
  if (auto* soldier = charaObjTop.Get<CCharaSoldier_shield>()) soldier->SetShield(*shield);
}

void CAvatarChangeHelper::LoadWeaponModel(Object& charaObj, CCharaController* charaCon) {
  CAvatarChangeHelper helper;
  helper.Init(&charaObj, nullptr, charaCon);
  if (CLauncherScript::s_selectingType == CCharaStatus::SHIELD) {
    helper.LoadWeaponShield();
  } else {
    helper.LoadWeaponArrow();
  }
}

}  // namespace game
