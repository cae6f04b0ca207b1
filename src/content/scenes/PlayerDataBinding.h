#pragma once
// The player's data (the host's save store and the text resources) bound to the game for as long
// as the scene lasts: the root reads the language, the text table and the player state from it.
// A scene that only shows the game binds a throwaway save instead, which starts empty and keeps
// nothing: what its sample match wins or loses never reaches the player's records.
#include <memory>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/store/SaveStore.h"
#include "game/app/HostAccess.h"
#include "game/data/SaveLoad.h"
#include "game/data/TextResource.h"

namespace content {

enum class PlayerSave { Players, Throwaway };

class PlayerDataBinding : public engine::Component {
 public:
  explicit PlayerDataBinding(engine::Scene& scene, PlayerSave save = PlayerSave::Players) {
    engine::SaveStore* store = nullptr;
    if (save == PlayerSave::Throwaway) {
      throwaway_ = std::make_unique<engine::SaveStore>(engine::SaveStore::InMemory{});
      throwaway_->Open();
      store = throwaway_.get();
    } else {
      store = scene.GetService<engine::SaveStore>();
      if (!store) throw std::runtime_error("a scene with the root needs the host's save store");
    }
    game::SaveLoad::Bind(store);
    game::BindTextResources(game::HostAccess::FilesOf(scene));
  }

 protected:
  void OnDestroy() override {
    game::SaveLoad::Bind(nullptr);
    game::BindTextResources(nullptr);
  }

 private:
  std::unique_ptr<engine::SaveStore> throwaway_;
};

}  // namespace content
