#pragma once
// The settings screen: the volumes (heard at once), the language (read at once), the super
// button's place, the switches, the play-area size over the field, and the deletion of every
// saved value. A switch saves its key at once; the volumes and the button's place are saved by
// the screen's save step, which its way back runs.
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/app/layers/CLayerBase.h"

namespace game {

struct ViewSettingLayer {
  engine::Ref<engine::Slider> m_soundSlider_BGM, m_soundSlider_SE;
  engine::Ref<engine::Object> m_changePlayAreaObj;  // over the field, with its card "Popup"
  engine::Ref<engine::Slider> m_playAreaSlider;
  std::array<engine::Ref<engine::Object>, 2> m_selectLangImg;  // by language column
  std::vector<engine::Ref<engine::Toggle>> m_toggle;           // one per super-button place
  engine::Ref<engine::Switch> m_viveImgOn, m_effectImgOn, m_noVocaloidImg, m_showGuideToggleImg, m_battleBanImgOn;
  engine::Ref<engine::Object> m_forceObj;  // the notice that a newer version is out
};

class CSettingLayer : public CLayerBase {
 public:
  ViewSettingLayer m_view;

  void Open() override;
  // The save step: the volumes and the super button's place.
  void SaveStep();

  void OnChange_soundBGM(float value);
  void OnChange_soundSE(float value);
  void OnReleaseSEButton();
  void OnClick_changeLang(int langId);
  void OnClick_changeSuperBtnToggle(int idx);
  void OnClick_vive();
  void OnClick_battleWithBanPlayer();
  void OnClick_effect();
  void OnClick_changeBGM();
  void OnClick_showGuideLine();
  void OnClick_changePlayArea();
  void OnRelease_changePlayAreaObj();
  void OnClick_deleteData();
  // The way back: the save step, then the title.
  void OnClick_back();

  static constexpr int kDeleteQuestion = 297, kDeleteSure = 298, kDeleteTitle = 299;
  static constexpr float kDeleteHoldSeconds = 1.0f;

 private:
  void ShowState();
  engine::Routine DeleteDataCol();
  // Everything the game holds of the player, started again from the emptied save as on a first
  // start, so that nothing of the deleted data is written back.
  void RestartPlayerState();
};

}  // namespace game
