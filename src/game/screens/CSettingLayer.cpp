/*
 * Connects the settings controls to the values behind them and to the save. ShowState fills the
 * controls from the current values, and the handlers change them. The switches and the language
 * are saved as they change, while the volumes and the super button's place stay in static fields
 * until SaveStep writes them. Deleting the data runs as a routine that waits for two
 * confirmations, wipes the save and rebuilds the player's state before the opening screen appears.
 */
#include "game/screens/CSettingLayer.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/HostAccess.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

using LAYER_ID = CLayerController::LAYER_ID;

constexpr float kSampleVolume = 0.5f;
constexpr const char* kPlayAreaCard = "Popup";

void SetOn(const engine::Ref<engine::Switch>& s, bool on) {
  if (s) s->SetOn(on);
}
void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
std::string Text(int id) { return CSaveData::s_textTable.GetTextData(id); }

// A switch's saved value inverted and saved at once; the new value.
bool Flip(SAVE_KEY key) {
  const bool value = !SaveLoad::Load<bool>(key);
  SaveLoad::Save(key, value);
  return value;
}

}  // namespace

void CSettingLayer::Open() {
  CLayerBase::Open();
  ShowState();
}

// Every control shows what is set now.
void CSettingLayer::ShowState() {
  if (m_view.m_soundSlider_BGM) m_view.m_soundSlider_BGM->SetValue(CGameManager::s_volume_bgm);
  if (m_view.m_soundSlider_SE) m_view.m_soundSlider_SE->SetValue(CGameManager::s_volume_se);
  for (size_t i = 0; i < m_view.m_selectLangImg.size(); ++i)
    SetShown(m_view.m_selectLangImg[i], static_cast<int>(i) == CSaveData::s_settedLang);
  for (size_t i = 0; i < m_view.m_toggle.size(); ++i)
    if (m_view.m_toggle[i]) m_view.m_toggle[i]->SetOn(static_cast<int>(i) == CSaveData::s_superBtnPos);
  // Some flags are stored as negatives, so their switches show the opposite:
  // SETTING_MATCH_VIVE_NOT at false means the switch is on. The ban player and vocaloid flags are
  // shown as stored.
  SetOn(m_view.m_viveImgOn, !SaveLoad::Load<bool>(SAVE_KEY::SETTING_MATCH_VIVE_NOT));
  SetOn(m_view.m_battleBanImgOn, SaveLoad::Load<bool>(SAVE_KEY::SETTING_MATCH_WITH_BAN_PLAYER));
  SetOn(m_view.m_effectImgOn, !SaveLoad::Load<bool>(SAVE_KEY::SETTING_EFFECT_OFF));
  SetOn(m_view.m_noVocaloidImg, SaveLoad::Load<bool>(SAVE_KEY::SETTING_NO_VOCALOID));
  SetOn(m_view.m_showGuideToggleImg, !SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::SETTING_NO_USE_GUIDE_LINE));
  SetShown(m_view.m_forceObj, CSaveData::GetMasterData(MASTER_DATA_KEY::SHOW_FORCE_UPDATE) == 1);
}

// Writes the values whose handlers only change memory, so dragging a slider does not write to the
// save at each step. Any new way out of this screen has to call it too, or those changes stay
// unsaved.
void CSettingLayer::SaveStep() {
  SaveLoad::Save(SAVE_KEY::SOUND_VOLUME_BGM, CGameManager::s_volume_bgm);
  SaveLoad::Save(SAVE_KEY::SOUND_VOLUME_SE, CGameManager::s_volume_se);
  SaveLoad::Save(SAVE_KEY::BTN_POS_SUPER, CSaveData::s_superBtnPos);
}

void CSettingLayer::OnClick_back() {
  SaveStep();
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::OPENING, true);
}

// ---- what you hear

void CSettingLayer::OnChange_soundBGM(float value) {
  CGameManager::s_volume_bgm = value;
  CAudioManager::ChangeBGMVolume();
}

void CSettingLayer::OnChange_soundSE(float value) { CGameManager::s_volume_se = value; }

// Plays a sample when the slider is let go, so the player hears the new effect volume once and not
// throughout the drag.
void CSettingLayer::OnReleaseSEButton() {
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(CAudioManager::ID_SE::KIRA, 1.0f, kSampleVolume);
}

// ---- what you read

void CSettingLayer::OnClick_changeLang(int langId) {
  // Id 0 selects Japanese on the device and any other id English. The language is set before
  // CWeaponInfoManager::Init and before the object goes off and on, so that both meet the new one.
  CSaveData::s_settedLang = langId;
  SaveLoad::Save(SAVE_KEY::LANGUAGE, langId);
  if (engine::Device* device = HostAccess::DeviceOf(GetScene()))
    device->UseLanguage(langId == 0 ? engine::Language::Japanese : engine::Language::English);
  CWeaponInfoManager::Init();
  // Off and on again, so that every text on the screen is filled in the new language.
  GetObject().SetActive(false);
  GetObject().SetActive(true);
  ShowState();
}

// ---- the super button and the switches

