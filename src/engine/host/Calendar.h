#pragma once
// Dates as text ("2026-12-29T08:30:00", the one form saves, scripts and options use) and date
// arithmetic on the proleptic Gregorian calendar.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/Platform.h"

namespace engine {

std::string FormatDateTime(const DateTime& date);
// "YYYY-MM-DDTHH:MM:SS", or "YYYY-MM-DD" for midnight. None for anything else or a day that does
// not exist (a leap second, :60, is taken as it comes).
std::optional<DateTime> ParseDateTime(std::string_view text);

// The date `seconds` later (or earlier, when negative).
DateTime AddSeconds(const DateTime& date, int64_t seconds);

}  // namespace engine
