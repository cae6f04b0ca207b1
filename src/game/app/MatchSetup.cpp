// The status exchange: every device sends its own character's record and applies the records it
// receives; the master makes the bots, draws their records and decides the team order.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/app/HostAccess.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CCpuAI.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CLogin.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNormalClientManager.h"
#include "game/net/NetAccess.h"
#include "game/screens/CPlayerWaitingLayer.h"
#include "rooms/replica/NetView.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

constexpr float kObjectsLimit = 10.0f;
constexpr float kGhostsLimit = 6.0f;
constexpr glm::vec3 kGhostMadeAt{0.0f, -9999.0f, 0.0f};
constexpr float kDefaultRecordsLimit = 10.0f;
constexpr int kDeffence = 200;
constexpr int kBotIdStep = 1000;
constexpr int kBotRateMargin = 100;
constexpr int kActorByte = 0xFF;
constexpr int kShieldWeight = 20, kArcherWeight = 80;
constexpr glm::vec3 kBotMadeAt{9999.0f};
constexpr float kBotYaw = 90.0f;
constexpr glm::vec3 kBotParked{0.0f, -999999.0f, 0.0f};
constexpr int kPlainBodies = 3;       // a bot wears one of the first bodies this often:
constexpr int kPlainBodyChance = 3;   // one in three
constexpr int kBareHeadChance = 3;    // and goes without a cap one in three, once the master has played
constexpr int kFriendIdMax = 2147483646;
constexpr int kErrorText = 95, kErrorTitle = 47;
// A new bot's streak: weights of 0 to 7 wins.
constexpr std::array<int, 8> kStreakWeights{30, 20, 15, 10, 8, 6, 4, 2};
// Level weights 0 to 5 by the master's rating tier; the last row above every threshold.
constexpr std::array<std::array<int, 6>, 6> kLevelWeights{{{80, 20, 0, 0, 0, 0},
                                                           {60, 30, 10, 0, 0, 0},
                                                           {40, 20, 20, 20, 0, 0},
                                                           {20, 20, 20, 20, 10, 0},
                                                           {10, 10, 10, 10, 10, 10},
                                                           {0, 10, 10, 10, 10, 10}}};
// The status record's positions on the wire.
enum Record : size_t { kId, kType, kDef, kLevel, kBody, kHead, kAccessory, kCap, kRate, kUniq, kStreak, kWeapon, kWeaponLevel, kRecordSize };

template <size_t N>
int WeightedPick(const std::array<int, N>& weights, engine::RandomStream& random) {
  int total = 0;
  for (int w : weights) total += w;
  int roll = random.Range(0, std::max(total, 1));
  for (size_t i = 0; i < N; ++i) {
    if (roll < weights[i]) return static_cast<int>(i);
    roll -= weights[i];
  }
  return 0;
}

bool FriendMode() { return CNetConnectManager::s_selectGameMode >= CNetConnectManager::FRIEND_CREATE; }
// A friend room's battle rules that change what the own record carries.
bool FriendRulesOn() {
  return FriendMode() && (CPlayerWaitingLayer::s_isClassicBattle || CPlayerWaitingLayer::s_isNoHelmentBattle);
}

int OwnerActor(const CCharaController& chara) {
  const auto* view = chara.GetObject().Get<rooms::replica::NetView>();
  return view ? view->Owner() : 0;
}

// A character wears the look its record carries; the status names the soldier first, so the
// right weapon is in hand.
void DressFromRecord(CCharaController& chara, const NetCharaStatus& record) {
  CAvatarChangeHelper::LoadAvatarFromList(nullptr, record.avatarIdList, chara.GetObject(), CLogin::kAvatarYaw, &chara);
}

