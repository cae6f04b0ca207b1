#pragma once
// All of the game's sound: effects by id, music by id, and the volume settings applied to them.

namespace game {

class CAudioManager {
 public:
  // Applies the music volume setting to the playing music.
  static void ChangeBGMVolume();
};

}  // namespace game
