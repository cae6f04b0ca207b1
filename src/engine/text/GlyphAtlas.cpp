/*
 * Turns glyphs into distance-field cells on demand and packs them into pages. Get looks in the
 * cache and calls Render on a miss; Render makes the field, then has Place copy it into the last
 * page, opening a new one if it doesn't fit. pages_ and packers_ grow together, so one index
 * serves both.
 */
#include "engine/text/GlyphAtlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

constexpr int kGutter = 1;  // blank pixels between cells, so that filtering never reads a neighbour

// Font id in the high half, glyph in the low: font 2, glyph 5 gives 0x0000000200000005.
uint64_t Key(const Font& font, GlyphId glyph) { return (uint64_t{font.Id()} << 32) | static_cast<uint32_t>(glyph); }

}  // namespace

void PixelRect::Include(const PixelRect& other) {
  if (other.Empty()) return;
  // Without this, the zero corner of an empty rectangle would stretch the union to the page's
  // origin.
  if (Empty()) {
    *this = other;
    return;
  }
  x0 = std::min(x0, other.x0);
  y0 = std::min(y0, other.y0);
  x1 = std::max(x1, other.x1);
  y1 = std::max(y1, other.y1);
}

// Skyline packing of one page; stb keeps pointers into the nodes, so the packer never moves.
struct GlyphAtlas::Packer {
  // One node per pixel of width lets stb pack at full width resolution.
  explicit Packer(int size) : nodes(static_cast<size_t>(size)) {
    stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
  }
  stbrp_context context;
  std::vector<stbrp_node> nodes;
};

GlyphAtlas::GlyphAtlas(DistanceFieldSettings settings, int pageSize) : settings_(settings), pageSize_(pageSize) {}

GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::Get(const FontStack& fonts, FontGlyph glyph) {
  static const AtlasGlyph kNothing;
  if (glyph.font >= fonts.Count()) return kNothing;
  const Font& font = fonts.At(glyph.font);
  const uint64_t key = Key(font, glyph.glyph);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Blank results are cached as well. References into an unordered_map survive rehashing, so those
  // handed out earlier stay valid.
  return glyphs_.emplace(key, Render(font, glyph.glyph)).first->second;
}

AtlasGlyph GlyphAtlas::Render(const Font& font, GlyphId glyph) {
  AtlasGlyph out;
  const DistanceField field = MakeDistanceField(font, glyph, settings_);
  if (field.width == 0) return out;
  ++rendered_;

  const float emPerPixel = 1.0f / settings_.pixelsPerEm;
  // The field's y runs down and the plane's runs up, so the bottom edge becomes the minimum: top
  // -40 and height 52 at 48 pixels per em give y from -0.25 to about 0.83.
  out.planeMin = {static_cast<float>(field.left) * emPerPixel, -static_cast<float>(field.top + field.height) * emPerPixel};
  out.planeMax = {static_cast<float>(field.left + field.width) * emPerPixel, -static_cast<float>(field.top) * emPerPixel};
  if (!pages_.empty() && Place(field, PageCount() - 1, out)) return out;
  OpenPage();
  // Failing on a fresh page means no page could hold the cell.
  if (!Place(field, PageCount() - 1, out)) {
    std::fprintf(stderr, "text: glyph %d of %s is larger than an atlas page; drawn as blank\n", glyph, font.Name().c_str());
    out.page = -1;
  }
  return out;
}

bool GlyphAtlas::Place(const DistanceField& field, int pageIndex, AtlasGlyph& out) {
  stbrp_rect rect{};
  // The gutter is reserved on the right and bottom only, and stays out of the copy, the dirty
  // rectangle and the UVs.
  rect.w = field.width + kGutter;
  rect.h = field.height + kGutter;
  if (!stbrp_pack_rects(&packers_[pageIndex]->context, &rect, 1) || !rect.was_packed) return false;

  AtlasPage& page = pages_[pageIndex];
  for (int y = 0; y < field.height; ++y)
    std::copy_n(field.pixels.data() + static_cast<size_t>(y) * field.width, field.width,
                page.pixels.data() + static_cast<size_t>(rect.y + y) * page.width + rect.x);
  page.dirty.Include({rect.x, rect.y, rect.x + field.width, rect.y + field.height});
  ++page.version;

  const float inv = 1.0f / static_cast<float>(pageSize_);
  out.page = pageIndex;
  out.uvMin = {static_cast<float>(rect.x) * inv, static_cast<float>(rect.y) * inv};
  out.uvMax = {static_cast<float>(rect.x + field.width) * inv, static_cast<float>(rect.y + field.height) * inv};
  return true;
}

void GlyphAtlas::OpenPage() {
  AtlasPage page;
  page.width = page.height = pageSize_;
  page.pixels.assign(static_cast<size_t>(pageSize_) * pageSize_, 0);
  pages_.push_back(std::move(page));
  packers_.push_back(std::make_unique<Packer>(pageSize_));
}

}  // namespace engine
