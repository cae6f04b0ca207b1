// Writes docs/protocol.md, or with --dict the fuzzers' dictionary, from the protocol's tables:
// to the file named last, or to standard output.
#include <cstdio>
#include <fstream>
#include <string_view>

#include "rooms/protocol/Document.h"

int main(int argc, char** argv) {
  bool dictionary = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--dict") dictionary = true;
    else path = argv[i];
  }
  const std::string text = dictionary ? rooms::protocol::FuzzDictionary() : rooms::protocol::ProtocolMarkdown();
  if (!path) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  std::ofstream(path, std::ios::binary) << text;
  return 0;
}
