/*
 * Takes the C library's broken-down local time afresh on each call and gives it out as a date or
 * as an offset from UTC.
 */
#include "host/common/LocalTime.h"

#include <ctime>

namespace host {
namespace {

std::tm LocalCalendarNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

engine::DateTime LocalNow() {
  const std::tm local = LocalCalendarNow();
  // std::tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int64_t LocalUtcOffset() { return LocalCalendarNow().tm_gmtoff; }

}  // namespace host
