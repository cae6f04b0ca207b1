// The avatar screen: showing it, its tabs and texts, wearing a tapped part, and the preview's turn.
#include "game/avatar/CAvatarChangeLayer.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityCount.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/layers/CLayerController.h"
#include "game/avatar/AvatarIcons.h"
#include "game/avatar/CInfScrollControllerAvatar.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"

namespace game {
namespace {

// Keeps one worn record, m_charaPartsStatus, in step with the preview model, the save and the part
// grid. Open fills the record from the save, dresses the preview and gives the helper a pointer to
// the record. Choosing a tab starts a routine that builds that kind's cells a frame later. A
// tapped cell comes back as a part name through OnClickIcon, which edits the record, has the
// helper dress the model from it, and saves. Open must therefore run before OnClickIcon, and
// m_selectedTabIdx must match the grid's kind, because the name alone does not say which part it
// replaces.
constexpr float kHiddenLift = 9999.0f;  // out of sight while the preview is dressed

// The player's owned list of a tab's kind; none off the kinds.
std::vector<int>* OwnedListOf(int tabIdx) {
  // These point at the save data's own lists, not at copies: a caller that sorts or edits one
  // changes the list the rest of the game reads. A caller must be ready for null.
  switch (tabIdx) {
    case AvatarPartCatalogue::BODY: return &CSaveData::s_haveItemList_body;
    case AvatarPartCatalogue::HEAD: return &CSaveData::s_haveItemList_head;
    case AvatarPartCatalogue::ACCESSORY: return &CSaveData::s_haveItemList_accessory;
    case AvatarPartCatalogue::CAP: return &CSaveData::s_haveItemList_cap;
    default: return nullptr;
  }
}

}  // namespace

// Takes effect at the next Open, which reads the flag once; calling it on a screen already open
// changes nothing visible. A mode other than kIntoBattle hides the connect button.
void CAvatarChangeLayer::SetupBeforEnable(int mode) { m_showStartWar = mode == kIntoBattle; }

// Looked up anew on each call, so a preview that has gone, or has no controller, gives null and
// callers skip their step.
CCharaController* CAvatarChangeLayer::Preview() const {
  engine::Object* chara = m_view.m_charaObj.TryGet();
  return chara ? chara->Get<CCharaController>() : nullptr;
}

void CAvatarChangeLayer::Open() {
  CLayerBase::Open();
  if (engine::Button* start = m_view.m_startWarBtn.TryGet()) start->GetObject().SetActive(m_showStartWar);
  // The place is remembered before the lift, so it can be put back exactly: a character at y = 20
  // waits at y = 10019 while its parts are swapped, then returns to 20. Scale zero stays on until
  // the growth at the end.
  engine::Object* chara = m_view.m_charaObj.TryGet();
  if (chara) {
    m_charaDefaultPos = chara->LocalPosition();
    chara->SetLocalPosition(m_charaDefaultPos + glm::vec3(0.0f, kHiddenLift, 0.0f));
    chara->SetLocalScale(glm::vec3(0.0f));
  }
  // Comes after the base Open because the tab's routine gives up on an inactive layer, and before
  // the check for the character so that the grid and texts work without a preview.
  OnClick_tab(CAP);
  ShowTexts();
  ShowCheerSwitch();
  // No weapon panel yet: its tab stays hidden.
  if (engine::Button* weaponTab = m_view.m_weaponTabBtn.TryGet()) weaponTab->GetObject().SetActive(false);
  if (!chara) return;
  CCharaController* controller = Preview();
  if (CCharaStatus* status = chara->Get<CCharaStatus>()) status->SetSoldierTypeAndWeaponTypeFromSave();
  // Fills m_charaPartsStatus from the save; this must precede the first tap, since OnClickIcon
  // changes one field and saves the whole record.
  CSaveData::LoadAvatarFromSave(&m_charaPartsStatus, *chara, kDressYaw, controller);
  ShowWeaponImage();
  // A fresh helper drops the references held from an earlier opening. Init keeps the address of
  // m_charaPartsStatus, so later edits to the record reach ChangeAll without being passed again.
  m_avatarChangeHelper = CAvatarChangeHelper();
  m_avatarChangeHelper.Init(chara, &m_charaPartsStatus);
  ReloadWeaponModel();
  chara->SetLocalPosition(m_charaDefaultPos);
  // RestartTurn kills the tweens on the character, so it has to come before the growth from zero
  // to kPreviewScale is started, not after.
  RestartTurn(0.0f);
  GameUtility::Boyon(engine::Ref<engine::Object>(*chara), kBounceSeconds, kBouncePeak, 0.0f, kShowDelay, kPreviewScale);
}

void CAvatarChangeLayer::Close() {
  // Closing stops a grid load before its end, where the loading mark would have gone: without
  // this the mark stays and holds every touch.
  if (m_loadingCells) GameUtility::HideLoadingMark(true);
  m_loadingCells = false;
  // The turn loops without end and would go on running on a closed screen; the next Open starts a
  // new one.
  if (engine::Object* chara = m_view.m_charaObj.TryGet())
    if (auto* tweens = GetScene().GetService<engine::TweenSystem>()) tweens->KillAllOf(engine::Ref<engine::Object>(*chara));
  CLayerBase::Close();
}

// Faces the camera again, then turns once every kTurnSeconds, evenly, for as long as it shows.
void CAvatarChangeLayer::RestartTurn(float delay) {
  engine::Object* chara = m_view.m_charaObj.TryGet();
  auto* tweens = GetScene().GetService<engine::TweenSystem>();
  if (!chara || !tweens) return;
  // The old turn is killed before the yaw is set, or it would go on turning the model and add to
  // the new one. RotateBy is relative: 360 degrees in 5 seconds is an even 72 a second, and the
  // linear ease keeps the seam between two loops from showing.
  const engine::Ref<engine::Object> ref(*chara);
  tweens->KillAllOf(ref);
  chara->SetLocalEuler({0.0f, kPreviewYaw, 0.0f});
  tweens->RotateBy(ref, {0.0f, 360.0f, 0.0f}, kTurnSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(engine::kInfiniteLoops)
      .SetDelay(delay);
}

void CAvatarChangeLayer::ShowTexts() {
  if (engine::Label* coin = m_view.m_coinText.TryGet()) coin->SetNumber(CSaveData::s_coin);
  if (engine::Label* rate = m_view.m_rateNumText.TryGet()) rate->SetNumber(CSaveData::s_rate);
  if (engine::Label* rank = m_view.m_rankText.TryGet()) rank->SetText(CRatingUtility::GetRankStr(CSaveData::s_rate));
  SetViewPlayerName();
}

void CAvatarChangeLayer::SetViewPlayerName() {
  engine::Label* name = m_view.m_userNameText.TryGet();
  if (!name) return;
  // The name may be absent as well as empty, so its presence is tested before it is read; both
  // cases show kNoName.
  const bool named = CSaveData::s_name && !CSaveData::s_name->empty();
  name->SetText(named ? *CSaveData::s_name : std::string(kNoName));
}

// Counts from the figure on the label, not from a remembered amount: a label at 120 with 170 coins
// saved runs from 120 to 170. When the text does not start with a number, from_chars leaves the
// start at 0.
void CAvatarChangeLayer::ReloadCoinUI() {
  engine::Label* coin = m_view.m_coinText.TryGet();
  if (!coin) return;
  // A text that is no number yet counts up from nothing.
  int shown = 0;
  const std::string& text = coin->Text();
  std::from_chars(text.data(), text.data() + text.size(), shown);
  StartRoutine(GameUtility::CountUpNumTextCol(shown, CSaveData::s_coin, engine::Ref<engine::Label>(*coin), kCoinCountSteps, 0.0f));
}

// Counts entries, not different parts. Three bodies owned out of 257 give "3/257", while owned
// caps {3, 3, 7} give "3" although the grid merges them into two cells.
std::string CAvatarChangeLayer::HaveNumText(int tabIdx) {
  const std::vector<int>* owned = OwnedListOf(tabIdx);
  if (!owned) return "";
  const std::string count = std::to_string(owned->size());
  // Against the regular parts: no player is ever given a special one.
  switch (tabIdx) {
    case BODY: return count + "/" + std::to_string(Get_bodyPartsNum());
    case HEAD: return count + "/" + std::to_string(NAME_PARTS_HEAD.size());
    case ACCESSORY: return count + "/" + std::to_string(Get_accessoryPartsNum());
    default: return count;  // caps count copies
  }
}

void CAvatarChangeLayer::SetTitle(int row) {
  // A negative row means no title and clears the label, so the text of the tab before does not
  // stay.
  if (engine::Label* title = m_view.m_titleText.TryGet()) title->SetText(row >= 0 ? CSaveData::s_textTable.GetTextData(row) : std::string());
}

void CAvatarChangeLayer::ShowHaveNum(bool shown) {
  if (engine::Label* have = m_view.m_haveNumText.TryGet())
    if (engine::Object* badge = have->GetObject().Parent()) badge->SetActive(shown);
}

void CAvatarChangeLayer::OnClick_tab(int tabIdx) {
  if (engine::Object* record = m_view.m_myInfoPanel.TryGet()) record->SetActive(false);
  // Open calls this too, with the tab strip perhaps still on another tab; the strip is moved when
  // it differs and left alone after an ordinary tap.
  if (engine::Tabs* tabs = m_view.m_tabs.TryGet(); tabs && tabs->Selected() != tabIdx) tabs->Select(tabIdx);
  StartRoutine(LoadAndSetTextCol(tabIdx));
  m_selectedTabIdx = tabIdx;
  // The marked frame belongs to a cell of the old tab, and cells are recycled. Binding the new
  // tab's worn cell sets it again.
  m_selectMark.Reset();
  // Guards the index into kTitleRows: tabs 0 to 3 take rows 16 to 19, and anything else gets no
  // title and no count.
  const bool kind = tabIdx >= 0 && tabIdx < kPartsTypeNum;
  SetTitle(kind ? kTitleRows[tabIdx] : -1);
  if (engine::Label* have = m_view.m_haveNumText.TryGet()) have->SetText(HaveNumText(tabIdx));
  ShowHaveNum(kind);
}

void CAvatarChangeLayer::OnClickIcon(const std::string& resName) {
  // Stays null for a body, which keeps it out of the toggle below: a second tap on the worn body
  // leaves it on, where a worn cap would become an empty name.
  std::string* place = nullptr;
  switch (m_selectedTabIdx) {
    case BODY: m_charaPartsStatus.m_bodyPartsName = resName; break;
    case HEAD: place = &m_charaPartsStatus.m_headPartsName; break;
    case ACCESSORY: place = &m_charaPartsStatus.m_accessoryPartsName; break;
    case CAP: place = &m_charaPartsStatus.m_helmet; break;
    default: return;
  }
  // A second tap on what is worn takes it off.
  if (place) *place = *place == resName ? std::string() : resName;
  m_avatarChangeHelper.ChangeAll();
  // A new body comes with the wardrobe's plain poses: the preview plays its motions on it again.
  if (CCharaController* controller = Preview()) controller->Init();
  CSaveData::SaveAvatar(m_charaPartsStatus);
  // ChangeAll leaves weapons alone, so the bow or shield is put into the hands separately, after
  // the controller has been set up on the new body.
  ReloadWeaponModel();
  RestartTurn(kTurnRestartDelay);
}

void CAvatarChangeLayer::RefreshEquipData(int newIdx) {
  if (CInfScrollControllerAvatar* grid = m_view.m_infScrollController.TryGet()) grid->RefreshEquipData(newIdx);
}

void CAvatarChangeLayer::OnClick_openInputNameLayer() {
  if (CLayerController* layers = CLayerController::instance()) layers->Open(CLayerController::LAYER_ID::INPUT_NAME, false);
}

void CAvatarChangeLayer::OnClick_startWar() {
  CGameManager* root = CGameManager::instance;
  // The connection manager is looked for on the game manager's own object. Without either, the tap
  // is logged and the screen stays as it is.
  CNetConnectManager* connect = root ? root->GetObject().Get<CNetConnectManager>() : nullptr;
  if (!connect) {
    engine::log::Error("CAvatarChangeLayer: 接続の係がいない");
    return;
  }
  connect->OnClick_connect();
}

std::string CAvatarChangeLayer::ChangeAvatarImg(PARTS_TYPE type, int idx, engine::Image& image) {
  const std::string* name = FindName(type, idx);
  if (!name) {
    engine::log::Warning("no avatar part of kind " + std::to_string(type) + " has the id " + std::to_string(idx));
    return "";
  }
  // A missing icon source is logged, but a source that merely has no icon for this part is not:
  // the image is left transparent, and the grid binds its cells again when the source's generation
  // changes. The name is returned in both cases.
  auto* icons = GetScene().GetService<AvatarIconSource>();
  const std::optional<engine::Sprite> icon = icons ? icons->Icon(type, idx) : std::nullopt;
  // A recycled cell must not go on showing the icon of the part it showed before.
  image.color.a = icon ? 1.0f : 0.0f;
  if (icon) image.sprite = *icon;
  if (!icons) engine::log::Warning("no icon for " + IconPath(*name));
  return *name;
}

engine::Routine CAvatarChangeLayer::LoadAndSetTextCol(int tabIdx) {
  const CGameManager* root = CGameManager::instance;
  // Leaves before the loading mark goes up, so there is nothing to take down.
  if (!GetObject().ActiveInHierarchy() || (root && root->IsGamePlaying())) co_return;
  GameUtility::ShowLoadingMark();
  // Tells Close that the mark is this routine's. If the layer closes during the wait below, the
  // lines that hide the mark are not reached and Close does it instead.
  m_loadingCells = true;
  // Gives the mark a frame to appear before the build, which runs in one go.
  co_await engine::NextFrame();
  std::vector<int> otherTab;  // a tab off the kinds shows nothing
  std::vector<int>* owned = OwnedListOf(tabIdx);
  // BuildCells sorts the owned list in place, so the player's list in memory ends up in id order.
  CInfScrollControllerAvatar::Cells built = CInfScrollControllerAvatar::BuildCells(
      tabIdx, owned ? *owned : otherTab, SaveLoad::LoadList<int>(SAVE_KEY::AVATAR), SaveLoad::LoadList<int>(SAVE_KEY::NEW_MARK_AVATAR_LIST));
  char position[32];
  std::snprintf(position, sizeof position, "%.2f", built.position);
  engine::log::Info(std::string("findMyPosPer =") + position);
  if (CInfScrollControllerAvatar* grid = m_view.m_infScrollController.TryGet())
    grid->UpdateList(std::move(built.cells), built.position);
  GameUtility::HideLoadingMark(true);
  m_loadingCells = false;
}

}  // namespace game
