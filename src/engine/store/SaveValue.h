#pragma once
// The values a save can hold. Each keeps its type on disk, so a read never guesses.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/host/Platform.h"

namespace engine {

using SaveScalar = std::variant<int32_t, bool, float, std::string, DateTime>;
// String keys to scalars, in key order so that the file is the same for the same contents.
using SaveDict = std::map<std::string, SaveScalar, std::less<>>;
using SaveValue = std::variant<int32_t, bool, float, std::string, DateTime, std::vector<int32_t>, std::vector<bool>, SaveDict>;

template <class T, class Variant>
struct IsAlternativeOf;
template <class T, class... Ts>
struct IsAlternativeOf<T, std::variant<Ts...>> : std::disjunction<std::is_same<T, Ts>...> {};

// Whether T is one of the types a save holds.
template <class T>
inline constexpr bool kIsSaveType = IsAlternativeOf<T, SaveValue>::value;

// The name of a value's type, as the file writes it.
std::string_view SaveTypeName(const SaveValue& value);
template <class T>
std::string_view SaveTypeName() {
  return SaveTypeName(SaveValue(T{}));
}

// Equal in type and content; floats compare by their bits, so 0 and -0 differ and NaN equals itself.
bool SameSaveValue(const SaveValue& a, const SaveValue& b);

}  // namespace engine
