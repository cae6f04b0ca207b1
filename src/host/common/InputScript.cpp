/*
 * Turns a script's text into timed events and feeds them to the scene's input frame by frame.
 * LoadInputScript reads the file, and ParseInputScript checks it line by line and sorts the events
 * by time. The player then walks that list once, so DeliverUntil needs frame times that never go
 * back. A tap is pressed when its event is due and lifted later through tapLift_.
 */
#include "host/common/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <fmt/format.h>

#include "engine/input/KeyNames.h"
#include "engine/store/AtomicFile.h"
#include "host/common/ShownWidget.h"

namespace host {
namespace {

// A frame's time and an event's may differ by rounding: 1.5 s is reached on frame 90.
constexpr double kTimeSlack = 1e-9;

using Kind = ScriptEvent::Kind;

template <class T>
bool ReadNumber(std::istringstream& in, T& out) {
  return static_cast<bool>(in >> out);
}

// Parses one line after "at TIME"; returns what was expected when it fails.
std::string ParseAction(std::istringstream& in, ScriptEvent& event) {
  // An empty result means success; any other text completes the caller's "line N: expected ...".
  std::string verb;
  in >> verb;
  if (verb == "press" || verb == "release") {
    std::string name;
    in >> name;
    const std::optional<engine::Key> key = engine::KeyFromName(name);
    if (!key) return "a key name such as Back, Space or F1 after '" + verb + "', got '" + name + "'";
    event.kind = verb == "press" ? Kind::Press : Kind::Release;
    event.key = *key;
  } else if (verb == "touch") {
    std::string phase;
    if (!ReadNumber(in, event.finger) || event.finger < 0) return "a finger number after 'touch'";
    in >> phase;
    if (phase == "down") event.kind = Kind::TouchDown;
    else if (phase == "move") event.kind = Kind::TouchMove;
    else if (phase == "up") event.kind = Kind::TouchUp;
    else return "down, move or up after the finger, got '" + phase + "'";
    if (!ReadNumber(in, event.position.x) || !ReadNumber(in, event.position.y)) return "x and y after '" + phase + "'";
  } else if (verb == "type" || verb == "tap") {
    // Takes the rest of the line with its inner spaces, so "type Archer 01" gives "Archer 01".
    // Nothing can follow it, hence the return before the check for extra words.
    std::getline(in >> std::ws, event.text);
    if (event.text.empty()) return (verb == "type" ? "text" : "a widget's path") + std::string(" after '") + verb + "'";
    event.kind = verb == "type" ? Kind::Type : Kind::Tap;
    return {};
  } else {
    return "press, release, touch, type or tap, got '" + verb + "'";
  }
  // A leftover word refuses the line: "press Back now" fails on "now".
  std::string extra;
  if (in >> extra) return "the end of the line, got '" + extra + "'";
  return {};
}

}  // namespace

ParsedScript ParseInputScript(std::string_view text) {
  ParsedScript out;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // In a file with CRLF line ends the '\r' would otherwise become part of a typed text or a
    // widget's path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string first;
    // Blank and comment lines are skipped but still counted, so the number in an error matches the
    // file.
    if (!(in >> first) || first.front() == '#') continue;
    ScriptEvent event;
    std::string problem;
    if (first != "at") problem = "a line starting 'at', got '" + first + "'";
    else if (!ReadNumber(in, event.at) || !std::isfinite(event.at) || event.at < 0) problem = "a time in seconds after 'at'";
    else problem = ParseAction(in, event);
    if (!problem.empty()) {
      // The events read before the bad line are dropped too, so a refused script never runs in
      // part.
      out.events.clear();
      out.error = fmt::format("line {}: expected {}", number, problem);
      return out;
    }
    out.events.push_back(std::move(event));
  }
  std::stable_sort(out.events.begin(), out.events.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return out;
}

void InputScriptPlayer::DeliverUntil(double frameTime, engine::Scene& scene, glm::vec2 pictureSize) {
  engine::Input& input = scene.GetInput();
  // Made once and kept, because it counts the held keys from one frame to the next.
  if (!keys_) keys_.emplace(input);
  // A lift that is due goes ahead of this frame's events, so a tap falling on the same frame
  // starts with its finger up.
  if (tapLift_ && tapLift_->at <= frameTime + kTimeSlack) {
    input.TouchUp(kTapFinger, tapLift_->position);
    tapLift_.reset();
  }
  // Stops at the first event not yet due, which relies on the list being in time order. After a
  // gap, all overdue events are delivered in this one call.
  for (; next_ < events_.size() && events_[next_].at <= frameTime + kTimeSlack; ++next_) {
    const ScriptEvent& e = events_[next_];
    switch (e.kind) {
      case Kind::Press: keys_->Key(e.key, true, pictureSize); break;
      case Kind::Release: keys_->Key(e.key, false, pictureSize); break;
      case Kind::TouchDown: input.TouchDown(e.finger, e.position); break;
      case Kind::TouchMove: input.TouchMove(e.finger, e.position); break;
      case Kind::TouchUp: input.TouchUp(e.finger, e.position); break;
      case Kind::Type: input.TypeText(e.text); break;
      case Kind::Tap: Tap(e, frameTime, scene); break;
    }
  }
}

void InputScriptPlayer::Tap(const ScriptEvent& event, double frameTime, engine::Scene& scene) {
  // The widget is looked up only now, since it may not have been on show earlier. When none
  // matches, the tap is dropped and a finger still down from the last one keeps its own lift time.
  const std::optional<glm::vec2> at = ShownWidgetPoint(scene, event.text);
  if (!at) {
    std::fprintf(stderr, "input script: at %.2f s nothing shown matches '%s' to tap\n", event.at, event.text.c_str());
    return;
  }
  // A tap that comes while the last is still down lifts that one first.
  if (tapLift_) scene.GetInput().TouchUp(kTapFinger, tapLift_->position);
  scene.GetInput().TouchDown(kTapFinger, *at);
  // Counted from the frame, not from the event's own time, so a tap delivered late is held just as
  // long. Pressed on the frame at 4.0 s, it lifts on the one at 4.1 s, six frames later.
  tapLift_ = TapLift{frameTime + kTapSeconds, *at};
}

std::optional<std::vector<ScriptEvent>> LoadInputScript(const std::optional<std::string>& file) {
  // No file is not a failure: the empty list lets the run go on, while nullopt reports a script
  // that could not be used.
  if (!file) return std::vector<ScriptEvent>{};
  const std::optional<std::string> text = engine::ReadWholeFile(*file);
  if (!text) {
    std::fprintf(stderr, "can't read the input script %s\n", file->c_str());
    return std::nullopt;
  }
  ParsedScript script = ParseInputScript(*text);
  if (!script.Ok()) {
    std::fprintf(stderr, "%s: %s\n", file->c_str(), script.error.c_str());
    return std::nullopt;
  }
  return std::move(script.events);
}

}  // namespace host
