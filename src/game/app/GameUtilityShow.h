#pragma once
// Short shows on screen and in the arena: red warnings, markers, sliding panels, fading groups,
// talk text over a character, a line between two points, and the button look of usable or not.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game::GameUtility {

// The red image pulses twice: up to alpha 0.2 in 0.5 s, held 0.5 s, down to 0 in 0.5 s. isSE asks
// for a warning sound, which the game has none of: the pulse is silent either way.
engine::Sequence ShowRedAlert(const engine::Ref<engine::Image>& redPoly, bool isSE = false);
// Shows the red image, pulses it `times` times (up to 0.2, hold, down to 0, hold; each oneTime
// long), then hides it.
engine::Sequence ShowRedFlash(const engine::Ref<engine::Image>& redPoly, float oneTime, int times);

// The marker falls from 50 above pos to 3 above it (isFall) or grows from nothing just above it,
// in `time`; then spins three turns in 0.5 s, shrinks away in 0.2 s, hides and takes its scale back.
engine::Sequence Show3DArrow(const glm::vec3& pos, const engine::Ref<engine::Object>& arrow, bool isFall, float time);
// One shared marker at a time: made at pos turned by `angle` (degrees about y), it nods five times
// forward and back along its own z, then goes. Inactive while another one shows.
engine::Sequence Show3DArrow(const glm::vec3& pos, float angle);

// Usable: the group fades to 1 in 0.1 s and the button swells to 1.2 x defaultScale and back.
// Unusable: the group fades to 0.5 in 0.1 s. Both set whether the button takes touches.
void SetButtonActive(const engine::Ref<engine::Button>& btn, float defaultScale = 1.0f);
void SetButtonDeActive(const engine::Ref<engine::Button>& btn);

// Slides in from 1000 to the right to local x 0, or out 1000 to the right and back again hidden,
// then runs endAction.
engine::Tween MoveIn(const engine::Ref<engine::Object>& obj, float time, float delay = 0.0f);
engine::Sequence MoveOut(const engine::Ref<engine::Object>& obj, float time, float delay, std::function<void()> endAction = {});

// Fades the tint alpha of every mesh under a 3D object to 1 (isIn) or 0 in `time`.
void FadeOutInObject(const engine::Ref<engine::Object>& obj, float time, bool isIn);
// Kills the tweens with this id, then under it fades the object's group in (0.2 s), holds `time`
// and fades it out (0.2 s).
engine::Sequence ShowCanvasObjAndFadeOut(const engine::Ref<engine::Object>& obj, float time, int id);

// The topmost dimmer fades in over 1 s, the object bounces in, and 1 s later the dimmer fades out.
void ShowObjAfterBlackFade(const engine::Ref<engine::Object>& obj);

// Text where the camera's look at the target first meets a collider (the target's point when it
// meets none): grows to `scale` in 0.2 s (0.05 s when quick) while
// rising by moveYDir, and shrinks away after `time`. The text object is returned (null without a
// scene). `type` is the caller's kind of talk; every kind looks the same.
engine::Object* ShowTalkText(const engine::Ref<engine::Object>& target, const std::string& str, float time, float scale,
                             float moveYDir, int type, bool isSetChild, bool isQuick = false);
// Several lines of talk over the target, one after another: each shows as ShowTalkText for
// margineTime, and the next follows margineTime + 0.2 s later, once the last has shrunk away.
// When all are shown the host (the object the routine runs on) is destroyed.
engine::Routine ShowTalkTextList(engine::Ref<engine::Object> host, engine::Ref<engine::Object> target,
                                 std::vector<std::string> strs, float margineTime, float scale, float moveYDir,
                                 bool isSetChild);
// A thin bar from start to end, lineWidth across, facing the camera.
engine::Object* Draw3DLine(const glm::vec3& start, const glm::vec3& end, float lineWidth, const glm::vec4& color = glm::vec4(1.0f));

// The game's own store page (kAppPage) through the platform.
void OpenAppPage();

}  // namespace game::GameUtility
