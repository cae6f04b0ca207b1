/*
 * Adds up points per character id and announces what concerns this device's own character. Each
 * event method credits the map entry first and only then compares ids with OwnId to decide on
 * stars, texts and sounds, so the totals do not depend on whether an announcer exists. Prices come
 * from master values through Tenths. Init clears both maps for a new match.
 */
#include "game/battle/CContributionManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/battle/BattleFx.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/Tuning.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CAnnounce.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

engine::Ref<CContributionManager> s_instance;

constexpr float kKillVolume = 0.7f;

// The master value that prices each weapon's hit, and each shield's block.
constexpr std::array<std::pair<W::TYPE_WEAPON, MASTER_DATA_KEY>, 4> kHitValues{{
    {W::ARROW_NORMAL, MASTER_DATA_KEY::S2_STAR_NUM_NORMALARROW},
    {W::ARROW_BIG_BOW, MASTER_DATA_KEY::S2_STAR_NUM_BIG},
    {W::ARROW_POWER_BOW, MASTER_DATA_KEY::S2_STAR_NUM_POWER},
    {W::ARROW_STEP_BOW, MASTER_DATA_KEY::S2_STAR_NUM_STEP},
}};
constexpr std::array<std::pair<W::TYPE_WEAPON, MASTER_DATA_KEY>, 3> kBlockValues{{
    {W::SHIELD_NORMAL, MASTER_DATA_KEY::S2_STAR_NUM_NORMALSHIELD},
    {W::SHIELD_HIGH_GURD_SHIELD, MASTER_DATA_KEY::S2_STAR_NUM_HARD},
    {W::SHIELD_REFLECTION_SHIELD, MASTER_DATA_KEY::S2_STAR_NUM_REFLEC},
}};

// A master value of 15 counts as 1.5 points.
float Tenths(MASTER_DATA_KEY key) { return tuning::Scaled(key, CContributionManager::kTenths); }

int OwnId() {
  const CGameManager* root = CGameManager::instance;
  const CCharaController* own = root ? root->m_myCharaInfo.TryGet() : nullptr;
  return own ? own->m_myId : -1;
}

void ShowOwnStar() {
  const CGameManager* root = CGameManager::instance;
  const CCharaController* own = root ? root->m_myCharaInfo.TryGet() : nullptr;
  if (engine::Object* star = own ? own->m_starObj.TryGet() : nullptr) star->SetActive(true);
}

CCharaController* Chara(int id) { return CGameManager::instance ? CGameManager::instance->FindChara(id) : nullptr; }

// The name a text shows; empty for one who has left.
std::string NameOf(int id) {
  const CCharaController* chara = Chara(id);
  return chara ? chara->m_ownerName : std::string();
}

}  // namespace

CContributionManager* CContributionManager::instance() { return s_instance.TryGet(); }

void CContributionManager::OnCreate() { s_instance = this; }

void CContributionManager::OnDestroy() {
  // Only the registered object clears the reference, so a newer instance that has already taken
  // its place stays registered.
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

float CContributionManager::HitPoints(W::TYPE_WEAPON weapon) {
  for (const auto& [type, key] : kHitValues)
    if (type == weapon) return Tenths(key);
  // A weapon outside the table, such as a shield, is priced at the general kill value, even when
  // the hit does not kill.
  return Tenths(MASTER_DATA_KEY::STAR_NUM_KILL);
}

float CContributionManager::BlockPoints(W::TYPE_WEAPON shield) {
  for (const auto& [type, key] : kBlockValues)
    if (type == shield) return Tenths(key);
  return 0.0f;
}

float CContributionManager::CheerPoints() { return Tenths(MASTER_DATA_KEY::STAR_NUM_OUEN); }

float CContributionManager::PointsOf(int id) const {
  // A lookup with find keeps a mere query from adding an entry, which operator[] in Entry would
  // do.
  const auto it = m_playerConriDic.find(id);
  return it == m_playerConriDic.end() ? 0.0f : it->second;
}

void CContributionManager::HitAttack(int damagedId, bool isDeath, int attackerId) {
  // A reference into the map, so the text further down shows the total with this hit already
  // added: at a price of 1.5, an attacker with 3.0 is shown 4.5.
  float& points = Entry(attackerId);
  CCharaController* attacker = Chara(attackerId);
  // Priced by the weapon equipped when the hit is applied, not by a weapon recorded at the shot.
  if (attacker && attacker->m_status) points += HitPoints(attacker->m_status->GetEquipWeaponType());
  CAnnounce* announce = CAnnounce::instance();
  if (attackerId == OwnId()) {
    if (isDeath) {
      SaveLoad::Save(SAVE_KEY::NUM_KILL, SaveLoad::Load<int>(SAVE_KEY::NUM_KILL) + 1);
      battle_fx::PlaySE(battle_fx::SE::GUSHA, kKillVolume);
    }
    ShowOwnStar();
    if (!announce) return;
    const std::string name = NameOf(damagedId);
    isDeath ? announce->SetKillText(name) : announce->SetHitText(name);
    announce->SetStartNumText(points);
  } else if (damagedId == OwnId() && announce) {
    announce->SetMyDamagedText(NameOf(attackerId));
  }
}

void CContributionManager::DeffenceArrow(int id, W::TYPE_WEAPON shield, bool showStar) {
  const float points = BlockPoints(shield);
  Entry(id) += points;
  // The same amount goes into both maps, so the block part stays contained in the total: 3.0 with
  // 1.0 from blocks becomes 3.5 with 1.5 after a block worth 0.5.
  m_blockPoints[id] += points;
  if (id != OwnId()) return;
  if (CAnnounce* announce = CAnnounce::instance()) announce->SetStartNumText(PointsOf(id));
  if (showStar) ShowOwnStar();
}

void CContributionManager::ReceiveOuen(int senderId, bool isBot) {
  Entry(senderId) += CheerPoints();
  // A bot's cheer earns the points but shows no text, even under the own id.
  if (senderId == OwnId() && !isBot)
    if (CAnnounce* announce = CAnnounce::instance()) {
      announce->SetStartNumText(PointsOf(senderId));
      announce->SetOuenText();
    }
}

void CContributionManager::UpYureiOwnerPoint(int yureiId, bool red) {
  // Priced like a cheer; red changes only the text, not the points.
  Entry(yureiId) += CheerPoints();
  if (yureiId == OwnId())
    if (CAnnounce* announce = CAnnounce::instance()) {
      announce->SetStartNumText(PointsOf(yureiId));
      announce->YureiSuccessText(red);
    }
}

}  // namespace game
