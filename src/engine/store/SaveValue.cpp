/*
 * Names the type a save value holds and compares two values strictly, with no conversion between
 * types. Both functions work on the variant's active alternative: naming visits it, and comparison
 * matches the indices first, then takes a path for floats, dictionaries or the rest.
 */
#include "engine/store/SaveValue.h"

#include "engine/core/FloatBits.h"

namespace engine {
namespace {

// Merges the lambdas into one callable for std::visit; an alternative that none of them accepts
// stops the build.
template <class... Fns>
struct Overload : Fns... {
  using Fns::operator()...;
};
template <class... Fns>
Overload(Fns...) -> Overload<Fns...>;

bool SameScalar(const SaveScalar& a, const SaveScalar& b) {
  if (a.index() != b.index()) return false;
  // Floats must leave before the variant's ==, which would call 0 and -0 equal.
  if (const float* fa = std::get_if<float>(&a)) return FloatBits(*fa) == FloatBits(std::get<float>(b));
  return a == b;
}

}  // namespace

std::string_view SaveTypeName(const SaveValue& value) {
  return std::visit(Overload{
                        [](int32_t) { return std::string_view("int"); },
                        [](bool) { return std::string_view("bool"); },
                        [](float) { return std::string_view("float"); },
                        [](const std::string&) { return std::string_view("string"); },
                        [](const DateTime&) { return std::string_view("date"); },
                        [](const std::vector<int32_t>&) { return std::string_view("int list"); },
                        [](const std::vector<bool>&) { return std::string_view("bool list"); },
                        [](const SaveDict&) { return std::string_view("dict"); },
                    },
                    value);
}

bool SameSaveValue(const SaveValue& a, const SaveValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) return SameScalar(*fa, std::get<float>(b));
  if (const SaveDict* da = std::get_if<SaveDict>(&a)) {
    const SaveDict& db = std::get<SaveDict>(b);
    if (da->size() != db.size()) return false;
    // Both maps are sorted and equally long, so walking them in step is enough and ib can't pass
    // its end.
    for (auto ia = da->begin(), ib = db.begin(); ia != da->end(); ++ia, ++ib)
      if (ia->first != ib->first || !SameScalar(ia->second, ib->second)) return false;
    return true;
  }
  return a == b;
}

}  // namespace engine
