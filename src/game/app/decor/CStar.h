#pragma once
// A star that spins up out of nothing with a twinkle, hangs a moment and sinks away, each time
// its object is enabled; it then switches its object off.
#include "engine/scene/Component.h"

namespace game {

class CStar : public engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace game
