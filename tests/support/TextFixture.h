#pragma once
// The game's two fonts, read from the build's assets, shared by the text tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/FolderFiles.h"
#include "engine/text/TextService.h"

namespace testsupport {

class TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::FolderFiles files(ARROWFALL_ASSET_DIR, ".");
    std::string problems;
    service_ = engine::TextService::Load(files, &problems);
    ASSERT_TRUE(problems.empty()) << problems;
    ASSERT_EQ(service_->Fonts().Count(), 2u);
  }
  static void TearDownTestSuite() { service_.reset(); }

  engine::TextService& Service() { return *service_; }

 private:
  static inline std::unique_ptr<engine::TextService> service_;
};

}  // namespace testsupport
