// The vocabulary the protocol tables are written in: value types, ranges and the shape of one
// argument or field. Messages and remote calls share it, so one checker serves both.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace rooms::protocol {

// What travels: bytes (unsigned), shorts and ints (signed, little-endian), their arrays and one
// string array; messages also carry single strings, typed properties and one remote call.
enum class ArgType : uint8_t { Byte, Short, Int, ByteArray, ShortArray, IntArray, StringArray, String, Props, Call };

std::string_view TypeName(ArgType type);
bool IsArray(ArgType type);
bool IsNumeric(ArgType type);  // a number or an array of numbers
int32_t TypeMin(ArgType type);
int32_t TypeMax(ArgType type);

// Allowed values: one interval, or two (a cap id is -1..79 or 1000..1053).
struct ValueRange {
  int32_t lo = INT32_MIN;
  int32_t hi = INT32_MAX;
  int32_t lo2 = 1;  // the second interval is empty unless set
  int32_t hi2 = 0;
  constexpr bool Contains(int64_t v) const { return (v >= lo && v <= hi) || (v >= lo2 && v <= hi2); }
  constexpr bool IsAll() const { return lo == INT32_MIN && hi == INT32_MAX; }
};

// One argument of a call or one field of a message. Arrays hold between minCount and maxCount
// elements, a whole number of rows of `stride`; element i must lie in ranges[i % stride] (or in
// `each` when no row ranges are given). Strings hold at most maxChars characters.
struct ArgRule {
  ArgType type = ArgType::Int;
  ValueRange each{};
  std::span<const ValueRange> ranges{};
  uint16_t minCount = 0;
  uint16_t maxCount = 0;
  uint16_t stride = 1;
  uint8_t maxChars = 0;
  std::string_view name{};  // a message field's name; calls' arguments go unnamed

  const ValueRange& RangeAt(size_t i) const { return ranges.empty() ? each : ranges[i % ranges.size()]; }
};

inline constexpr size_t kMaxArgs = 10;

// A short list of arguments or fields, stored inline so the tables are plain constants.
struct ArgList {
  ArgRule items[kMaxArgs]{};
  uint8_t count = 0;
  constexpr ArgList() = default;
  constexpr ArgList(std::initializer_list<ArgRule> list) {
    for (const ArgRule& arg : list) items[count++] = arg;
  }
  std::span<const ArgRule> View() const { return {items, count}; }
};

// Builders that keep the tables one line a row.
constexpr ArgRule Scalar(ArgType type, ValueRange range = {}) { return {.type = type, .each = range}; }
constexpr ArgRule Fixed(ArgType type, std::span<const ValueRange> elements) {
  const auto n = static_cast<uint16_t>(elements.size());
  return {.type = type, .ranges = elements, .minCount = n, .maxCount = n, .stride = n};
}
constexpr ArgRule List(ArgType type, ValueRange each, uint16_t maxCount) {
  return {.type = type, .each = each, .minCount = 0, .maxCount = maxCount};
}
constexpr ArgRule Rows(ArgType type, std::span<const ValueRange> row, uint16_t maxRows) {
  const auto n = static_cast<uint16_t>(row.size());
  return {.type = type, .ranges = row, .minCount = 0, .maxCount = static_cast<uint16_t>(n * maxRows), .stride = n};
}
constexpr ArgRule Text(uint8_t maxChars) { return {.type = ArgType::String, .maxChars = maxChars}; }
constexpr ArgRule Texts(uint16_t maxCount, uint8_t maxChars) {
  return {.type = ArgType::StringArray, .minCount = 0, .maxCount = maxCount, .maxChars = maxChars};
}
constexpr ArgRule Named(std::string_view name, ArgRule entry) {
  entry.name = name;
  return entry;
}

}  // namespace rooms::protocol
