#pragma once
// Text helpers: cutting, padding, joining, ids.
#include <string>
#include <string_view>
#include <vector>

namespace game::GameUtility {

// Pieces of `count` characters (code points, not bytes); the last may be shorter. None for a count
// below 1.
std::vector<std::string> SplitStrByCount(std::string_view str, int count);
// The pieces between separators, empty ones kept ("a,,b" gives three); they view into `text`.
std::vector<std::string_view> SplitOn(std::string_view text, char separator);
// The number left-padded with zeros to `digit` places (-1, or any width below 1: as it is), then "(n)" for type 1 or
// "_n" for type 0.
std::string CreateNumStr(int num, int type, int digit);
// The strings joined, each followed by a line break.
std::string CreateBRstrByList(const std::vector<std::string>& list);
// 32 random characters of [0-9a-z], from the presentation stream.
std::string GenerateCustomID();
// The text with its ASCII letters in lower case ("FIRE_EXP" gives "fire_exp").
std::string LowerCase(std::string_view text);
// The major number after "OS" in a system name ("iOS 15.4" gives 15); -1 when there is none.
int GetIOSversion(std::string_view systemName);
// The same for the system the root runs on (the device's name for it).
int GetIOSversion();

}  // namespace game::GameUtility
