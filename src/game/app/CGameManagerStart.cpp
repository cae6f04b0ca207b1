// The root's creation step, its first frame and the privacy consent.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/FrameRate.h"
#include "engine/host/Platform.h"
#include "engine/render/ui/Widget.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/HostAccess.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/bonus/CLoginGetItemManager.h"
#include "game/data/CSaveData.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/net/CLogin.h"

namespace game {
namespace {

constexpr size_t kTweenCapacity = 200 + 200;  // tweens and sequences
constexpr int kTargetFrameRate = 60;
constexpr const char* kTextTablePath = "table/story_table";
constexpr int kAbnormalEndText = 203;
constexpr int kSaveUnwritableText = 301;

// Waits, as long as the root lives, for the first write of the save that fails, and tells the
// player once that their progress is not being kept (the store says why on stderr). While the
// privacy consent is still asked the notice waits for its OK, so the two cards never overlap.
engine::Routine TellWhenTheSaveCantBeWritten(const CGameManager& root) {
  while (!SaveLoad::TakeWriteFailure()) co_await engine::NextFrame();
  while (root.m_shownPrivacyPolicy && !SaveLoad::Load<bool>(SAVE_KEY::IS_AGREE_PRIVACY)) co_await engine::NextFrame();
  GameUtility::ShowPopup({.str = CSaveData::s_textTable.GetTextData(kSaveUnwritableText), .isOneBtn = true});
}

}  // namespace

void CGameManager::OnCreate() {
  if (m_debugObj) m_debugObj->SetActive(false);
  engine::log::SetEnabled(false);
  if (auto* tweens = GetScene().GetService<engine::TweenSystem>()) tweens->Reserve(kTweenCapacity);
  if (auto* rate = GetScene().GetService<engine::FrameRate>()) rate->target = kTargetFrameRate;
  if (debug_fpsText) debug_fpsText->GetObject().SetActive(false);
  instance = this;
  engine::Device* device = HostAccess::DeviceOf(GetScene());
  engine::log::Info(std::string("ネットワーク状態=") + (device && device->NetworkReachable() ? "Reachable" : "NotReachable"));

  const bool hasSave = SaveLoad::Store() != nullptr;
  if (hasSave) {
    if (device)
      CSaveData::LoadLangSetting(device->SystemLanguage(), device->LanguageAsked());
    else
      CSaveData::LoadLangSetting(engine::Language::Other);
    if (device) device->UseLanguage(CSaveData::s_settedLang == 0 ? engine::Language::Japanese : engine::Language::English);
    CSaveData::s_textTable = LoadCSVEx(kTextTablePath, true);
    CSaveData::Load(true);
  } else {
    engine::log::Error("セーブストアがない: プレイヤーデータなしで起動");
  }
  FetchSiblings();
  if (hasSave) {
    AskPrivacyConsent();
    ShowSaveRecoveredNotice();
    StartRoutine(TellWhenTheSaveCantBeWritten(*this));
  }
  if (engine::Camera* camera = GetMainCamera()) POS_CAMERA = camera->GetObject().Position();
  PlaceVersionLabel();
  if (hasSave) StartRoutine(SetMasterDataValueCol());
}

// The sibling managers the root reads from its own object: the weapon manager, the character
// templates, the pool and the landing registry (those two unless the scene wired them).
void CGameManager::FetchSiblings() {
  if (CWeaponInfoManager* weapons = GetObject().Get<CWeaponInfoManager>()) m_lastAttackDataManager = weapons;
  if (CLogin* login = GetObject().Get<CLogin>()) m_cLogin = login;
  else if (CLogin* shared = CLogin::instance()) m_cLogin = shared;
  if (!m_objPoolManager)
    if (auto* pool = GetObject().Get<CObjectPoolManager>()) m_objPoolManager = pool;
  if (!m_arrowCalcManager)
    if (auto* registry = GetObject().Get<CArrowCalcManager>()) m_arrowCalcManager = registry;
}

void CGameManager::AskPrivacyConsent() {
  if (SaveLoad::Load<bool>(SAVE_KEY::IS_AGREE_PRIVACY)) {
    if (m_privacyPolicy) m_privacyPolicy->SetActive(false);
    return;
  }
  if (m_privacyPolicy) m_privacyPolicy->SetActive(true);
  // Without a popup to press, the start goes on unagreed (and asks again next time) rather than
  // waiting for an OK that cannot come.
  m_shownPrivacyPolicy = ShowConsentPopup();
}

// The popup keeps the consent text of its panel; its title is cleared.
bool CGameManager::ShowConsentPopup() {
  Popup* popup = m_privacyPolicy ? m_privacyPolicy->GetInChildren<Popup>() : nullptr;
  if (!popup) {
    engine::log::Error("同意ポップアップがない");
    return false;
  }
  popup->ShowPopup({.eventA = [self = engine::Ref<CGameManager>(*this)] {
    if (self) self->OnAgreePrivacy();
  }});
  return true;
}

// A save that could not be read whole was mended as far as it could be: the player hears of it once.
void CGameManager::ShowSaveRecoveredNotice() {
  if (std::optional<std::string> notice = SaveLoad::TakeLoadNotice()) GameUtility::ShowPopup({.str = *notice, .isOneBtn = true});
}

void CGameManager::OnAgreePrivacy() {
  SaveLoad::Save(SAVE_KEY::IS_AGREE_PRIVACY, true);
  if (bonusStarted_) return;
  bonusStarted_ = true;
  StartRoutine(GameUtility::ShowForceUpdatePageCol());
}

void CGameManager::PlaceVersionLabel() {
  engine::Label* label = m_clientVerText.TryGet();
  if (!label) return;
  label->SetText("ver." + std::to_string(s_clientVersion));
  const float rate = m_canvasSwitch ? m_canvasSwitch->GetScreenRate() : 1.0f;
  engine::Object& o = label->GetObject();
  // A widget lays its object out from its offset, so the height goes there; x and z stay.
  if (auto* widget = o.Get<engine::Widget>())
    widget->SetOffset({widget->GetPlace().offset.x, m_clientVerY / rate});
  o.SetLocalPosition({o.LocalPosition().x, m_clientVerY / rate, o.LocalPosition().z});
}

engine::Routine CGameManager::SetMasterDataValueCol() {
  GameUtility::ShowLoadingMark();
  GameUtility::HideLoadingMark(false);
  MASTER_DATA_MAX_PLAYER_NUM = CSaveData::GetMasterData(MASTER_DATA_KEY::MaxPlayerNum);
  MASTER_DATA_AI_PLAYER_NUM = CSaveData::GetMasterData(MASTER_DATA_KEY::MaxAINum);
  if (SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG)) {
    GameUtility::ShowPopup(
        {.str = CSaveData::s_textTable.GetTextData(kAbnormalEndText), .isOneBtn = true, .fadeColorBlack = true});
    ForceDisconnect(true, true, true);
  }
  m_isYureiSystem = CSaveData::GetMasterData(MASTER_DATA_KEY::S2_IS_YUREI) == 1;
  if (CLauncherScript* title = CLauncherScript::instance()) title->ShowHimeBtn();
  co_return;
}

