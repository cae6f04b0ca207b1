#pragma once
// The developer log. Lines go to stderr while logging is on (the game switches it off at start,
// as release builds do); tests can catch lines with a sink of their own.
#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// A warning for whoever runs the game rather than for its developers (their save could not be
// read or written, a saved value was out of range): it reaches stderr even while the log is off.
// Sinks see it as a warning.
void Notice(std::string_view line);

void SetEnabled(bool enabled);
bool Enabled();

// Receives every line, logged or not; pass nullptr to remove it. For tests.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace engine::log
