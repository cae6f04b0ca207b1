/*
 * Turns a date into a count of days since 1970-01-01 and back, so that adding seconds is integer
 * arithmetic that carries across months and leap years. Parsing checks the text's shape first,
 * then reads the numbers, then tests their ranges. No time zone is applied anywhere.
 */
#include "engine/host/Calendar.h"

#include <cctype>
#include <cstdio>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, as it indexes the table; ParseDateTime tests that earlier in the same &&
// chain.
int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01. Years are shifted to start in March, so that the leap day ends a year.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2;
  // Integer division truncates toward zero, so negative years are moved down first: year -1 gives
  // -400 / 400 = -1, not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Counted from March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31,
  // 61 for March, April, May.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, DateTime& out) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. The last term holds the era's final day in
  // year 399: (146096 - 100 + 4 - 1) / 365 = 399, where without it the result would be 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

// Rounds down, not toward zero: one second before 1970 is day -1 with 86399 seconds left over,
// never a negative time of day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string FormatDateTime(const DateTime& d) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute, d.second);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  // Digits where digits go: scanf alone would take signs and spaces too.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  // The length test also keeps the loop below within kShape.
  if (text.size() != 10 && text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i)
    if (kShape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != kShape[i]) return std::nullopt;
  const std::string s(text);
  DateTime d;
  int used = 0;
  const int got = std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &used);
  if (got != 3 || used != 10) return std::nullopt;
  if (s.size() != 10) {
    int timeUsed = 0;
    if (s[10] != 'T' || std::sscanf(s.c_str() + 11, "%2d:%2d:%2d%n", &d.hour, &d.minute, &d.second, &timeUsed) != 3 ||
        timeUsed != 8 || s.size() != 19)
      return std::nullopt;
  }
  // Second 60 is kept as read; AddSeconds carries it into the next minute, even when adding 0.
  const bool valid = d.year >= 1 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month) &&
                     d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 60;
  if (!valid) return std::nullopt;
  return d;
}

DateTime AddSeconds(const DateTime& date, int64_t seconds) {
  const int64_t total = DaysFromCivil(date.year, date.month, date.day) * kSecondsPerDay + date.hour * 3600 + date.minute * 60 +
                        date.second + seconds;
  const int64_t days = FloorDiv(total, kSecondsPerDay);
  const int64_t ofDay = total - days * kSecondsPerDay;
  DateTime out;
  CivilFromDays(days, out);
  out.hour = static_cast<int>(ofDay / 3600);
  out.minute = static_cast<int>(ofDay % 3600 / 60);
  out.second = static_cast<int>(ofDay % 60);
  return out;
}

}  // namespace engine
