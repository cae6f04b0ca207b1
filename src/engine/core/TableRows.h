#pragma once
// Compile-time checks for tables kept beside an enum: a row per id, found by the id's number.
#include <cstddef>

namespace engine {

// True when `rows` holds exactly `count` rows and row i names id i, so rows[id] is the id's row.
//   static_assert(OneRowPerIdInOrder(kLooks, &Look::kind, kKinds), "...");
template <class Row, size_t N, class Id>
constexpr bool OneRowPerIdInOrder(const Row (&rows)[N], Id Row::*id, size_t count) {
  if (N != count) return false;
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(rows[i].*id) != i) return false;
  return true;
}

}  // namespace engine
