#pragma once
// The pages that ship with the game (the privacy policy) live among its web files, which the
// desktop finds in its resource roots.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// "privacy.html?lang=en" as a file address in the first root that holds web/privacy.html, the
// query kept; none when no root holds it.
std::optional<std::string> ShippedPageUrl(const std::vector<std::string>& roots, std::string_view page);

}  // namespace host