// The friend rooms' battle rules, on a record about to go out: the classic rule leaves only the
// trainee bow and shield, the no-helmet rule no cap.
void ApplyFriendRules(std::vector<int>& r) {
  if (!FriendMode()) return;
  if (CPlayerWaitingLayer::s_isClassicBattle) r[kWeapon] = r[kType] == CCharaStatus::SHIELD ? W::SHIELD_NORMAL : W::ARROW_NORMAL;
  if (CPlayerWaitingLayer::s_isNoHelmentBattle) r[kCap] = AvatarPartCatalogue::kNoPart;
}

// A bot's looks: mostly a plain body, any head and accessory, and a cap two times in three once
// the master has played a game.
void DrawBotLooks(std::vector<int>& r, int gamesPlayed, engine::RandomStream& random) {
  using P = AvatarPartCatalogue;
  r[kBody] = random.Range(0, kPlainBodyChance) == 0 ? random.Range(0, kPlainBodies) : random.Range(0, P::Get_bodyPartsNum());
  r[kHead] = random.Range(0, static_cast<int>(P::NAME_PARTS_HEAD.size()));
  r[kAccessory] = random.Range(0, P::Get_accessoryPartsNum());
  r[kCap] = gamesPlayed == 0 || random.Range(0, kBareHeadChance) == 0 ? P::kNoPart
                                                                       : random.Range(0, static_cast<int>(P::NAME_PARTS_CAP.size()));
}

// The friend rooms' id of this device for the run of the app, drawn from the host's clock so that
// two devices that start alike still differ.
int FriendIdOf(const engine::Scene& scene, int actor) {
  if (CNetConnectManager::s_myUniqId != 0) return CNetConnectManager::s_myUniqId;
  engine::Clock* clock = HostAccess::ClockOf(scene);
  const engine::DateTime now = clock ? clock->Now() : engine::DateTime{};
  const auto micros = static_cast<uint64_t>((clock ? clock->MonotonicSeconds() : 0.0) * 1e6);
  const uint64_t seed = micros ^ (static_cast<uint64_t>(now.year * 366 + now.month * 31 + now.day) << 40) ^
                        (static_cast<uint64_t>(now.hour * 3600 + now.minute * 60 + now.second) << 20) ^
                        static_cast<uint64_t>(actor);
  engine::RandomStream random(seed);
  CNetConnectManager::s_myUniqId = random.Range(1, kFriendIdMax);
  return CNetConnectManager::s_myUniqId;
}

}  // namespace

int CGameManager::BotLevelFor(int gamesPlayed, int rate, engine::RandomStream& random) {
  if (gamesPlayed < 3) return random.Range(0, gamesPlayed + 1);
  size_t tier = 0;
  while (tier < kLevelWeights.size() - 1 && rate >= CRatingUtility::NEED_RATE[tier]) ++tier;
  return WeightedPick(kLevelWeights[tier], random);
}

void CGameManager::CreateAIPlayer(int num) {
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  CLogin* login = GetObject().Get<CLogin>();
  if (!login) login = CLogin::instance();
  if (!session || !login) return;
  engine::RandomStream& random = GetScene().MatchRandom();
  session->Objects().SetParent(m_charaObjParent.TryGet());
  for (int i = 0; i < num; ++i) {
    const bool shield = WeightedPick(std::array<int, 2>{kArcherWeight, kShieldWeight}, random) == 1;
    engine::Object* bot = session->Instantiate(shield ? login->playerPrefab_Shield_cpu : login->playerPrefab_cpu,
                                               kBotMadeAt, {0.0f, kBotYaw, 0.0f}, true);
    if (!bot) continue;
    bot->SetLocalPosition(kBotParked);
    if (auto* chara = bot->Get<CCharaController>()) {
      chara->m_isAI = true;
      if (chara->m_status) chara->m_status->SetSoldierType(shield ? CCharaStatus::SHIELD : CCharaStatus::ARCHER);
      if (CCharaBase* soldier = chara->Soldier()) soldier->Init();
    }
  }
}

