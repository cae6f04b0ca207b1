#pragma once
// Reading the comma-separated lists that request headers hold ("br, gzip;q=0.8", "\"a\", W/\"b\"").
#include <algorithm>
#include <string_view>

namespace rooms::server {

inline std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Calls `each` with every element of the list, trimmed, empty ones included.
template <class Each>
void ForEachListElement(std::string_view list, char separator, Each each) {
  while (!list.empty()) {
    const size_t end = std::min(list.find(separator), list.size());
    each(TrimSpace(list.substr(0, end)));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
}

}  // namespace rooms::server
