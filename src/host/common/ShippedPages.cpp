/*
 * Splits a page into file name and query, refuses names that could lead out of the web folder,
 * then tries the roots in order. The first root with a regular file of that name wins.
 */
#include "host/common/ShippedPages.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace {
constexpr const char* kWebFolder = "web";
}  // namespace

std::optional<std::string> ShippedPageUrl(const std::vector<std::string>& roots, std::string_view page) {
  const size_t queryAt = page.find('?');
  const std::string_view file = page.substr(0, queryAt);
  // The '?' stays with the query so that it can be appended as it is. Only the file part is
  // checked below, so a query may hold slashes.
  const std::string_view query = queryAt == std::string_view::npos ? std::string_view() : page.substr(queryAt);
  // A page name is a plain file name: nothing above the web folder is ever opened.
  if (file.empty() || file.find('/') != std::string_view::npos || file.find('\\') != std::string_view::npos ||
      file.find("..") != std::string_view::npos)
    return std::nullopt;
  for (const std::string& root : roots) {
    std::error_code error;
    // A file address needs a full path, while a root may be relative. The error_code forms make a
    // root that cannot be read count as a miss instead of throwing.
    const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(root) / kWebFolder / file, error);
    if (!error && std::filesystem::is_regular_file(path, error)) return "file://" + path.generic_string() + std::string(query);
  }
  return std::nullopt;
}

}  // namespace host
