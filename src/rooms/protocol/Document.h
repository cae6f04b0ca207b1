// Texts made from the tables: the protocol's reference page and the fuzzer's dictionary.
#pragma once

#include <string>

namespace rooms::protocol {

std::string ProtocolMarkdown();   // docs/protocol.md
std::string FuzzDictionary();     // libFuzzer's -dict= format

}  // namespace rooms::protocol
