/*
 * Switches between screens held by number: opening one can close the others first, then shows it
 * and fades it in. The title also hides the own character's stamina display and asks for its
 * music. Layers, the web view and the review request are reached through handles tested at each
 * use, so a missing one is skipped.
 */
#include "game/app/layers/CLayerController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TableRows.h"
#include "engine/render/ui/Image.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/WebPages.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/battle/CCharaController.h"
#include "game/data/SaveLoad.h"
#include "game/net/NetAccess.h"

namespace game {
namespace {

// The number serves the order check below; names are looked up by place alone.
struct LayerRow {
  std::string_view name;
  int number;
};

// The id becomes its own text, so X(RESULT, 1) gives the row {"RESULT", 1}.
#define ARROWFALL_LAYER_ROW(id, number) {#id, number},
constexpr LayerRow kLayerRows[] = {ARROWFALL_LAYERS(ARROWFALL_LAYER_ROW)};
#undef ARROWFALL_LAYER_ROW

// A layer's number is its place in the rows, so the name of a number is its row's.
static_assert(engine::OneRowPerIdInOrder(kLayerRows, &LayerRow::number, CLayerController::kLayerCount),
              "layer numbers run from 0 in the rows' order, without a gap");

constexpr float kTitleMusicVolume = 0.3f;

}  // namespace

// Ids may be cast from a button's plain int, so -1 or 17 must not reach the rows, which end at 16.
std::string_view CLayerController::LayerName(LAYER_ID id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kLayerCount ? kLayerRows[i].name : "NUM";
}

// A missing layer does not stop the rest: the others still close, OPENING still asks for its
// music, and the result is null.
CLayerBase* CLayerController::Open(LAYER_ID id, bool closeOther) {
  engine::log::Info("Open id =" + std::string(LayerName(id)));
  CLayerBase* layer = GetLayer(id);
  if (closeOther) CloseAll();
  if (layer) {
    layer->Open();
    FadeIn(*layer);
  }
  if (id == LAYER_ID::OPENING) {
    if (CGameManager* root = CGameManager::instance)
      if (CCharaController* own = root->m_myCharaInfo.TryGet()) own->HideStaminaObjSet();
    PlayTitleMusic();
  }
  return layer;
}

// A screen with an alpha group comes in with a short fade rather than a hard cut.
void CLayerController::FadeIn(CLayerBase& layer) {
  engine::AlphaGroup* group = layer.GetObject().Get<engine::AlphaGroup>();
  engine::TweenSystem* tweens = GetScene().GetService<engine::TweenSystem>();
  if (!group || !tweens) return;
  const engine::Ref<engine::AlphaGroup> ref(*group);
  // A fade left from an earlier opening would write the same alpha as the new one, so it is
  // stopped before alpha goes to 0.
  tweens->KillAllOf(ref);
  group->alpha = 0.0f;
  tweens->Float(ref, [ref] { return ref ? ref->alpha : 1.0f; }, [ref](float a) { if (ref) ref->alpha = a; }, 1.0f,
                kScreenFadeSeconds)
      .SetEase(engine::Ease::Linear);
}

// The title music starts over only when something else (or nothing yet) was the last played.
void CLayerController::PlayTitleMusic() {
  CAudioManager* audio = CAudioManager::instance();
  if (!audio || audio->GetPlayBGMID() == static_cast<int>(CAudioManager::ID_BGM::OPENING)) return;
  audio->PlayBGM(CAudioManager::ID_BGM::OPENING, 1.0f, kTitleMusicVolume, true);
}

void CLayerController::Close(LAYER_ID id) {
  if (CLayerBase* layer = GetLayer(id)) layer->Close();
}

// Goes through each screen's own Close, and skips those already closed so that their overrides do
// not run again.
void CLayerController::CloseAll() {
  for (const engine::Ref<CLayerBase>& ref : m_layers)
    if (CLayerBase* layer = ref.TryGet(); layer && layer->IsOpen()) layer->Close();
}

bool CLayerController::IsOpen(LAYER_ID id) const {
  const CLayerBase* layer = GetLayer(id);
  return layer && layer->IsOpen();
}

bool CLayerController::IsActiveLayer(LAYER_ID id) const { return IsOpen(id); }

void CLayerController::OpenAvatarChangeLayer(int mode) {
  engine::log::Info("アバター画面 mode=" + std::to_string(mode));
  // The mode is set before Open, so it is in place when the screen becomes active. A layer of
  // another class is passed over here, where GetLayer<T> would throw.
  if (auto* avatar = dynamic_cast<CAvatarChangeLayer*>(GetLayer(LAYER_ID::AVATAR))) avatar->SetupBeforEnable(mode);
  Open(LAYER_ID::AVATAR, true);
}

// Home leaves the room and the match's characters behind: the title, and now and then the review
// request.
void CLayerController::OnClick_home() {
  if (rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene()); session && session->IsConnected())
    session->Disconnect();
  if (CGameManager* root = CGameManager::instance) root->DestroyAllCharaObj();
  Open(LAYER_ID::OPENING, true);
  // The count is read from the save: 4 or 8 games bring the request, 3 or 5 do not. Show still
  // ignores it once the player has answered.
  if (IsReviewTime(SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME))) ShowRequestReview();
}

bool CLayerController::IsOpenWebView() const {
  const WebViewManager* view = m_webViewManager.TryGet();
  return view && view->IsOpen();
}

void CLayerController::CloseWebView() {
  if (WebViewManager* view = m_webViewManager.TryGet()) view->OnClick_close();
}

void CLayerController::OpenWebView(int idx) {
  if (WebViewManager* view = m_webViewManager.TryGet()) view->Show(WebPageUrl(idx), false);
}

void CLayerController::ShowRequestReview() {
  if (CReviewRequest* review = m_requestReviewLayer.TryGet()) review->Show();
}

}  // namespace game
