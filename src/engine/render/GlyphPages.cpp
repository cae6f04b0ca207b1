/*
 * Mirrors an atlas's pages in GL textures, index for index, and binds them for drawing. Sync
 * compares version numbers to find stale pages, so Bind succeeds only for pages an earlier Sync
 * has uploaded. Both need a current GL context and change its active texture unit.
 */
#include "engine/render/GlyphPages.h"

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

void UploadWhole(const AtlasPage& page) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
  // The default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The rectangle's rows are read out of the whole page: the row length says how far apart they are.
void UploadRect(const AtlasPage& page, const PixelRect& r) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, page.width);
  // In a page 100 wide, a rectangle at x0 = 5, y0 = 2 starts at byte 205.
  glTexSubImage2D(GL_TEXTURE_2D, 0, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0, GL_RED, GL_UNSIGNED_BYTE,
                  page.pixels.data() + static_cast<size_t>(r.y0) * page.width + r.x0);
  // Pixel-store state outlives the call, so a leftover row length would skew later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

void GlyphPages::Sync(GlyphAtlas& atlas) {
  if (atlas_ != &atlas) {
    pages_.clear();
    atlas_ = &atlas;
  }
  bool bound = false;
  for (int i = 0; i < atlas.PageCount(); ++i) {
    const AtlasPage& page = atlas.Page(i);
    if (i >= static_cast<int>(pages_.size())) pages_.emplace_back();
    Page& gpu = pages_[static_cast<size_t>(i)];
    if (gpu.texture && gpu.version == page.version) continue;
    if (!bound) {
      glActiveTexture(GL_TEXTURE0);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of one byte a pixel
      bound = true;
    }
    if (!gpu.texture) {
      gpu.texture = gl::MakeTexture();
      glBindTexture(GL_TEXTURE_2D, gpu.texture.Get());
      UploadWhole(page);
      ++stats_.fullUploads;
      stats_.bytes += page.pixels.size();
    } else if (!page.dirty.Empty()) {
      glBindTexture(GL_TEXTURE_2D, gpu.texture.Get());
      UploadRect(page, page.dirty);
      ++stats_.partialUploads;
      stats_.bytes += static_cast<size_t>(page.dirty.x1 - page.dirty.x0) * (page.dirty.y1 - page.dirty.y0);
    }
    // Recorded even when the dirty rectangle was empty, so an unchanged page is skipped next time.
    gpu.version = page.version;
    atlas.MarkUploaded(i);
  }
}

bool GlyphPages::Bind(int page, int unit) const {
  // A refused page, such as -1, leaves the GL state untouched.
  if (page < 0 || page >= static_cast<int>(pages_.size()) || !pages_[static_cast<size_t>(page)].texture) return false;
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, pages_[static_cast<size_t>(page)].texture.Get());
  return true;
}

}  // namespace engine
