#pragma once
// The settings screen's layout: three columns on a card (what you hear and read; where the super
// button goes, the play area and deleting data; the switches), and the play-area slider that
// shows over the field with every screen closed.
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/app/layers/CLayerController.h"

namespace content {

// Fills the SETTING layer; `back` is its way back, which runs the screen's save step.
game::CLayerBase& BuildSettingLayer(engine::Panel layer, game::CLayerController& controller, engine::Button& back);

}  // namespace content
