#pragma once
// The room entry: once the device is in a room it prepares the own character as a network object,
// so that it appears on every device of the room and this one controls it. Holds the names of the
// four character templates the rest of the game makes characters from.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace game {

class CLogin : public engine::Component {
 public:
  static constexpr float kAvatarYaw = 16.3f;
  // Made far outside the arena; the match's start places it.
  static constexpr float kOutsidePos = 9999.0f;
  static constexpr float kFacingYaw = 90.0f;

  std::string playerPrefab = "Player";
  std::string playerPrefab_Shield = "Player_Shield";
  std::string playerPrefab_cpu = "Player_cpu";
  std::string playerPrefab_Shield_cpu = "Player_Shield_cpu";

  static CLogin* instance() { return s_instance.TryGet(); }

  // Gives an empty player name the default one for the rest of the run (not saved here), and
  // returns the name the room shows.
  static const std::string& EnsureName();

  void Init();
  // Makes the own character; despite the name it finishes at once. None outside a room.
  engine::Object* CreateMyCharaCol();

 protected:
  void OnCreate() override { s_instance = this; }
  void OnDestroy() override {
    if (s_instance.Unchecked() == this) s_instance.Reset();
  }

 private:
  static inline engine::Ref<CLogin> s_instance;
};

}  // namespace game
