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

// What is sent for a found file: its best precompressed copy the client accepts, or the file itself.
struct StoredCopy {
  std::filesystem::path path;  // canonical, inside the folder
  std::string_view coding;     // the Content-Encoding, empty for the file itself
};
// A copy is taken only when it passes the same checks as the file: a link out of the folder is not
// followed for a copy either.
StoredCopy ChooseStoredCopy(const std::filesystem::path& root, const std::filesystem::path& file,
                            std::string_view acceptEncoding);

// The Content-Type for a file by its extension; unknown ones are served as plain bytes.
std::string_view ContentTypeFor(const std::filesystem::path& file);

}  // namespace rooms::server
