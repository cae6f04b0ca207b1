/*
 * Sends every line through one writer: first to the sink, if one is set, then to stderr, unless
 * the log is off and the line is not a notice.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine::log {
namespace {
bool g_enabled = true;
// Built on first use, so a line logged while other statics are still being set up finds a
// constructed sink.
Sink& TheSink() {
  static Sink sink;
  return sink;
}

void Write(Level level, std::string_view line, bool always = false) {
  if (TheSink()) TheSink()(level, line);
  if (!g_enabled && !always) return;
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
}  // namespace

void Info(std::string_view line) { Write(Level::Info, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }
void Notice(std::string_view line) { Write(Level::Warning, line, true); }
void SetEnabled(bool enabled) { g_enabled = enabled; }
bool Enabled() { return g_enabled; }
void SetSink(Sink sink) { TheSink() = std::move(sink); }

}  // namespace engine::log
