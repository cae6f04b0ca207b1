// The desktop program ends when the game asks to quit: agree to the consent, press back on the
// title, and OK on the question.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const std::string kRun = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 \"" ARROWFALL_EXE "\" ";

// Screen pixels of a 1334 x 750 window: the consent's OK, then the quit question's OK.
constexpr const char* kScript =
    "at 1.0 touch 1 down 667 530\n"
    "at 1.1 touch 1 up 667 530\n"
    "at 2.0 press Back\n"
    "at 2.1 release Back\n"
    "at 3.0 touch 1 down 812 513\n"
    "at 3.1 touch 1 up 812 513\n";

std::string RunAndRead(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

}  // namespace

TEST(DesktopQuit, OkOnTheQuitQuestionEndsTheProgramBeforeItsFrameLimit) {
  const std::string dir = testing::TempDir() + "quit-run";
  const std::string script = testing::TempDir() + "quit-script.txt";
  std::ofstream(script) << kScript;
  std::remove((dir + "/save.json").c_str());
  std::remove((dir + "/save.backup.json").c_str());
  const std::string out = RunAndRead(kRun + "--size 1334x750 --lang en --frames 600 --data-dir \"" + dir + "\" --input \"" +
                                     script + "\"");
  EXPECT_NE(out.find("the game asked to quit"), std::string::npos) << out;
}
