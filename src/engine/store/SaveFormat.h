#pragma once
// The save file: readable JSON that names each value's type.
//
//   { "format": "arrowfall save", "version": 1,
//     "values": { "gold": {"int": 120}, "music volume": {"float": 0.3},
//                 "caps": {"int list": [1003, 5]}, "last visit": {"date": "2026-12-29T08:00:00"} } }
//
// Floats are written in the shortest form that reads back to the same bits; infinities and NaN,
// which JSON has no number for, as the strings "inf", "-inf" and "nan".
#include <map>
#include <string>
#include <string_view>

#include "engine/store/SaveValue.h"

namespace engine {

using SaveValues = std::map<std::string, SaveValue, std::less<>>;

inline constexpr int kSaveFormatVersion = 1;

std::string EncodeSave(const SaveValues& values);

struct DecodedSave {
  bool ok = false;
  SaveValues values;
  std::string error;  // why the text is not a save, when !ok
};
// Never throws: text that is not a whole, well-formed save of this or an older version is refused.
DecodedSave DecodeSave(std::string_view text);

}  // namespace engine
