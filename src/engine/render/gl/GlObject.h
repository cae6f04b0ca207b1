/*
 * Ties the life of a GL name to a move-only C++ value through one template, whose parameter picks
 * the delete call. The Make functions generate a name and wrap it at once, so it has an owner from
 * the start. Reset and the destructor call GL, so the context that made the name must still be
 * current then.
 */
#pragma once
// RAII names for GL objects: each owns one name and deletes it with the context's current
// function. Moving hands the name over; a default-made one owns nothing.
#include <utility>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

// Zero means owning nothing, as GL never generates it; copying is deleted so that two owners
// cannot delete one name.
template <void (*Delete)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint name) : name_(name) {}
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    // Without this test a self-move would delete the name it should keep.
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() { Reset(); }

  GLuint Get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }
  void Reset() {
    if (name_) Delete(name_);
    name_ = 0;
  }

 private:
  GLuint name_ = 0;
};

namespace detail {
inline void DeleteBuffer(GLuint n) { glDeleteBuffers(1, &n); }
inline void DeleteVertexArray(GLuint n) { glDeleteVertexArrays(1, &n); }
inline void DeleteTexture(GLuint n) { glDeleteTextures(1, &n); }
inline void DeleteProgram(GLuint n) { glDeleteProgram(n); }
inline void DeleteShader(GLuint n) { glDeleteShader(n); }
}  // namespace detail

using Buffer = Name<detail::DeleteBuffer>;
using VertexArray = Name<detail::DeleteVertexArray>;
using TextureName = Name<detail::DeleteTexture>;
using ProgramName = Name<detail::DeleteProgram>;
using ShaderName = Name<detail::DeleteShader>;

inline Buffer MakeBuffer() {
  GLuint n = 0;
  glGenBuffers(1, &n);
  return Buffer(n);
}
inline VertexArray MakeVertexArray() {
  GLuint n = 0;
  glGenVertexArrays(1, &n);
  return VertexArray(n);
}
inline TextureName MakeTexture() {
  GLuint n = 0;
  glGenTextures(1, &n);
  return TextureName(n);
}

}  // namespace engine::gl
