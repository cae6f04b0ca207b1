/*
 * Looks up a refusal's name and sentence in a table expanded from ROOMS_REFUSALS, the same list
 * that makes the enum, so row i describes code i.
 */
#include "rooms/protocol/Refusal.h"

namespace rooms::protocol {
namespace {

struct RefusalRow {
  std::string_view name, text;
};

// None is written by hand as row 0 because the list leaves it out.
constexpr RefusalRow kRows[] = {
    {"None", "accepted"},
#define ROOMS_REFUSAL_ROW(name, text) {#name, text},
    ROOMS_REFUSALS(ROOMS_REFUSAL_ROW)
#undef ROOMS_REFUSAL_ROW
};

const RefusalRow& Row(Refusal refusal) {
  const auto i = static_cast<size_t>(refusal);
  // A value past the last code, such as 25, falls back to row 0, so the index stays inside the
  // array.
  return i < kRefusalCount ? kRows[i] : kRows[0];
}

}  // namespace

std::string_view RefusalName(Refusal refusal) { return Row(refusal).name; }
std::string_view RefusalText(Refusal refusal) { return Row(refusal).text; }

}  // namespace rooms::protocol
