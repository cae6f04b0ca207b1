#pragma once
// Whether this is a developer build. The developer panel's tools that hand out rating and gold
// exist only there: a Debug build is one, every other build type (the game players get) is not.
// A test may switch it on to reach the tools.
namespace game {

struct DeveloperBuild {
  static bool s_on;
};

}  // namespace game