void CSettingLayer::OnClick_changeSuperBtnToggle(int idx) {
  // The toggle has already switched itself when this runs. With place 1 chosen, tapping 0 finds it
  // on, so 0 is stored and ShowState turns 1 off. Tapping 0 again finds it off, so the stored
  // place stays 0 and ShowState turns it back on. SaveStep saves the choice later.
  if (idx >= 0 && static_cast<size_t>(idx) < m_view.m_toggle.size() && m_view.m_toggle[idx] && m_view.m_toggle[idx]->On())
    CSaveData::s_superBtnPos = idx;
  ShowState();  // one place is always chosen: tapping the chosen one keeps it
}

// Flip returns the new stored flag, which is a negative here: when it goes from false to true, the
// switch goes off.
void CSettingLayer::OnClick_vive() { SetOn(m_view.m_viveImgOn, !Flip(SAVE_KEY::SETTING_MATCH_VIVE_NOT)); }

void CSettingLayer::OnClick_battleWithBanPlayer() {
  CSaveData::s_battleWithBanPlayer = Flip(SAVE_KEY::SETTING_MATCH_WITH_BAN_PLAYER);
  SetOn(m_view.m_battleBanImgOn, CSaveData::s_battleWithBanPlayer);
}

void CSettingLayer::OnClick_effect() {
  CSaveData::s_isEffectOff = Flip(SAVE_KEY::SETTING_EFFECT_OFF);
  SetOn(m_view.m_effectImgOn, !CSaveData::s_isEffectOff);
}

void CSettingLayer::OnClick_changeBGM() { SetOn(m_view.m_noVocaloidImg, Flip(SAVE_KEY::SETTING_NO_VOCALOID)); }

void CSettingLayer::OnClick_showGuideLine() {
  // First flags have their own load and save calls, so the inversion is written out here instead
  // of going through Flip.
  const bool noGuide = !SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::SETTING_NO_USE_GUIDE_LINE);
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::SETTING_NO_USE_GUIDE_LINE, noGuide);
  SetOn(m_view.m_showGuideToggleImg, !noGuide);
}

// ---- the play area, set over the field itself

void CSettingLayer::OnClick_changePlayArea() {
  SaveStep();
  if (CLayerController* layers = CLayerController::instance()) layers->CloseAll();
  if (engine::Object* area = m_view.m_changePlayAreaObj.TryGet()) {
    area->SetActive(true);
    if (engine::Object* card = area->Find(kPlayAreaCard)) card->SetActive(true);
  }
}

void CSettingLayer::OnRelease_changePlayAreaObj() {
  // The size is saved here, on release, because SaveStep ran before the area was shown and does
  // not cover it.
  if (m_view.m_playAreaSlider) SaveLoad::Save(SAVE_KEY::PLAY_AREA_SIZE_FLOAT, m_view.m_playAreaSlider->Value());
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::SETTING, true);
  SetShown(m_view.m_changePlayAreaObj, false);
}

// ---- deleting every saved value

void CSettingLayer::OnClick_deleteData() { StartRoutine(DeleteDataCol()); }

engine::Routine CSettingLayer::DeleteDataCol() {
  // Shared between the routine and the popups' callbacks, so the flag stays valid for whichever of
  // them lasts longer. Agreeing to the first question only opens the second; the second one's
  // eventA sets the flag, which the routine checks once a frame.
  auto answered = std::make_shared<bool>(false);
  GameUtility::ShowPopup({.str = Text(kDeleteQuestion), .title = Text(kDeleteTitle), .eventA = [answered] {
                            GameUtility::ShowPopup({.str = Text(kDeleteSure), .title = Text(kDeleteTitle),
                                                    .eventA = [answered] { *answered = true; }});
                          }});
  while (!*answered) co_await engine::NextFrame();
  GameUtility::ShowLoadingMark();
  co_await engine::Seconds(kDeleteHoldSeconds);
  // The wipe comes before RestartPlayerState, which loads from the save and must not find the old
  // values there.
  SaveLoad::DeleteAll();
  RestartPlayerState();
  GameUtility::HideLoadingMark(true);
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::OPENING, true);
}

// The language is settled first, from what the device reports, since the saved choice is gone. The
// player's data is loaded next, then the weapon info is initialised, as after a change of
// language. The play area size is read last and given to both the slider and the root, so the two
// agree.
void CSettingLayer::RestartPlayerState() {
  CLauncherScript::s_selectingType = 0;
  if (engine::Device* device = HostAccess::DeviceOf(GetScene())) {
    CSaveData::LoadLangSetting(device->SystemLanguage(), device->LanguageAsked());
    device->UseLanguage(CSaveData::s_settedLang == 0 ? engine::Language::Japanese : engine::Language::English);
  }
  CSaveData::s_isLoadedSave = false;
  CSaveData::Load(true);
  CWeaponInfoManager::Init();
  // The field goes back to the size of a new player's, and so does its slider.
  const float playArea = CGameManager::SavedPlayAreaSize();
  if (m_view.m_playAreaSlider) m_view.m_playAreaSlider->SetValue(playArea);
  if (CGameManager* root = CGameManager::instance) root->SetPlayAreaSize(playArea);
}

}  // namespace game
