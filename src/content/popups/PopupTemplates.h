#pragma once
// The game's dialogs as layouts over the widget kit: a parchment card in an ink outline with a
// title, a message that wraps and shrinks to fit, and its buttons (OK in orange as the main
// action, cancel plain); and the speech bubble with a tail at each corner.
#include <memory>

#include "engine/resource/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

// Registers the common popups, the three-choice popup, the button-less notes, the name dialog and
// the bubble under their resource paths.
void RegisterPopupTemplates(engine::Scene& scene, engine::Templates& templates);

// Parts of the above, each in a file of its own: the button-less notes and the name dialog.
void RegisterNoteTemplates(engine::Scene& scene, engine::Templates& templates);
void RegisterInputTemplates(engine::Scene& scene, engine::Templates& templates);

// The first run's consent: a one-button popup with the consent text and a link to the privacy page.
std::unique_ptr<engine::Object> BuildConsentPopup(const engine::Scene& scene);

}  // namespace content