namespace {

std::vector<int> OwnRecord(const CCharaController& own) {
  std::vector<int> r(kRecordSize, 0);
  r[kId] = OwnerActor(own) & kActorByte;
  r[kType] = own.m_status ? own.m_status->GetSoldierType() : 0;
  r[kDef] = kDeffence;
  r[kLevel] = -1;
  // What the others see is what this device wears: a short saved list wears nothing.
  const std::vector<int> avatar = CAvatarChangeHelper::FourIds(SaveLoad::LoadList<int>(SAVE_KEY::AVATAR));
  for (size_t i = 0; i < avatar.size(); ++i) r[kBody + i] = avatar[i];
  r[kRate] = CSaveData::s_rate;
  if (FriendMode() && own.GetObject().InScene()) r[kUniq] = FriendIdOf(*own.GetObject().GetScene(), OwnerActor(own));
  r[kStreak] = SaveLoad::Load<int>(SAVE_KEY::NUM_CONSECUTIVE_WIN);
  r[kWeapon] = own.m_status ? own.m_status->GetEquipWeaponType() : 0;
  if (CWeaponInfoManager* weapons = CWeaponInfoManager::instance())
    if (const CWeaponInfo* info = weapons->GetEquipWeaponInfo(own)) r[kWeaponLevel] = std::max(info->m_level, 0);
  ApplyFriendRules(r);
  return r;
}

}  // namespace

engine::Routine CGameManager::SetupCharaInfoCol() {
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  auto* normal = GetObject().Get<CNormalClientManager>();
  if (!session || !normal) co_return;
  co_await engine::Seconds(1.0f);

  // The humans' characters, as network objects.
  std::vector<CCharaController*> found;
  float waited = 0.0f;
  for (;;) {
    if (m_isForceEnd) co_return;
    session->Objects().List(found);
    if (static_cast<int>(found.size()) >= session->PlayerCount()) break;
    waited += GetTime().deltaTime;
    if (waited > kObjectsLimit) co_return ShowErrorPopAndDisconnect(3);
    co_await engine::NextFrame();
  }
  m_charaObjList.assign(found.begin(), found.end());
  m_charaObjList_ai.clear();
  if (CCharaController* own = m_myCharaInfo.TryGet()) normal->SendMyStatusData(OwnRecord(*own));

  while (m_receiveCharaStatusList.size() < m_charaObjList.size()) {
    if (m_isForceEnd) co_return;
    waited += GetTime().deltaTime;
    // One clock for the objects and their records: both within 10 s in all.
    if (waited > kObjectsLimit) co_return ShowErrorPopAndDisconnect(4);
    co_await engine::NextFrame();
  }
  for (const NetCharaStatus& record : m_receiveCharaStatusList)
    for (auto& ref : m_charaObjList)
      if (CCharaController* chara = ref.TryGet(); chara && chara->m_status && record.AILevel < 0 && OwnerActor(*chara) == record.id) {
        chara->m_status->SetSoldierType(static_cast<CCharaStatus::TYPE_SOLDIER>(record.charaType));
        chara->m_rate = record.rate;
        chara->m_status->SetIsSettedUp(true);
        chara->m_status->SetStreakWinsNum(record.streakWinsNum);
        chara->m_status->SetWeaponType(record.equipWeapon, record.weaponLevel);
        // The own one was dressed from the save as it was made: it changes only for the rules.
        if (chara != m_myCharaInfo.TryGet() || FriendRulesOn()) DressFromRecord(*chara, record);
      }

  if (IsMaster()) CreateAIPlayer(m_maxAINum);
  if (m_isYureiSystem) CreateGhosts(*session);
  co_await engine::NextFrame();
  co_await engine::Seconds(1.0f);

  // The bots, in the same order on every device.
  std::vector<CCpuAI*> bots;
  for (;;) {
    if (m_isForceEnd) co_return;
    session->Objects().List(bots);
    if (static_cast<int>(bots.size()) >= m_maxAINum) break;
    co_await engine::NextFrame();
  }
  CCpuAI::ResetUseNameList();
  std::vector<engine::Ref<CCharaController>> botCharas;
  for (CCpuAI* bot : bots)
    if (auto* chara = bot->GetObject().Get<CCharaController>()) {
      botCharas.emplace_back(chara);
      m_charaObjList_ai.emplace_back(chara);
    }
  if (IsMaster()) SendBotRecords(*normal, botCharas.size());

  const int limitValue = CSaveData::GetMasterData(MASTER_DATA_KEY::TimeStartWait);
  const float limit = limitValue < 1 ? kDefaultRecordsLimit : static_cast<float>(limitValue);
  float recordsWaited = 0.0f;
  // A player who left the room since the count was fixed sends no record: those still here do.
  const auto recordsDue = [&] { return m_maxAINum + std::min(m_maxPlayerNum, session->PlayerCount()); };
  while (recordsWaited < limit && static_cast<int>(m_receiveCharaStatusList.size()) < recordsDue()) {
    if (m_isForceEnd) co_return;
    recordsWaited += GetTime().deltaTime;
    co_await engine::NextFrame();
  }
  if (recordsWaited >= limit && m_maxAINum > 0) co_return ShowErrorPopAndDisconnect(8);
  ApplyBotRecords(botCharas);
  FinishCharacters(*session);

  // The master decides the order; a device made master while it waits for one (the master left
  // before sending it) decides it itself.
  bool orderSent = false;
  for (;;) {
    if (!orderSent && !m_teamIdListFromMaster && IsMaster()) {
      if (auto* calls = GetObject().Get<CMasterClientManager>()) calls->SendTeamMemberIdList(DecideTeamOrder());
      orderSent = true;
    }
    if (m_teamIdListFromMaster) {
      const int error = ApplyTeamOrder(*m_teamIdListFromMaster);
      if (error > 0) co_return ShowErrorPopAndDisconnect(error);
      if (error == 0) break;
    }
    co_await engine::NextFrame();
  }
  if (m_isYureiSystem) {
    std::vector<CYurei*> ghosts;
    float ghostsWaited = 0.0f;
    for (;;) {
      if (m_isForceEnd) co_return;
      session->Objects().List(ghosts);
      if (ghosts.size() >= m_charaObjList.size()) break;
      ghostsWaited += GetTime().deltaTime;
      if (ghostsWaited > kGhostsLimit) co_return ShowErrorPopAndDisconnect(9);
      co_await engine::NextFrame();
    }
    if (auto* manager = GetObject().Get<YureiManager>()) manager->InitAllYureiId(ghosts);
  }
  NextState();
}