void CGameManager::OnStart() {
  if (m_shownPrivacyPolicy || bonusStarted_) return;
  bonusStarted_ = true;
  StartRoutine(GameUtility::ShowForceUpdatePageCol());
}

engine::Object* CGameManager::GetBlockBG(ID_BLOCK_BG id) const {
  if (id == ID_BLOCK_BG::NONE) return nullptr;
  return m_blockBGs[static_cast<size_t>(id)].TryGet();
}

std::vector<std::string> CGameManager::UnwiredFields() const {
  const std::pair<const char*, bool> fields[] = {
      {"m_debugObj", bool(m_debugObj)},         {"debug_fpsText", bool(debug_fpsText)},
      {"m_privacyPolicy", bool(m_privacyPolicy)}, {"m_clientVerText", bool(m_clientVerText)},
      {"m_canvasSwitch", bool(m_canvasSwitch)}, {"m_mainCanvas", bool(m_mainCanvas)},
      {"m_loadingMarkLayer", bool(m_loadingMarkLayer)}, {"m_coinText", bool(m_coinText)},
      {"m_goldCounter", bool(m_goldCounter)},   {"m_secretText", bool(m_secretText)},
      {"m_audioManager", bool(m_audioManager)}, {"m_effectManager", bool(m_effectManager)},
      {"m_lastAttackDataManager", bool(m_lastAttackDataManager)},
  };
  std::vector<std::string> missing;
  for (const auto& [name, wired] : fields)
    if (!wired) missing.emplace_back(name);
  for (size_t i = 0; i < m_blockBGs.size(); ++i)
    if (!m_blockBGs[i]) missing.push_back("m_blockBGs[" + std::to_string(i) + "]");
  for (size_t i = 0; i < m_centerText.size(); ++i)
    if (!m_centerText[i]) missing.push_back("m_centerText[" + std::to_string(i) + "]");
  return missing;
}

engine::Camera* CGameManager::GetMainCamera() const { return engine::Camera::Main(GetScene()); }

}  // namespace game
