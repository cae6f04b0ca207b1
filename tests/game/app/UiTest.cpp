/*
 * Tests the small UI helpers: fitting a canvas to the screen, localised labels, a counting number,
 * loading a picture and the shared loading mark. A test builds the objects it needs in the
 * fixture's scene; helpers written as routines are started on the manager and carried on by
 * running frames. The language, the text table and the loading count are static, so the order of
 * calls inside a test decides what the next one sees.
 */
#include <string>
#include <vector>

#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/resource/Resources.h"
#include "game/app/GameUtilityCount.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilityTexture.h"
#include "game/app/decor/CLoadingMark.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/app/ui/CLocalization.h"
#include "game/data/CSaveData.h"
#include "game/support/AppTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;

namespace {

class UiTest : public testsupport::AppTest {
 protected:
  // The size is set and the screen registered before the component is added, so whatever it reads
  // on creation is this case's size. Each call makes another canvas, and the earlier ones stay in
  // the scene.
  CCanvasMatchSwitch& SwitchOn(glm::ivec2 screenSize) {
    screen.size = screenSize;
    scene.SetService(&screen);
    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    return canvas.Add<CCanvasMatchSwitch>();
  }
  engine::Screen screen;
};

TEST_F(UiTest, TheCanvasFitsTheHeightOnlyOnScreensWiderThanTheLayout) {
  struct Case {
    glm::ivec2 screen;
    float match, rate, reverse;
  };
  // The layout is 1334 x 750, a ratio of about 1.779. 1024 x 768 has 1.333, so its rate is about
  // 0.75; 2436 x 1125 has 2.165, so its reverse rate is about 1.217. On either screen the other of
  // the two values stays at 1.
  const Case cases[] = {
      {{1334, 750}, 0.0f, 1.0f, 1.0f},            // exactly the layout: fits the width
      {{1024, 768}, 0.0f, (1024.0f / 768.0f) / (1334.0f / 750.0f), 1.0f},  // taller: below 1
      {{2436, 1125}, 1.0f, 1.0f, (2436.0f / 1125.0f) / (1334.0f / 750.0f)},  // wider: fits the height
  };
  for (const Case& c : cases) {
    const CCanvasMatchSwitch& fit = SwitchOn(c.screen);
    EXPECT_EQ(fit.GetMatchWidthOrHeight(), c.match) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(fit.GetScreenRate(), c.rate) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(fit.GetScreenRateReverse(), c.reverse) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(fit.GetCanvasScalerX(), 1334.0f);
  }
  EXPECT_LT(SwitchOn({1024, 768}).GetScreenRate(), 1.0f);
}

TEST_F(UiTest, LocalisationPicksTheLanguagesTextAndSize) {
  engine::Object& o = scene.CreateObject("Text");
  auto& label = o.Add<engine::Label>("scene text");
  // Switched off while the component is added, so its text id is set before it first becomes
  // active.
  o.SetActive(false);
  auto& local = o.Add<CLocalization>();
  local.m_textId = 1;
  o.SetActive(true);
  EXPECT_EQ(label.Text(), "scene text") << "before the table exists the scene's text stays";

  CSaveData::s_textTable.LoadInner("h#1,0,やあ,Hi#", true);
  CSaveData::s_settedLang = 1;
  // Language 1 is the second entry, in the table row's texts as in these sizes, hence "Hi" and 44.
  local.m_fontSize = {30, 44};
  local.Localize();
  EXPECT_EQ(label.Text(), "Hi");
  EXPECT_EQ(label.Style().size, 44.0f);

  // The bytes C2 A5 are the yen sign in UTF-8, and the escape ends before n, which is no hex
  // digit. The array goes before the text id, which is still 1 and would give "Hi".
  local.m_localizeStrArr = {"一\xC2\xA5nニ", "one\xC2\xA5ntwo"};
  local.Localize();
  EXPECT_EQ(label.Text(), "one\ntwo") << "entry of the language, yen-n a line break";
  local.m_localizeStrArr = {"only"};
  local.Localize();
  EXPECT_EQ(label.Text(), "only") << "past its end: entry 0";
  local.m_localizeStrArr.clear();
  local.m_textId = -1;
  local.Localize();
  EXPECT_EQ(label.Text(), "only") << "an empty text keeps what the label shows";
}

// Four steps of 0.05 s: the last step's value gives way to the end in the same moment, so the
// end follows the third value by one step, as each value follows the one before.
TEST_F(UiTest, CountUpShowsWholeStepsThenTheEndAfterTheLastStep) {
  engine::Object& o = scene.CreateObject("Number");
  auto& label = o.Add<engine::Label>();
  std::vector<std::string> shown;
  std::vector<int> frames;
  // Goes from 100 down to 0 in steps of 25; the 25 itself gives way to 0 before a frame can show
  // it.
  manager.StartRoutine(GameUtility::CountUpNumTextCol(100, 0, &label, 4, 0.0f));
  for (int frame = 0; frame < Frames(0.5f); ++frame) {
    scene.RunFrame();
    // Notes only changes, each with the frame in which it appears.
    if (shown.empty() || shown.back() != label.Text()) {
      shown.push_back(label.Text());
      frames.push_back(frame);
    }
  }
  ASSERT_EQ(shown, (std::vector<std::string>{"", "100", "75", "50", "0"}));
  // Starts at 2, because entry 0 is the empty label and the wait before "100" is not a step
  // between two values.
  for (size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], Frames(0.05f)) << shown[i];
}

TEST_F(UiTest, AMissingPictureIsLoggedAndLeavesTheImage) {
  testsupport::TempDir folder;
  engine::FolderFiles files(folder.Path().string(), folder.Path().string());
  engine::Resources resources(files);
  scene.SetService(&resources);
  engine::Image& image = scene.CreateObject("Picture").Add<engine::Image>();
  const auto before = image.sprite.texture;
  // Begins before the routine does, so a message logged at once is caught too.
  testsupport::LogCapture logged;
  manager.StartRoutine(GameUtility::LoadTextureAndSetCol(&image, "Texture/none"));
  Play(0.1f);
  EXPECT_TRUE(logged.Saw("Texture/none"));
  EXPECT_EQ(image.sprite.texture, before);
}

TEST_F(UiTest, TheLoadingMarkStaysWhileAnyCallerWantsIt) {
  engine::Object& mark = scene.CreateObject("Mark");
  // The show and hide calls are given no mark; the one they switch is set here.
  manager.m_loadingMarkLayer = &mark.Add<CLoadingMark>();
  mark.SetActive(false);
  GameUtility::ShowLoadingMark();
  GameUtility::ShowLoadingMark();
  // Two shows and one hide leave a count of 1, so the mark stays.
  GameUtility::HideLoadingMark();
  EXPECT_TRUE(mark.ActiveSelf());
  GameUtility::HideLoadingMark();
  EXPECT_FALSE(mark.ActiveSelf());
  GameUtility::HideLoadingMark();
  EXPECT_EQ(GameUtility::s_loadingViewNum, 0) << "never below 0";
  GameUtility::ShowLoadingMark();
  GameUtility::ShowLoadingMark();
  GameUtility::HideLoadingMark(true);
  EXPECT_FALSE(mark.ActiveSelf()) << "force hides it whatever the count";
}

}  // namespace
