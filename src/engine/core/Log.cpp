#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogSink& Sink() {
  static LogSink sink = WriteToStderr;
  return sink;
}

}  // namespace

void LogInfo(std::string_view message) { Sink()(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Sink()(LogLevel::Warning, message); }

LogSink SetLogSink(LogSink sink) {
  if (!sink) sink = WriteToStderr;
  return std::exchange(Sink(), std::move(sink));
}

}  // namespace engine
