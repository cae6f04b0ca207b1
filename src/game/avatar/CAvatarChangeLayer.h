#pragma once
// The avatar screen, the player's home before a battle: the player's character turning slowly
// with its bow or shield, gold, rating, rank letters and name, and a tab for each part kind whose
// grid (CInfScrollControllerAvatar) wears and takes off owned parts, each change saved at once.
// Its connect button goes on to a match; its name button opens the name input.
//
// The class also carries the part catalogue as its statics (AvatarPartCatalogue).
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tabs.h"
#include "game/app/layers/CLayerBase.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/avatar/CAvatarChangeHelper.h"

namespace game {

class CCharaController;
class CInfScrollControllerAvatar;

// The screen's widgets, set by the layout.
struct ViewAvatarChangeLayer {
  engine::Ref<engine::Tabs> m_tabs;          // one tab a part kind, in PARTS_TYPE order
  engine::Ref<engine::Object> m_charaObj;    // the preview character: a CCharaController and its status
  engine::Ref<engine::Label> m_titleText;    // the tab's kind
  engine::Ref<engine::Button> m_startWarBtn; // connect and go on to a match
  engine::Ref<engine::Label> m_coinText, m_rateNumText, m_rankText, m_userNameText;
  engine::Ref<CInfScrollControllerAvatar> m_infScrollController;
  engine::Ref<engine::Label> m_haveNumText;  // the owned count; its parent is shown and hidden
};

class CAvatarChangeLayer : public CLayerBase, public AvatarPartCatalogue {
 public:
  static constexpr int kIntoBattle = 1;  // the mode that shows the connect button
  static constexpr float kPreviewYaw = 165.67f;  // three-quarters towards the camera
  static constexpr float kDressYaw = 16.3f;      // the model's own turn inside the preview
  static constexpr float kTurnSeconds = 5.0f;    // one whole turn
  static constexpr float kTurnRestartDelay = 2.0f;
  static constexpr float kPreviewScale = 160.0f;  // canvas units per model unit
  static constexpr float kBounceSeconds = 0.2f, kBouncePeak = 1.2f;
  static constexpr float kShowDelay = 0.5f;
  static constexpr int kCoinCountSteps = 15;
  static constexpr int kTitleRows[kPartsTypeNum] = {16, 17, 18, 19};
  static constexpr const char* kNoName = "NO NAME";

  ViewAvatarChangeLayer m_view;
  glm::vec3 m_charaDefaultPos{0.0f};
  CAvatarChangeHelper m_avatarChangeHelper;
  int m_selectedTabIdx = CAP;
  engine::Ref<engine::Object> m_selectMark;  // the worn frame of the cell last marked
  CharaPartsStatus m_charaPartsStatus;

  // What the title calls before it opens the screen: mode kIntoBattle shows the connect button.
  void SetupBeforEnable(int mode);
  void Open() override;
  void Close() override;

  void OnClick_tab(int tabIdx);
  // The part name of a tapped grid cell: worn, or taken off when it is the one worn (a body is
  // never taken off). The preview is dressed again and the avatar saved.
  void OnClickIcon(const std::string& resName);
  void ReloadWeaponModel();
  void OnClick_openInputNameLayer();
  void OnClick_startWar();
  void SetViewPlayerName();
  void ReloadCoinUI();
  void RefreshEquipData(int newIdx);

  // Builds a tab's cells from the player's owned list and hands them to the grid.
  engine::Routine LoadAndSetTextCol(int tabIdx);
  // Shows a part's icon in the image and gives the part's name ("" for an id its kind lacks).
  std::string ChangeAvatarImg(PARTS_TYPE type, int idx, engine::Image& image);

  // The owned-count header of a tab: "3/257" for the listed kinds, the copies alone for caps.
  static std::string HaveNumText(int tabIdx);

 private:
  void ShowTexts();
  void RestartTurn(float delay);
  CCharaController* Preview() const;
  bool m_showStartWar = true;
  bool m_loadingCells = false;  // a tab's cells are being built, under the loading mark
};

}  // namespace game
