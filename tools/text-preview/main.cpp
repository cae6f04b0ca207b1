// arrowfall-text-preview [out.png] [atlas.png]: sample labels of every kind, drawn from the atlas.
// Wrapping in both languages, fallback glyphs, an outlined label over sky, a label shrunk to fit
// its button and a counter, each over a faint frame of its box.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <string>

#include "engine/host/FolderFiles.h"
#include "engine/text/TextRaster.h"
#include "engine/text/TextService.h"

using namespace engine;

namespace {

// The boxes and centres below are laid out by hand for this size; changing it means moving them
// too.
constexpr int kWidth = 1000, kHeight = 820;
const glm::vec4 kInk{0.169f, 0.137f, 0.251f, 1};
const glm::vec4 kParchment{1.0f, 0.965f, 0.89f, 1};
const glm::vec4 kSkyTop{0.31f, 0.698f, 0.961f, 1};
const glm::vec4 kOrange{1.0f, 0.624f, 0.11f, 1};
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kFrame{0.8f, 0.75f, 0.7f, 1};

// The centre is the middle of the style's box, so the frame and the label share one position.
struct Sample {
  const char* name;
  const char* text;
  glm::vec2 centre;  // image pixels
  TextStyle style;
};

// Four strips one pixel thick, all inside the box. A 440 by 250 box centred at (250, 150) runs
// from (30, 25) to (470, 275).
void Frame(RgbaImage& image, glm::vec2 centre, glm::vec2 box) {
  const glm::vec2 a = centre - box * 0.5f, b = centre + box * 0.5f;
  image.FillRect(a, {b.x, a.y + 1}, kFrame);
  image.FillRect({a.x, b.y - 1}, b, kFrame);
  image.FillRect(a, {a.x + 1, b.y}, kFrame);
  image.FillRect({b.x - 1, a.y}, b, kFrame);
}

// Sets only what the samples have in common; wrapping, smallest size and outline keep TextStyle's
// defaults until a caller changes them.
TextStyle Style(float size, glm::vec2 box, glm::vec4 colour, HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
  TextStyle s;
  s.size = size;
  s.box = box;
  s.colour = colour;
  s.hAlign = h;
  s.vAlign = v;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "text-preview.png";
  FolderFiles files(ARROWFALL_ASSET_DIR, ".");
  std::string problems;
  auto text = TextService::Load(files, &problems);
  // Problems while loading are reported but do not end the run.
  if (!problems.empty()) std::fprintf(stderr, "%s\n", problems.c_str());

  RgbaImage image(kWidth, kHeight, kParchment);
  // The sky band is centred on y 535, where the outlined sample sits; its box, 480 to 590, stays
  // inside the band.
  image.FillRect({0, 470}, {kWidth, 600}, kSkyTop);
  // The button's face: 280 by 90 around (200, 685), leaving 10 pixels at the sides and 7 above and
  // below the 260 by 76 text box.
  image.FillRect({60, 640}, {340, 730}, kOrange);

  TextStyle outlined = Style(64, {900, 110}, kWhite, HAlign::Centre, VAlign::Middle);
  outlined.outlineWidth = 6;
  TextStyle button = Style(40, {260, 76}, kWhite, HAlign::Centre, VAlign::Middle);
  // With wrapping off, a label too wide for the box has to shrink, from 40 down to 14 at the
  // least.
  button.minSize = 14;
  button.wrap = false;
  button.outlineWidth = 3;

  // The first text has a word too long to pass unbroken at a space, a line break of its own, and
  // letters that hang below the line. The two wrapped samples sit side by side, 30 to 470 and 520
  // to 960 across.
  const Sample samples[] = {
      {"English, wrapped", "Shoot over the stream, then raise your shield when the arrows fall. Extraordinarilylongwordsbreakanywhere.\n"
       "Kept line break. Typography: AVAWAY Ty gjpq",
       {250, 150}, Style(28, {440, 250}, kInk)},
      {"Japanese, wrapped", "矢を放って、落ちてくる矢は盾で防ごう！「ゲーム」のルールはかんたん。ちょっとだけ練習しよう。\nキャラクターを選んでね",
       {740, 150}, Style(30, {440, 250}, kInk)},
      {"fallback glyphs", "ガチャ【限定】10回～→ ｱﾛｰﾚｲﾝ Agy", {500, 365}, Style(46, {900, 70}, kInk, HAlign::Centre, VAlign::Middle)},
      {"outlined over sky", "ROUND 3 ラウンド開始！", {500, 535}, outlined},
      {"shrunk to its button", "Watch a video for gold", {200, 685}, button},
      {"counter", "1234567890", {680, 685}, Style(56, {500, 90}, kInk, HAlign::Right, VAlign::Bottom)},
  };

  for (const Sample& s : samples) {
    TextBlock block(*text, s.style);
    block.SetText(s.text);
    // The frame goes first so that the glyphs lie over it.
    Frame(image, s.centre, s.style.box);
    DrawText(image, text->Atlas(), block, {s.centre, 1, kInk});
    // The size printed is the one after fitting, so a shrunk label shows less than its style asked
    // for.
    std::printf("%-22s size %.1f, %d lines%s\n", s.name, block.FittedSize(), block.LineCount(),
                block.Overflows() ? " (overflows)" : "");
  }

  // Four bytes a pixel with no padding between rows, hence a stride of kWidth * 4. The writer
  // returns 0 on failure, which becomes exit code 1.
  if (!stbi_write_png(out.c_str(), kWidth, kHeight, 4, image.pixels.data(), kWidth * 4)) {
    std::fprintf(stderr, "could not write %s\n", out.c_str());
    return 1;
  }
  // Only the first page is written, even if the last line reports more. It has one byte a pixel,
  // so the picture is grey and the stride equals the width.
  if (argc > 2 && text->Atlas().PageCount() > 0) {
    const AtlasPage& page = text->Atlas().Page(0);
    stbi_write_png(argv[2], page.width, page.height, 1, page.pixels.data(), page.width);
  }
  std::printf("wrote %s: %d glyphs in %d atlas pages\n", out.c_str(), text->Atlas().RenderedCount(), text->Atlas().PageCount());
  return 0;
}
