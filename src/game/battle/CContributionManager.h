#pragma once
// Contribution points (the stars) of the running match, by character id: for hits, for arrows a
// shield stopped, for cheers and for a ghost's help. They order the name lists of the
// announcements and of the results. Every device counts them from the same received actions, so
// the totals agree; a block is the exception, judged where the shield is seen.
#include <map>

#include "engine/scene/Component.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

class CContributionManager : public engine::Component {
 public:
  // Points are master values in tenths.
  static constexpr float kTenths = 10.0f;

  static CContributionManager* instance();

  // A new match: nobody has points.
  void Init() {
    m_playerConriDic.clear();
    m_blockPoints.clear();
  }
  // One applied hit by the attacker's weapon; a kill counts as a hit. An attacker who has left
  // gets an entry and nothing more.
  void HitAttack(int damagedId, bool isDeath, int attackerId);
  // An arrow the shield of the character stopped.
  void DeffenceArrow(int id, CWeaponInfoManager::TYPE_WEAPON shield, bool showStar);
  void ReceiveOuen(int senderId, bool isBot);
  // A ghost's help, credited to the ghost's character: a red touch or a blue one's tiredness.
  void UpYureiOwnerPoint(int yureiId, bool red);

  // The points of a character; 0 for one with no entry.
  float PointsOf(int id) const;
  const std::map<int, float>& Points() const { return m_playerConriDic; }
  // The part of each total that blocks earned: judged on each device from the arrows it shows,
  // so the one part of the totals that two devices may see differently.
  const std::map<int, float>& PointsFromBlocks() const { return m_blockPoints; }

  // The points of a hit with that weapon, of a block with that shield (0 for no shield), of a
  // cheer or a ghost's help.
  static float HitPoints(CWeaponInfoManager::TYPE_WEAPON weapon);
  static float BlockPoints(CWeaponInfoManager::TYPE_WEAPON shield);
  static float CheerPoints();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  float& Entry(int id) { return m_playerConriDic[id]; }

  std::map<int, float> m_playerConriDic;
  std::map<int, float> m_blockPoints;
};

}  // namespace game
