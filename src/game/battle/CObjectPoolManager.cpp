/*
 * Hands out arrows and path objects from two lists, creating one only when no switched-off entry
 * fits. The lists hold the objects in use as well as those waiting, because being switched off is
 * the sole sign that one is free. An entry whose object was destroyed is passed over and stays
 * until ClearNullArrow or DestroyAllPathModel removes it.
 */
#include "game/battle/CObjectPoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityObject.h"

namespace game {
namespace {

constexpr float kShrinkAwaySeconds = 0.5f;

// At `pos` in the parent's space, upright and at its own size.
void PlaceUnder(engine::Object& o, engine::Object* parent, const glm::vec3& pos) {
  if (o.Parent() != parent) o.SetParent(parent, false);
  o.SetLocalPosition(pos);
  o.SetLocalScale(1.0f);
  o.SetLocalEuler(glm::vec3(0.0f));
}

// Being off is not enough: an object already marked for destruction would vanish while in use.
bool SwitchedOff(const engine::Object& o) { return !o.ActiveSelf() && !o.PendingDestroy(); }

}  // namespace

CObjectPoolManager* CObjectPoolManager::instance() {
  return CGameManager::instance ? CGameManager::instance->m_objPoolManager.TryGet() : nullptr;
}

engine::Object* CObjectPoolManager::GetArrowData(CWeaponInfoManager::TYPE_WEAPON type, const glm::vec3& pos,
                                                 engine::Object* parent) {
  for (CArrowObjPoolData& entry : m_arrowObjPool)
    if (entry.type == type && entry.arrow && SwitchedOff(entry.arrow->GetObject())) return ReuseArrow(entry, pos, parent);

  const char* path = CWeaponInfoManager::MissileModelPathOf(type);
  engine::Object* o = path ? GameUtility::CreateObject(path, pos) : nullptr;
  CArrow* arrow = o ? o->Get<CArrow>() : nullptr;
  if (!arrow) {
    engine::log::Error("no arrow for weapon type " + std::to_string(static_cast<int>(type)));
    // An object made from a template without a CArrow cannot be pooled, so it must not stay behind
    // in the scene.
    if (o) GetScene().Destroy(*o);
    return nullptr;
  }
  m_arrowObjPool.push_back({type, arrow});
  PlaceUnder(*o, parent, pos);
  arrow->EnableCollider();  // a template's colliders wait switched off until the first shot
  return o;
}

engine::Object* CObjectPoolManager::ReuseArrow(CArrowObjPoolData& entry, const glm::vec3& pos, engine::Object* parent) {
  CArrow& arrow = *entry.arrow;
  engine::Object& o = arrow.GetObject();
  PlaceUnder(o, parent, pos);
  o.SetActive(true);
  arrow.EnableCollider();
  // Tweens still pending from the last use, such as the hop after a block, would move the new shot
  // or switch it off in flight.
  if (auto* tweens = GetScene().GetService<engine::TweenSystem>()) tweens->KillAllOf(engine::Ref<engine::Object>(o));
  arrow.KillMoveSeq();
  arrow.SetEnabled(true);
  return &o;
}

engine::Object* CObjectPoolManager::GetPathModel(std::string_view path, const glm::vec3& pos) {
  engine::Object* found = nullptr;
  // An object destroyed from outside is never handed out again.
  for (const CPathObjPoolData& entry : m_pathObjData)
    if (entry.path == path && entry.obj && SwitchedOff(*entry.obj)) {
      found = entry.obj.Get();
      break;
    }
  if (!found) {
    found = GameUtility::CreateObject(path, pos);
    if (!found) return nullptr;
    m_pathObjData.push_back({std::string(path), found});
  }
  // The parent is kept, so pos is local to whatever parent the object had last. A caller that
  // needs another one sets it afterwards, as the shield does for its barrier.
  PlaceUnder(*found, found->Parent(), pos);
  found->SetActive(true);
  return found;
}

void CObjectPoolManager::SetPathModel(std::string path, engine::Object* obj) { m_pathObjData.push_back({std::move(path), obj}); }

void CObjectPoolManager::DestroyAllPathModel(std::string_view path, bool anim) {
  for (const CPathObjPoolData& entry : m_pathObjData) {
    if (entry.path != path || !entry.obj) continue;
    if (anim)
      GameUtility::Shun(entry.obj, kShrinkAwaySeconds, 0.0f);
    else
      GetScene().Destroy(entry.obj);
  }
  // The entries go in a second pass, because erasing inside the loop above would invalidate its
  // iterators.
  m_pathObjData.erase(std::remove_if(m_pathObjData.begin(), m_pathObjData.end(),
                                     [path](const CPathObjPoolData& e) { return e.path == path; }),
                      m_pathObjData.end());
}

void CObjectPoolManager::ClearNullArrow() {
  // Runs backwards, since an erase shifts the later entries down: with three entries and the
  // middle one destroyed, the entry that moves from 2 to 1 has been handled already. Testing i
  // before the decrement keeps the unsigned index from wrapping inside the body.
  for (size_t i = m_arrowObjPool.size(); i-- > 0;) {
    if (!m_arrowObjPool[i].arrow)
      m_arrowObjPool.erase(m_arrowObjPool.begin() + static_cast<std::ptrdiff_t>(i));
    else
      m_arrowObjPool[i].arrow->GetObject().SetActive(false);
  }
}

int CObjectPoolManager::GetObjPoolNum(CWeaponInfoManager::TYPE_WEAPON type) const {
  return static_cast<int>(std::count_if(m_arrowObjPool.begin(), m_arrowObjPool.end(),
                                        [type](const CArrowObjPoolData& e) { return e.type == type; }));
}

}  // namespace game
