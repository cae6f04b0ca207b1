#pragma once
// RGBA images on the CPU and the GPU. A Texture keeps its pixels until the renderer first draws
// it, uploads them then, and frees the GL name with the texture.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/GlObject.h"

namespace engine {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel

  bool Empty() const { return width <= 0 || height <= 0; }
  glm::u8vec4 At(int x, int y) const;
};

// Decodes a PNG (or any format stb_image reads) held in memory; on failure `error` says why.
std::optional<Pixels> DecodeImage(std::string_view bytes, std::string* error = nullptr);
// Encodes rows top to bottom as a PNG file; false with `error` set when it cannot be written.
bool WritePng(const std::string& path, const Pixels& pixels, std::string* error = nullptr);

enum class TextureFilter : uint8_t { Linear, Nearest };

class Texture {
 public:
  explicit Texture(Pixels pixels, TextureFilter filter = TextureFilter::Linear);
  // A 1 x 1 white texture: what an image without a sprite draws with, so a plain quad is tinted.
  static const std::shared_ptr<Texture>& White();

  int Width() const { return width_; }
  int Height() const { return height_; }
  glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Uploads on first use; needs a current GL context.
  GLuint Bind(int unit = 0);

 private:
  int width_, height_;
  TextureFilter filter_;
  Pixels pending_;  // dropped once uploaded
  gl::TextureName name_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture, in pixels of the texture (origin top left), with an optional border for
// nine-slice drawing: the border keeps its size and the middle stretches.
struct Sprite {
  TexturePtr texture;
  glm::vec4 rect{0.0f};    // x, y, width, height; zero size means the whole texture
  glm::vec4 border{0.0f};  // left, bottom, right, top in texture pixels

  static Sprite Whole(TexturePtr texture) { return Sprite{std::move(texture)}; }
  glm::vec4 PixelRect() const;  // the rect with a zero size resolved to the whole texture
};

}  // namespace engine
