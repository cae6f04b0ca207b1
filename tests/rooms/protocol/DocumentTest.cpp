// docs/protocol.md is made from the tables; this fails when the page falls behind them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rooms/protocol/Document.h"

TEST(Document, ProtocolPageMatchesTheTables) {
  std::ifstream file(ARROWFALL_SOURCE_DIR "/docs/protocol.md");
  std::stringstream page;
  page << file.rdbuf();
  EXPECT_TRUE(page.str() == rooms::protocol::ProtocolMarkdown())
      << "docs/protocol.md is stale: build arrowfall-protocol-doc and write its output there";
}

TEST(Document, FuzzDictionaryNamesEveryCall) {
  const std::string dictionary = rooms::protocol::FuzzDictionary();
  EXPECT_NE(dictionary.find("\"\\x12ReceiveStartAttack\""), std::string::npos);
  EXPECT_NE(dictionary.find("kind_CallRelay="), std::string::npos);
}
