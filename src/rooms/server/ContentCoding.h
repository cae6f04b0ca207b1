#pragma once
// Which content codings a client takes, read from its Accept-Encoding header. The site is stored
// precompressed beside each file ("arrowfall.wasm.br", "arrowfall.wasm.gz"), so negotiating is
// choosing among the copies that exist; nothing is compressed while serving.
#include <array>
#include <string_view>

namespace rooms::server {

struct StoredCoding {
  std::string_view name;    // as it appears in Accept-Encoding and Content-Encoding
  std::string_view suffix;  // the precompressed copy's name is the file's name and this
};

// Best first: brotli packs the game's code and data a tenth tighter than gzip.
inline constexpr std::array<StoredCoding, 2> kStoredCodings{{{"br", ".br"}, {"gzip", ".gz"}}};

// True when the header accepts `coding`: named with a quality above zero, or covered by "*" and
// not named with "q=0". Names and parameters are matched without regard to case.
bool AcceptsCoding(std::string_view acceptEncoding, std::string_view coding);

}  // namespace rooms::server