void CGameManager::CreateGhosts(rooms::replica::RoomSession& session) {
  session.Objects().SetParent(m_charaObjParent.TryGet());
  const glm::vec3 facing{0.0f, kBotYaw, 0.0f};
  if (IsMaster())
    for (int i = 0; i < m_maxAINum; ++i) session.Instantiate(YureiManager::kBotTemplate, kGhostMadeAt, facing, true);
  session.Instantiate(YureiManager::kTemplate, kGhostMadeAt, facing);
}

void CGameManager::SendBotRecords(CNormalClientManager& normal, size_t count) {
  engine::RandomStream& random = GetScene().MatchRandom();
  const int games = SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME);
  bool bigBowTaken = false;
  for (size_t k = 0; k < count; ++k) {
    CCharaController* chara = m_charaObjList_ai[k].TryGet();
    const int soldier = chara && chara->m_status ? chara->m_status->GetSoldierType() : CCharaStatus::ARCHER;
    std::vector<int> r(kRecordSize, 0);
    DrawBotLooks(r, games, random);
    const int level = BotLevelFor(games, CSaveData::s_rate, random);
    int nameIdx = 0;
    const std::string name = CCpuAI::GetAIName(level, nameIdx);
    const auto memory = CCpuAI::s_cpuInfoDic.find(name);
    const int streak = memory != CCpuAI::s_cpuInfoDic.end() ? memory->second.m_streakWinNum : WeightedPick(kStreakWeights, random);
    auto weapon = CCpuAI::GetWeaponTypeAndLevelRandom(soldier, level, random);
    // One big bow a match at most.
    while (bigBowTaken && weapon.first == W::ARROW_BIG_BOW) weapon = CCpuAI::GetWeaponTypeAndLevelRandom(soldier, level, random);
    bigBowTaken = bigBowTaken || weapon.first == W::ARROW_BIG_BOW;
    r[kId] = kBotIdStep * (level + 1) + nameIdx;
    r[kType] = soldier;
    r[kDef] = kDeffence;
    r[kLevel] = level;
    r[kStreak] = streak;
    r[kWeapon] = weapon.first;
    r[kWeaponLevel] = weapon.second;
    ApplyFriendRules(r);
    normal.SendMyStatusData(r);
  }
}

