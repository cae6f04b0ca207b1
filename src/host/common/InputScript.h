#pragma once
// Scripted input for runs driven by a file (headless, or a window under test): one timed event a line,
// times in seconds of the run.
//
//   # the back key, then a tap
//   at 1.5 press Back
//   at 1.6 release Back
//   at 2.0 touch 1 down 300 400      finger 1 at x 300, y 400 (screen pixels, origin top left)
//   at 2.1 touch 1 move 320 400
//   at 2.2 touch 1 up 320 400
//   at 3.0 type Archer 01            the rest of the line, as typed text
//   at 4.0 tap ModeMenu/TenPlayers   a short touch on the named widget on show (see ShownWidget.h),
//                                    the rest of the line; said on stderr when nothing shown matches
//
// An event reaches the first frame whose time is at or past its own. Lines may come in any order;
// events of the same time keep the order of their lines. Keys go the way a keyboard's go
// (host/common/KeyFingers.h): `press Right` also holds a finger on the right control half.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "host/common/KeyFingers.h"

namespace host {

struct ScriptEvent {
  enum class Kind : uint8_t { Press, Release, TouchDown, TouchMove, TouchUp, Type, Tap };
  double at = 0;
  Kind kind = Kind::Press;
  engine::Key key = engine::Key::Back;
  int finger = 0;
  glm::vec2 position{0.0f};
  std::string text;  // typed, or the path of the widget to tap
  bool operator==(const ScriptEvent&) const = default;
};

struct ParsedScript {
  std::vector<ScriptEvent> events;  // in time order
  std::string error;                // "line 3: ...", when the script was refused
  bool Ok() const { return error.empty(); }
};

// Refuses the whole script at its first bad line, naming the line and what was expected.
ParsedScript ParseInputScript(std::string_view text);

// The events of a script file, none without a file; nullopt (said why on stderr) when the file
// cannot be read or is refused.
std::optional<std::vector<ScriptEvent>> LoadInputScript(const std::optional<std::string>& file);

// Hands a script's events to the input as the run's time passes.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // A tap's finger, kept clear of the fingers a script names, and how long it stays down.
  static constexpr int kTapFinger = 99;
  static constexpr double kTapSeconds = 0.1;

  // Delivers every event due by `frameTime`, the time of the frame about to run, to the scene's
  // input; a tap finds its widget in the scene as it stands then. `pictureSize` is the picture in
  // pixels, where the keys' fingers press.
  void DeliverUntil(double frameTime, engine::Scene& scene, glm::vec2 pictureSize);
  bool Done() const { return next_ >= events_.size() && !tapLift_; }

 private:
  struct TapLift {
    double at;
    glm::vec2 position;
  };
  void Tap(const ScriptEvent& event, double frameTime, engine::Scene& scene);

  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  std::optional<TapLift> tapLift_;  // the finger of a tap in progress comes up then
  std::optional<KeyFingers> keys_;  // on the input of the first delivery
};

}  // namespace host
