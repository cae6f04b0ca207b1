#pragma once
// Every screen of the game is a layer under the main canvas. The controller holds them by id, opens
// and closes them, and carries the home button, the web view and the review request.
//
//   CLayerController::instance()->Open(CLayerController::LAYER_ID::OPENING, true);
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/app/layers/CLayerBase.h"
#include "game/app/layers/CReviewRequest.h"
#include "game/app/layers/LayerList.h"
#include "game/app/layers/WebViewManager.h"

namespace game {

class CLayerController : public engine::Component {
 public:
  enum class LAYER_ID : int {
#define ARROWFALL_LAYER_ID(id, number) id = number,
    ARROWFALL_LAYERS(ARROWFALL_LAYER_ID)
#undef ARROWFALL_LAYER_ID
    NUM
  };
  static constexpr int kLayerCount = static_cast<int>(LAYER_ID::NUM);
  static std::string_view LayerName(LAYER_ID id);

  // The scene's controller; none before its creation step or after it is gone.
  static CLayerController* instance() { return _instance.TryGet(); }

  // Wired when the scene is built.
  std::array<engine::Ref<CLayerBase>, kLayerCount> m_layers;
  engine::Ref<WebViewManager> m_webViewManager;
  engine::Ref<CReviewRequest> m_requestReviewLayer;
  engine::Ref<engine::Object> m_inGameOtherObjParent;

  // None for a missing layer, and for an id off the table (a scene button wired with a wrong number).
  CLayerBase* GetLayer(LAYER_ID id) const {
    const size_t i = Index(id);
    return i < m_layers.size() ? m_layers[i].TryGet() : nullptr;
  }
  // The layer seen as its screen class; none when the entry is missing. Another class is a
  // programming error.
  template <class T>
  T* GetLayer(LAYER_ID id) const {
    CLayerBase* layer = GetLayer(id);
    if (!layer) return nullptr;
    T* typed = dynamic_cast<T*>(layer);
    if (!typed) throw std::logic_error("layer of another class: " + std::string(LayerName(id)));
    return typed;
  }

  static constexpr float kScreenFadeSeconds = 0.2f;

  // closeOther closes every open layer first, the target too, so its Close runs before its Open.
  CLayerBase* Open(LAYER_ID id, bool closeOther);
  void Close(LAYER_ID id);
  void CloseAll();
  bool IsOpen(LAYER_ID id) const;
  bool IsActiveLayer(LAYER_ID id) const;

  // Scene buttons: an id with or without closing the others.
  void OnClick_Open(int id) { Open(static_cast<LAYER_ID>(id), true); }
  void OnClick_OpenOnly(int id) { Open(static_cast<LAYER_ID>(id), false); }
  // Sets the avatar screen up for `mode` and opens it; mode 1 is the way into a battle, with the
  // screen's connect button.
  void OpenAvatarChangeLayer(int mode);
  void OnClick_home();
  // The title's track, unless it is already the last music played.
  void PlayTitleMusic();

  bool IsOpenWebView() const;
  void CloseWebView();
  void OpenWebView(int idx);
  void ShowRequestReview();

  // Home asks for a review after every fourth game played, from the fourth on.
  static bool IsReviewTime(int gamesPlayed) { return gamesPlayed >= 3 && gamesPlayed % 4 == 0; }

 protected:
  void OnCreate() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.Unchecked() == this) _instance.Reset();
  }

 private:
  static size_t Index(LAYER_ID id) { return static_cast<size_t>(id); }
  void FadeIn(CLayerBase& layer);

  static inline engine::Ref<CLayerController> _instance;
};

}  // namespace game
