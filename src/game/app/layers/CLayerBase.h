#pragma once
// A screen of the game. A layer is open exactly when its object is active itself; each screen
// overrides Open and Close and, as a rule, calls these inside.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class CLayerBase : public engine::Component {
 public:
  virtual void Open() { GetObject().SetActive(true); }
  virtual void Close() { GetObject().SetActive(false); }
  bool IsOpen() const { return GetObject().ActiveSelf(); }
};

}  // namespace game
