#pragma once
// The glyph atlas's pages on the GPU: one single-channel texture a page, brought up to date before
// a frame draws. A page that changed sends only its dirty rectangle.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/gl/GlObject.h"

namespace engine {

class GlyphAtlas;

class GlyphPages {
 public:
  // Uploads what changed in the atlas since the last call and marks it uploaded.
  void Sync(GlyphAtlas& atlas);
  // Binds a page to a texture unit; false for a page never uploaded.
  bool Bind(int page, int unit) const;

  struct Stats {
    int fullUploads = 0;     // a page's first upload
    int partialUploads = 0;  // a dirty rectangle
    size_t bytes = 0;
  };
  const Stats& Uploads() const { return stats_; }  // since this object was made

 private:
  struct Page {
    gl::TextureName texture;
    uint32_t version = 0;
  };
  std::vector<Page> pages_;
  const GlyphAtlas* atlas_ = nullptr;  // pages belong to one atlas; another starts over
  Stats stats_;
};

}  // namespace engine
