#pragma once
// The glyph atlas: distance-field cells of every glyph shown so far, packed into single-channel
// pages. Cells are keyed by the font itself (Font::Id), so every font stack shares one atlas. A glyph is rendered once, at one size, and serves every size after that. A full page is
// never repacked (cells keep their place, so laid-out text stays valid); a new page is opened.
//
// For the renderer: upload each page whose version changed (its dirty rectangle is enough), then
// call MarkUploaded. Decode a sample s in [0, 1] as a signed distance in em,
//   distanceEm = (s - OnEdge()) * EmPerSample()     (inside positive),
// and shade a block in two passes, all outlines first, then all fills, so that an outline never
// covers a neighbouring glyph's fill:
//   px = distanceEm * pixelsPerEm on screen
//   outlineAlpha = clamp(px + outlineWidthPx + 0.5, 0, 1),  fillAlpha = clamp(px + 0.5, 0, 1)
// The widest outline is the cell padding: DistanceFieldSettings::padding / pixelsPerEm em.
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/DistanceField.h"
#include "engine/text/FontStack.h"

namespace engine {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  void Include(const PixelRect& other);
};

struct AtlasPage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row-major, top row first, one byte a pixel
  PixelRect dirty;              // changed since the last upload
  uint32_t version = 0;         // bumps on every change
};

struct AtlasGlyph {
  int page = -1;                    // -1: nothing to draw (a space)
  glm::vec2 uvMin{0}, uvMax{0};     // top-left and bottom-right of the cell, v down the page
  glm::vec2 planeMin{0}, planeMax{0};  // the cell in em from the pen on the baseline, y up
};

class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 1024;  // within every WebGL 2 device's texture limit

  explicit GlyphAtlas(DistanceFieldSettings settings = {}, int pageSize = kDefaultPageSize);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The cell of a glyph resolved in `fonts`, rendered on first use. The reference stays valid for
  // the atlas's lifetime.
  const AtlasGlyph& Get(const FontStack& fonts, FontGlyph glyph);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const { return pages_[index]; }
  void MarkUploaded(int page) { pages_[page].dirty = {}; }

  const DistanceFieldSettings& Settings() const { return settings_; }
  float OnEdge() const { return DistanceFieldSettings::kOnEdge / 255.0f; }
  float EmPerSample() const { return 255.0f / (settings_.ValuePerPixel() * settings_.pixelsPerEm); }
  float MaxOutlineEm() const { return static_cast<float>(settings_.padding) / settings_.pixelsPerEm; }

  int RenderedCount() const { return rendered_; }  // distance fields made so far

 private:
  struct Packer;

  AtlasGlyph Render(const Font& font, GlyphId glyph);
  bool Place(const DistanceField& field, int page, AtlasGlyph& out);
  void OpenPage();

  DistanceFieldSettings settings_;
  int pageSize_;
  std::vector<AtlasPage> pages_;
  std::vector<std::unique_ptr<Packer>> packers_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  int rendered_ = 0;
};

}  // namespace engine