void CGameManager::ApplyBotRecords(const std::vector<engine::Ref<CCharaController>>& bots) {
  size_t k = 0;
  for (const NetCharaStatus& record : m_receiveCharaStatusList) {
    if (record.AILevel < 0) continue;
    if (k >= bots.size()) break;  // more records than bots: the rest have no character
    CCharaController* chara = bots[k].TryGet();
    const int position = static_cast<int>(k++);
    if (!chara || !chara->m_status) continue;
    CCharaStatus& status = *chara->m_status;
    status.Reset();
    status.SetWeaponType(record.equipWeapon, record.weaponLevel);
    const std::string name = CCpuAI::GetAINameByIdx(record.AILevel, record.id % kBotIdStep);
    chara->m_isAI = true;
    status.m_team = static_cast<uint8_t>(position % 2);
    status.SetSoldierType(static_cast<CCharaStatus::TYPE_SOLDIER>(record.charaType));
    chara->m_myId = record.id;
    DressFromRecord(*chara, record);
    const auto known = CCpuAI::s_cpuInfoDic.find(name);
    CCpuAI::Cpu_info info = known != CCpuAI::s_cpuInfoDic.end() ? known->second : CCpuAI::Cpu_info{};
    if (known == CCpuAI::s_cpuInfoDic.end())
      info.m_streakWinNum = name.find("Bot_") != std::string::npos ? 0 : record.streakWinsNum;
    status.SetStreakWinsNum(info.m_streakWinNum);
    chara->m_ownerName = name;
    info.m_rate = std::max(CRatingUtility::NEED_RATE[record.AILevel] - kBotRateMargin, 0);
    chara->m_rate = info.m_rate;
    // One entry a name: a name met again takes its entry's place.
    CCpuAI::s_cpuInfoDic[name] = info;
    if (auto* brain = chara->GetObject().Get<CCpuAI>()) brain->SetLevel(record.AILevel);
    status.SetIsSettedUp(true);
    m_charaObjList.emplace_back(chara);
  }
}

void CGameManager::FinishCharacters(const rooms::replica::RoomSession& session) {
  RemoveNullPlayerObj(false);
  for (auto& ref : m_charaObjList) {
    CCharaController* chara = ref.TryGet();
    if (!chara) continue;
    chara->SetStaminaRate();
    if (!chara->m_isAI && chara->m_status) {
      chara->m_status->Reset();
      chara->m_status->m_team = static_cast<uint8_t>(OwnerActor(*chara) % 2);
      chara->m_myId = static_cast<short>(OwnerActor(*chara) & kActorByte);
      if (const auto* actor = session.FindActor(OwnerActor(*chara))) chara->m_ownerName = actor->nickname;
    }
    chara->Init();
    // The soldier takes its pace and timings from the weapon its record gave it.
    if (CCharaBase* soldier = chara->Soldier()) soldier->Init();
    chara->SetEnabled(true);
    chara->GetObject().SetParent(m_charaObjParent.TryGet());
    chara->GetObject().SetLocalScale(glm::vec3(1.0f));
  }
  if (CCharaController* own = m_myCharaInfo.TryGet())
    if (engine::Object* mark = own->m_myCharaMark.TryGet()) mark->SetActive(true);
}

