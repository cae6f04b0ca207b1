#pragma once
// Which file of the served folder a request asks for. A target that is malformed or climbs out of the
// folder (by "..", an encoded "..", or a link pointing outside) is refused before anything is opened.
#include <filesystem>
#include <string_view>

namespace rooms::server {

enum class Lookup { Found, BadTarget, NotFound };

struct ServedFile {
  Lookup result = Lookup::NotFound;
  std::filesystem::path path;  // set when found: canonical, inside the folder
};

// `root` must be canonical. `target` is the request target, e.g. "/index.html?scene=Title".
ServedFile FindServedFile(const std::filesystem::path& root, std::string_view target);

// The Content-Type for a file by its extension; unknown ones are served as plain bytes.
std::string_view ContentTypeFor(const std::filesystem::path& file);

}  // namespace rooms::server
