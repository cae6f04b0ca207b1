/*
 * Answers what time it is: the manual clock from its start date and the seconds it was advanced,
 * the two free functions from the machine's real clock.
 */
#include "host/headless/HeadlessPlatform.h"

#include <cmath>
#include <ctime>

#include "engine/host/Calendar.h"

namespace host {

engine::DateTime ManualClock::Now() { return engine::AddSeconds(start_, static_cast<int64_t>(std::floor(elapsed_))); }

int64_t LocalUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

engine::DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace host