std::vector<int> CGameManager::DecideTeamOrder() {
  engine::RandomStream& random = GetScene().MatchRandom();
  std::vector<engine::Ref<CCharaController>> order;
  for (auto& ref : m_charaObjList)
    if (ref) order.push_back(ref);
  if (FriendMode()) {
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random.Range(0, static_cast<int>(i))]);
  } else {
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->m_rate > b->m_rate; });
    for (int twice = 0; twice < 2; ++twice)
      if (!order.empty() && random.Range(0, 2) == 1) std::rotate(order.begin(), order.end() - 1, order.end());
  }
  // One character too many: the first bot stays out of the order (and so out of the match).
  if (static_cast<int>(order.size()) > GetMasterDataMaxPlayerNum()) {
    const auto bot = std::find_if(order.begin(), order.end(), [](const auto& c) { return c->m_isAI; });
    if (bot != order.end()) order.erase(bot);
  }
  std::vector<int> ids;
  for (const auto& c : order) ids.push_back(c->m_myId);
  return ids;
}

// 0 when the teams are set; -1 when an id is not here yet; else the error's number.
int CGameManager::ApplyTeamOrder(const std::vector<int>& ids) {
  const int ownId = m_myCharaInfo ? m_myCharaInfo->m_myId : -1;
  for (int id : ids)
    if (!FindChara(id)) return id == ownId ? 5 : -1;
  std::vector<engine::Ref<CCharaController>> ordered;
  std::array<int, 2> counts{0, 0};
  for (size_t p = 0; p < ids.size(); ++p) {
    CCharaController* chara = FindChara(ids[p]);
    if (!chara || !chara->m_status) return 6;
    const bool one = std::find(kTeamOnePositions.begin(), kTeamOnePositions.end(), static_cast<int>(p)) != kTeamOnePositions.end();
    chara->m_status->m_team = one ? 1 : 0;
    ++counts[one ? 1 : 0];
    ordered.emplace_back(chara);
  }
  const int half = GetMasterDataMaxPlayerNum() / 2;
  if (counts[0] > half || counts[1] > half) return 7;
  // A bot left out of the order plays no part: it goes from the bots too, and its object with it.
  for (auto& ref : m_charaObjList_ai)
    if (CCharaController* bot = ref.TryGet(); bot && std::find(ids.begin(), ids.end(), bot->m_myId) == ids.end()) {
      if (auto* view = bot->GetObject().Get<rooms::replica::NetView>(); view && IsMaster())
        if (auto* session = NetAccess::SessionOf(&GetScene())) session->Objects().Destroy(*view);
      ref.Reset();
    }
  std::erase_if(m_charaObjList_ai, [](const auto& ref) { return !ref; });
  m_charaObjList = std::move(ordered);
  return 0;
}

void CGameManager::RemoveNullPlayerObj(bool checkSettedUp) {
  std::erase_if(m_charaObjList, [checkSettedUp](engine::Ref<CCharaController>& ref) {
    CCharaController* chara = ref.TryGet();
    if (chara && (!checkSettedUp || (chara->m_status && chara->m_status->GetIsSettedUp()))) return false;
    if (chara) chara->GetScene().DestroyImmediate(chara->GetObject());
    return true;
  });
}

void CGameManager::ShowErrorPopAndDisconnect(int errorCode) {
  engine::log::Error("match set-up error " + std::to_string(errorCode));
  GameUtility::ShowPopup({.str = CSaveData::s_textTable.GetTextData(kErrorText) + " error:" + std::to_string(errorCode),
                          .title = CSaveData::s_textTable.GetTextData(kErrorTitle),
                          .eventA = [] {},
                          .isOneBtn = true,
                          .fadeColorBlack = true});
  ForceDisconnect(false, false, true);
}

}  // namespace game
