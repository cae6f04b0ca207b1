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

// The largest file a load reads. A save holding every part, thousands of caps and every list at
// its fullest stays under 100 KB; ten times that leaves room for years of growth while a hostile
// file of many megabytes is refused before a byte of it is parsed.
inline constexpr size_t kMaxSaveBytes = 1 << 20;
// The deepest nesting a save has is five (the document, its values, an entry, a dict, a dict's
// entry); a file nested deeper than this is refused while it is parsed.
inline constexpr int kMaxSaveDepth = 8;

// Never throws on a string: bytes that are not UTF-8 are written as U+FFFD (the store repairs
// and reports them before they get this far).
std::string EncodeSave(const SaveValues& values);

// Encodes the same save again and again into one buffer it keeps, as EncodeSave would: only the
// values changed since the last time are encoded again, and a changed whole number or bool
// without any allocation, so the frame that counts a kill writes its save without the heap.
class SaveWriter {
 public:
  SaveWriter();
  // The file's text for `values`; valid until the next call.
  const std::string& Encode(const SaveValues& values);

 private:
  struct Member {
    std::string key;    // the member's opening, up to its value
    SaveValue value;    // as last encoded
    std::string text;   // its value, encoded at its depth
  };
  void EncodeValue(Member& member, const SaveValue& value);

  std::map<std::string, Member, std::less<>> members_;
  std::string head_;
  std::string text_;
};

struct DecodedSave {
  bool ok = false;
  SaveValues values;
  std::string error;  // why the text is not a save, when !ok
};
// Never throws: text that is not a whole, well-formed save of this or an older version is refused,
// and so is text longer than kMaxSaveBytes (or whose values, written again, would be), or nested
// deeper than kMaxSaveDepth. The time taken
// grows with the text's length and no faster.
DecodedSave DecodeSave(std::string_view text);

}  // namespace engine
