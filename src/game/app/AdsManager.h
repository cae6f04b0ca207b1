#pragma once
// Rewarded videos as the screens see them. The game's hosts carry no video service, so no video
// is ever loaded and every offer that needs one stays hidden; a test may load one.
#include <functional>

namespace game {

class AdsManager {
 public:
  // A rewarded video is loaded and ready to show.
  static inline bool s_rewardVideo = false;
  // What the video pays once it has been watched.
  static inline std::function<void()> s_rewardEvent;
};

}  // namespace game
