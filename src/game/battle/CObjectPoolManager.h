#pragma once
// Arrows and objects made from a resource path, kept for reuse so that a shot or a barrier does
// not make a new scene object each time. An object goes back to the pool by being switched off;
// the pool hands out the oldest switched-off one that fits and makes a new one when none does.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/battle/CArrow.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

class CObjectPoolManager : public engine::Component {
 public:
  struct CArrowObjPoolData {
    CWeaponInfoManager::TYPE_WEAPON type = CWeaponInfoManager::NUM;
    engine::Ref<CArrow> arrow;
  };
  struct CPathObjPoolData {
    std::string path;
    engine::Ref<engine::Object> obj;
  };

  // The root's pool; none before the root has one.
  static CObjectPoolManager* instance();

  // An arrow of the type, switched on under `parent` at local `pos`; none when the type's arrow
  // template is missing.
  engine::Object* GetArrowData(CWeaponInfoManager::TYPE_WEAPON type, const glm::vec3& pos, engine::Object* parent);
  // An object of the path, switched on at `pos`; none when the path has no template.
  engine::Object* GetPathModel(std::string_view path, const glm::vec3& pos);
  void SetPathModel(std::string path, engine::Object* obj);
  // Every pooled object of the path goes (shrinking away with `anim`), and so do their entries.
  void DestroyAllPathModel(std::string_view path, bool anim);
  // Drops the entries of destroyed arrows and switches every other pooled arrow off.
  void ClearNullArrow();
  // Entries of the type, those of destroyed arrows included.
  int GetObjPoolNum(CWeaponInfoManager::TYPE_WEAPON type) const;

  std::vector<CArrowObjPoolData> m_arrowObjPool;
  std::vector<CPathObjPoolData> m_pathObjData;

 private:
  engine::Object* ReuseArrow(CArrowObjPoolData& entry, const glm::vec3& pos, engine::Object* parent);
};

}  // namespace game
