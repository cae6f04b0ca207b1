/*
 * Cuts, pads, joins and lowers text, makes random ids and reads a version number out of a system
 * name. The helpers keep no state of their own: GenerateCustomID draws from the root's random
 * stream, and the GetIOSversion without arguments passes the device's name to the one that parses.
 * Without a device that name is empty, so the answer is -1.
 */
#include "game/app/GameUtilityString.h"

#include <cctype>

#include <fmt/format.h>
#include <utf8.h>

#include "game/app/CGameManager.h"
#include "game/app/HostAccess.h"

namespace game::GameUtility {
namespace {
constexpr std::string_view kIdAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kIdLength = 32;
constexpr int kTypeUnderscore = 0;
constexpr int kTypeBrackets = 1;
}  // namespace

std::vector<std::string> SplitStrByCount(std::string_view str, int count) {
  std::vector<std::string> pieces;
  if (count < 1) return pieces;
  // Text that is not UTF-8 is cut by bytes rather than refused.
  const bool utf8Text = utf8::is_valid(str.begin(), str.end());
  auto it = str.begin();
  while (it != str.end()) {
    auto start = it;
    for (int i = 0; i < count && it != str.end(); ++i) {
      if (utf8Text) {
        // Steps over a whole code point, so no character is cut in half; the unchecked step relies
        // on the validity test above.
        utf8::unchecked::next(it);
      } else {
        ++it;
      }
    }
    pieces.emplace_back(start, it);
  }
  return pieces;
}

std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // What follows the last separator is a piece too, even when empty: "a," gives "a" and "", and an
  // empty text gives one empty piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string CreateNumStr(int num, int type, int digit) {
  // Any width below one pads nothing; a negative one would make the formatter throw.
  const std::string padded = digit <= 0 ? std::to_string(num) : fmt::format("{:0{}d}", num, digit);
  // 7 with digit 3 gives "(007)" for type 1, "_007" for type 0 and plain "007" for any other type.
  // A minus sign takes one of the places, so -7 is padded to "-07".
  if (type == kTypeBrackets) return "(" + padded + ")";
  if (type == kTypeUnderscore) return "_" + padded;
  return padded;
}

std::string CreateBRstrByList(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& s : list) out += s + "\n";
  return out;
}

std::string GenerateCustomID() {
  engine::RandomStream& random = CGameManager::LookRandom();
  std::string id(kIdLength, ' ');
  for (char& c : id) c = kIdAlphabet[static_cast<size_t>(random.Range(0, static_cast<int>(kIdAlphabet.size())))];
  return id;
}

int GetIOSversion(std::string_view systemName) {
  const size_t os = systemName.find("OS");
  if (os == std::string_view::npos) return -1;
  size_t i = os + 2;
  while (i < systemName.size() && systemName[i] == ' ') ++i;
  int version = 0;
  bool any = false;
  for (; i < systemName.size() && std::isdigit(static_cast<unsigned char>(systemName[i])); ++i) {
    version = version * 10 + (systemName[i] - '0');
    any = true;
  }
  // In "iOS 15.4" the digits begin after the space and stop at the dot, giving 15. In "OS X 10"
  // the X comes before any digit, so nothing is read and the result is -1.
  return any ? version : -1;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

int GetIOSversion() {
  engine::Scene* scene = CGameManager::RootScene();
  engine::Device* device = scene ? HostAccess::DeviceOf(*scene) : nullptr;
  return GetIOSversion(device ? device->SystemName() : std::string());
}

}  // namespace game::GameUtility
