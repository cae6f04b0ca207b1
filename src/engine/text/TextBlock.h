#pragma once
// A laid-out label: text, size, colour and alignment in a box, broken into lines and turned into
// glyph quads for the renderer.
//
// Units are the caller's: canvas pixels for the UI, world units for text in the scene. Only `size`
// (the em) and the box carry them; nothing is snapped to pixels. The box is centred on the origin,
// y up.
//
// Changing text relays out on the next Quads() (or Update()) call. Once the buffers have grown to
// fit, a relayout allocates nothing, so counters and timers can change every frame. Glyphs go
// into the atlas only once Quads() asks for them: measuring alone renders none.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontStack.h"

namespace engine {

class TextService;

enum class HAlign : uint8_t { Left, Centre, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

// Dark lines where the content names no colour of its own (see RenderInk).
inline constexpr glm::vec4 kNeutralInk{0.1f, 0.1f, 0.1f, 1.0f};

struct TextStyle {
  float size = 32;                     // the em
  glm::vec4 colour{1, 1, 1, 1};
  HAlign hAlign = HAlign::Centre;
  VAlign vAlign = VAlign::Middle;
  glm::vec2 box{0, 0};                 // width 0: no wrapping; height 0: no limit
  bool wrap = true;                    // break lines at the box width
  float minSize = 0;                   // above 0: shrink down to this until the text fits the box
  float lineSpacing = 1.0f;            // times the font's line advance
  float outlineWidth = 0;              // in the same units as size; 0 for none; at most
                                       // GlyphAtlas::MaxOutlineEm() times the size
  std::optional<glm::vec4> outlineColour;  // none: the ink of whoever draws it (RenderInk)
  int font = 0;                        // which of the TextService's font stacks; 0 the default

  bool operator==(const TextStyle&) const = default;
};

struct GlyphQuad {
  glm::vec2 min{0}, max{0};      // bottom-left and top-right, y up
  glm::vec2 uvMin{0}, uvMax{0};  // uv of the top-left and bottom-right corners
  glm::vec4 colour{1};
  int page = 0;
};

class TextBlock {
 public:
  explicit TextBlock(TextService& service, TextStyle style = {});

  void SetText(std::string_view utf8);
  void SetNumber(long long value);
  void SetStyle(const TextStyle& style);
  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }

  // Lays out again if anything changed since the last call.
  void Update();

  // Results (each calls Update first).
  std::span<const GlyphQuad> Quads();
  float FittedSize();       // the em after shrinking; style.size when no shrinking was needed
  int LineCount();
  glm::vec2 Extent();       // width of the widest line and height of the line stack
  bool Overflows();         // wider or taller than the box, even at minSize
  float OutlineEm();        // the outline width to draw, in em of the fitted size
  uint32_t Version() const { return version_; }  // bumps on every relayout

  // The lines as [begin, end) ranges of characters, for tests and tools.
  struct Line {
    uint32_t begin = 0, end = 0;
    float width = 0;  // em, trailing spaces excluded
    bool forced = false;  // broken inside a word that did not fit
  };
  std::span<const Line> Lines();
  std::u32string_view Characters() {
    Update();
    return codepoints_;
  }

 private:
  struct Shaped {
    FontGlyph glyph;
    float kern = 0;     // em, applied before this glyph
    float advance = 0;  // em
  };

  void Decode();
  void Shape();
  void BreakLines(float maxWidthEm);
  bool Fits(float size, bool wordsWhole) const;
  float ChooseSize();
  void Measure(float size);  // the fitted size and the extent
  void PlaceGlyphs();        // the quads, at the fitted size

  TextService& service_;
  TextStyle style_;
  std::string text_;
  bool dirty_ = true;
  uint32_t version_ = 0;

  // Working buffers, kept between layouts so that they stop allocating.
  std::u32string codepoints_;
  std::vector<Shaped> shaped_;
  std::vector<Line> lines_;
  std::vector<GlyphQuad> quads_;
  bool quadsStale_ = true;  // laid out again since the quads were placed
  float fittedSize_ = 0;
  glm::vec2 extent_{0};
  bool overflows_ = false;
};

}  // namespace engine
