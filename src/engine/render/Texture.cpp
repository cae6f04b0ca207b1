/*
 * Decodes images to RGBA pixels, writes them as PNG files and turns them into GL textures. Pixels
 * from DecodeImage() can be moved into a Texture, which holds them until the first Bind()
 * premultiplies, uploads and drops them; later calls only bind the GL name.
 */
#include "engine/render/Texture.h"

// Our own copies of the decoders, kept private to this file so that no other user of stb in the
// program can clash with them.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

#include <cstring>

namespace engine {

glm::u8vec4 Pixels::At(int x, int y) const {
  // Widened to size_t before multiplying, so a large image cannot overflow int. With width 10,
  // pixel (3, 2) is number 23 and starts at byte 92; x and y must lie inside the image.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::optional<Pixels> DecodeImage(std::string_view bytes, std::string* error) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = std::string("image not decoded: ") + stbi_failure_reason();
    return std::nullopt;
  }
  // Four channels were requested, so the buffer holds w * h * 4 bytes whatever count the source
  // had, which is what `channels` receives.
  Pixels p{w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
  stbi_image_free(data);
  return p;
}

bool WritePng(const std::string& path, const Pixels& pixels, std::string* error) {
  if (pixels.Empty()) {
    if (error) *error = "no pixels to write";
    return false;
  }
  // stb keeps this flag between calls; zero writes the first row at the top, as Pixels stores it.
  stbi_flip_vertically_on_write(0);
  if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

// The size is copied out because Bind() empties pending_, while Size() must keep answering.
Texture::Texture(Pixels pixels, TextureFilter filter)
    : width_(pixels.width), height_(pixels.height), filter_(filter), pending_(std::move(pixels)) {}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = std::make_shared<Texture>(Pixels{1, 1, {255, 255, 255, 255}}, TextureFilter::Nearest);
  return white;
}

GLuint Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  // The colours are premultiplied in place, and + 127 rounds to nearest: 200 at alpha 128 gives
  // 25727 / 255 = 100.
  if (!name_ && !pending_.Empty()) {
    name_ = gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, name_.Get());
    // Premultiplied on upload, so filtering never bleeds the colour of transparent texels.
    for (size_t i = 0; i + 3 < pending_.rgba.size(); i += 4)
      for (size_t c = 0; c < 3; ++c) pending_.rgba[i + c] = static_cast<uint8_t>((pending_.rgba[i + c] * pending_.rgba[i + 3] + 127) / 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pending_.rgba.data());
    const GLint f = filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, which would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Frees the CPU copy and makes Empty() true, so later calls skip the upload.
    pending_ = Pixels{};
    return name_.Get();
  }
  glBindTexture(GL_TEXTURE_2D, name_.Get());
  return name_.Get();
}

glm::vec4 Sprite::PixelRect() const {
  // Both sides must be positive; otherwise x and y are dropped too, so {8, 8, 0, 16} gives the
  // whole texture.
  if (rect.z > 0 && rect.w > 0) return rect;
  return texture ? glm::vec4(0, 0, texture->Size()) : glm::vec4(0, 0, 1, 1);
}

}  // namespace engine
