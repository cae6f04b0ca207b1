/*
 * Checks how text gets from fonts into the glyph atlas: a glyph is rendered when quads are first
 * asked for, is shared by every size, and keeps its page and texture coordinates as pages are
 * added. One test compares the distance fields with directly rasterised outlines, and another
 * loads unusable fonts. Tests that count renders or pages build their own TextService, because
 * those numbers belong to the service's atlas and add up over its life.
 */
#include <set>

#include "support/TextFixture.h"
#include "engine/text/TextBlock.h"

using namespace engine;

namespace {

class GlyphAtlasTest : public testsupport::TextTest {
 protected:
  static std::unique_ptr<TextService> Fresh(int pageSize = GlyphAtlas::kDefaultPageSize) {
    FolderFiles files(ARROWFALL_ASSET_DIR, ".");
    return TextService::Load(files, nullptr, {}, pageSize);
  }

  // Lays the text out and asks for its quads, which is the step that makes the atlas render. The
  // quads are dropped, since callers look only at the atlas.
  static void Show(TextService& service, const char* text, float size) {
    TextStyle style;
    style.size = size;
    TextBlock block(service, style);
    block.SetText(text);
    block.Quads();
  }
};

TEST_F(GlyphAtlasTest, RendersEachGlyphOnceForEverySize) {
  auto service = Fresh();
  Show(*service, "aaa", 20);
  EXPECT_EQ(service->Atlas().RenderedCount(), 1);
  Show(*service, "a a", 90);  // another size, another block; a space has nothing to render
  EXPECT_EQ(service->Atlas().RenderedCount(), 1);
  Show(*service, "ab【", 40);
  // The "a" is already there from the first call, so only "b" and the bracket are new: 1 + 2 = 3.
  EXPECT_EQ(service->Atlas().RenderedCount(), 3);
}

// Game logic measures text (a name plate kept inside the view) long before anything draws it,
// and a headless run never draws it at all.
TEST_F(GlyphAtlasTest, MeasuringRendersNothingUntilTheQuadsAreAskedFor) {
  auto service = Fresh();
  TextStyle style;
  style.size = 20;
  TextBlock block(*service, style);
  block.SetText("Plate");
  EXPECT_GT(block.Extent().x, 0.0f);
  EXPECT_EQ(block.LineCount(), 1);
  EXPECT_EQ(service->Atlas().RenderedCount(), 0);
  EXPECT_EQ(block.Quads().size(), 5u);
  EXPECT_EQ(service->Atlas().RenderedCount(), 5);
}

TEST_F(GlyphAtlasTest, FullPageOpensAnotherAndKeepsEveryCellInPlace) {
  auto service = Fresh(128);  // a handful of cells a page
  GlyphAtlas& atlas = service->Atlas();
  FontStack& fonts = service->Fonts();
  // Held by value, so it still has the original coordinates when the glyph is looked up again
  // after the atlas has grown.
  const AtlasGlyph first = atlas.Get(fonts, fonts.Resolve(U'あ'));
  atlas.MarkUploaded(0);
  EXPECT_TRUE(atlas.Page(0).dirty.Empty());

  for (char32_t c = U'い'; atlas.PageCount() < 3; ++c) {
    // Both numbers are read before Get, which may either fill a cell on the last page or open a
    // new one. A new page has its own version, so versions are compared only when the page count
    // stayed the same.
    const uint32_t version = atlas.Page(atlas.PageCount() - 1).version;
    const int pages = atlas.PageCount();
    atlas.Get(fonts, fonts.Resolve(c));
    const AtlasPage& last = atlas.Page(atlas.PageCount() - 1);
    EXPECT_TRUE(atlas.PageCount() > pages || last.version > version) << "every new cell is a change to upload";
    EXPECT_FALSE(last.dirty.Empty());
  }
  const AtlasGlyph again = atlas.Get(fonts, fonts.Resolve(U'あ'));
  EXPECT_EQ(again.page, 0);
  EXPECT_EQ(again.uvMin, first.uvMin);
  EXPECT_EQ(again.uvMax, first.uvMax);
}

// The distance field, cut at its edge value, covers what the rasteriser covers at the same size:
// catches sign, offset and scale errors, and outlines the generator would miss (cubic curves).
TEST_F(GlyphAtlasTest, DistanceFieldEdgeMatchesTheOutline) {
  const DistanceFieldSettings settings;
  struct Case {
    uint16_t font;
    char32_t c;
  } cases[] = {{0, U'あ'}, {0, U'g'}, {0, U'@'}, {0, U'8'}, {1, U'【'}, {1, U'～'}, {1, U'ｱ'}};
  for (const Case& c : cases) {
    const Font& font = Service().Fonts().At(c.font);
    const GlyphId glyph = font.Glyph(c.c);
    const DistanceField field = MakeDistanceField(font, glyph, settings);
    const CoverageBitmap direct = font.Rasterise(glyph, settings.pixelsPerEm);
    ASSERT_GT(field.width, 0);
    int both = 0, either = 0;
    for (int y = field.top; y < field.top + field.height; ++y) {
      for (int x = field.left; x < field.left + field.width; ++x) {
        // The two bitmaps have different sizes and origins, so each glyph pixel is turned into an
        // index through its own bitmap's left and top.
        const bool inField = field.pixels[(y - field.top) * field.width + (x - field.left)] >= DistanceFieldSettings::kOnEdge;
        const int dx = x - direct.left, dy = y - direct.top;
        // The range checks come first and short-circuit, so pixels outside the direct bitmap count
        // as uncovered and are never read.
        const bool inDirect = dx >= 0 && dy >= 0 && dx < direct.width && dy < direct.height &&
                              direct.pixels[dy * direct.width + dx] >= 128;
        both += inField && inDirect;
        either += inField || inDirect;
      }
    }
    // Shared pixels over pixels covered by either: 940 of 1000 passes, 920 fails. A shifted or
    // swollen shape lowers the ratio, because it adds to the union without adding to the overlap.
    EXPECT_GT(static_cast<float>(both) / static_cast<float>(either), 0.93f) << "U+" << std::hex << static_cast<uint32_t>(c.c);
  }
}

TEST_F(GlyphAtlasTest, MissingOrBrokenFontsAreReportedAndTextStaysBlank) {
  // Gives each font a different failure: the typeface is found but holds no font data, while any
  // other path, the fallback's included, is not found at all.
  struct Files : FileSystem {
    std::optional<std::string> ReadResource(const std::string& path) override {
      if (path == kTypefacePath) return std::string("definitely not a font");
      return std::nullopt;
    }
    std::string DataDir() override { return "."; }
  } files;
  std::string problems;
  auto service = TextService::Load(files, &problems);
  EXPECT_NE(problems.find(std::string(kTypefacePath) + ": not an OpenType font"), std::string::npos) << problems;
  EXPECT_NE(problems.find(std::string(kFallbackFontPath) + ": font file missing"), std::string::npos) << problems;
  // Loading still returned a usable service, so text can be set and counted as one line even
  // though there is no glyph to draw.
  TextBlock block(*service);
  block.SetText("Still here");
  EXPECT_TRUE(block.Quads().empty());
  EXPECT_EQ(block.LineCount(), 1);
}

}  // namespace
