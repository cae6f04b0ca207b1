// The text over the fighters: plates stacked into rows where they crowd, and text kept inside
// the screen's edges, alone and as the match lays out its fighters' plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/scenes/OverheadText.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/ui/Image.h"
#include "engine/text/TextService.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CPlayerNameObjController.h"
#include "game/support/AppTest.h"

namespace {

using content::PlateSpan;

TEST(OverheadTextTest, TextCrossingAnEdgeStopsAgainstIt) {
  const content::ViewSpan span{-8.0f, 8.0f};
  struct Row {
    float x, halfWidth, placed;
  };
  // The second row spans -8.5 to -6.5, so its centre moves to -8 + 1 = -7. The last is 18 wide in
  // a view of 16 and cannot fit, so its own x of 3 is ignored.
  const Row rows[] = {
      {0.0f, 1.0f, 0.0f},    // well inside: left where it is
      {-7.5f, 1.0f, -7.0f},  // over the left edge
      {9.0f, 1.0f, 7.0f},    // beyond the right edge
      {3.0f, 9.0f, 0.0f},    // wider than the screen: in the middle
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(content::KeepWithin(span, r.x, r.halfWidth), r.placed) << r.x;
}

TEST(OverheadTextTest, CrowdedPlatesTakeTheLowestClearRowAndTheRestFade) {
  // A plate is its centre, its half width and the row it held before, -1 for none. An expected row
  // of -1 means that no row was free. Plates earlier in the list choose first.
  struct Case {
    const char* what;
    std::vector<PlateSpan> plates;
    std::vector<int> rows;
  };
  // Going down needs more room than staying apart does. At 2.4 the plates are 2.4 - 2 = 0.4 apart
  // and the second comes down; at 2.2 the 0.2 between them is over the 0.15 gap, yet it keeps row
  // 1. At 2.1 only 0.1 is left, which counts as crowding even for plates with no earlier row.
  const Case cases[] = {
      {"apart, all in the lowest row", {{-4, 1, -1}, {0, 1, -1}, {4, 1, -1}}, {0, 0, 0}},
      {"four on one spot: three rows, the last fades", {{0, 1, -1}, {0.5f, 1, -1}, {1, 1, -1}, {1.5f, 1, -1}}, {0, 1, 2, -1}},
      {"a plate goes down to a row with room to spare", {{0, 1, 0}, {2.4f, 1, 1}}, {0, 0}},
      {"but stays up while the room below is scant", {{0, 1, 0}, {2.2f, 1, 1}}, {0, 1}},
      {"a more wanted plate takes the row; the other moves up", {{0, 1, 0}, {0.5f, 1, 0}}, {0, 1}},
      {"closer than the gap counts as crowding", {{0, 1, -1}, {2.1f, 1, -1}}, {0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(content::StackPlates(c.plates, 3, 0.15f), c.rows) << c.what;
}

// Fighters crowding at the right end of a 16:9 screen, one more still out beyond it.
class NamePlateRowsTest : public testsupport::AppTest {
 protected:
  // The text service is loaded once and shared by the suite's tests; each fixture hands the scene
  // a plain pointer to it.
  static void SetUpTestSuite() {
    engine::FolderFiles files(ARROWFALL_ASSET_DIR, ".");
    text_ = engine::TextService::Load(files);
  }
  static void TearDownTestSuite() { text_.reset(); }

  NamePlateRowsTest() {
    scene.SetService<engine::Screen>(&screen);
    scene.SetService<engine::TextService>(text_.get());
    engine::Object& camera = scene.CreateObject("Camera");
    camera.SetLocalPosition({0, 0, -30});
    camera.Add<engine::Camera>();
    scene.CreateObject("Plates").Add<content::NamePlateRows>();
  }

  // Builds a fighter with its status, controller and name plate, wires the references between them
  // by hand and lists it with the manager. It returns the plate, not the fighter, since the plate
  // is what the test measures.
  engine::Object& Fighter(const char* name, float x) {
    engine::Object& o = scene.CreateObject(name);
    o.SetLocalPosition({x, -6.78f, 0});
    auto& status = o.Add<game::CCharaStatus>();
    status.Reset();
    auto& chara = o.Add<game::CCharaController>();
    engine::Object& plate = o.CreateChild("NamePlate");
    plate.SetLocalPosition({0, 2.35f, 0});
    auto& controller = plate.Add<game::CPlayerNameObjController>();
    controller.m_text = &plate.Add<engine::WorldLabel>(name, engine::TextStyle{.size = 0.42f});
    plate.Add<engine::AlphaGroup>();
    chara.m_playerNameController = &controller;
    manager.m_charaObjList.emplace_back(&chara);
    return plate;
  }

  engine::Screen screen;  // 1334 x 750: the view spans x from -8.89 to 8.89
  static inline std::unique_ptr<engine::TextService> text_;
};

TEST_F(NamePlateRowsTest, CrowdedPlatesStackInsideTheScreenAndOnesOutOfViewFade) {
  // Sprocket stands 0.29 from the right edge at 8.89, so a name wider than 0.58 has to move left
  // of its fighter to fit.
  std::vector<engine::Object*> plates = {&Fighter("Sprocket", 8.6f), &Fighter("Pinecone", 8.3f), &Fighter("Saffron", 8.0f)};
  engine::Object& beyond = Fighter("Rook", 20.0f);
  Play(1.0f);
  std::vector<float> heights;
  for (engine::Object* plate : plates) {
    // Half the width of the text as laid out, so the check below follows the real length of each
    // name.
    const float half = plate->Get<engine::WorldLabel>()->Block()->Extent().x * 0.5f;
    EXPECT_LE(plate->Position().x + half, 8.89f) << plate->Parent()->Name();
    EXPECT_NEAR(plate->Get<engine::AlphaGroup>()->alpha, 1.0f, 1e-4f) << plate->Parent()->Name();
    heights.push_back(plate->Position().y);
  }
  // Which fighter gets which row is left open: once sorted, only the spacing counts, and 0.45 is
  // more than the 0.42 text size, so names in neighbouring rows stay apart.
  std::sort(heights.begin(), heights.end());
  for (size_t i = 1; i < heights.size(); ++i) EXPECT_GT(heights[i] - heights[i - 1], 0.45f) << "one row each";
  EXPECT_FLOAT_EQ(beyond.Get<engine::AlphaGroup>()->alpha, 0.0f);
}

}  // namespace
