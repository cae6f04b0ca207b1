#pragma once
// Messages for whoever reads standard error: bad input, missing resources, recovered saves.
// Not faults: a warning never fails a test by itself, but a test may catch them to check one was given.
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel : uint8_t { Info, Warning };

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);

// Replaces where messages go (standard error by default); returns the previous sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

}  // namespace engine
