#pragma once
// A linked shader program (GLSL ES 3.00) with its uniform locations looked up once.
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/gl/GlObject.h"

namespace engine::gl {

class Program {
 public:
  // Compiles and links; a shader error is a bug of ours, so it throws with the driver's log.
  Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const { glUseProgram(program_.Get()); }
  GLint Uniform(const char* name) const;  // name: a string literal

  void Set(const char* name, float v) const { glUniform1f(Uniform(name), v); }
  void Set(const char* name, int v) const { glUniform1i(Uniform(name), v); }
  void Set(const char* name, const glm::vec3& v) const { glUniform3fv(Uniform(name), 1, &v.x); }
  void Set(const char* name, const glm::vec4& v) const { glUniform4fv(Uniform(name), 1, &v.x); }
  void Set(const char* name, const glm::mat4& m) const { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }
  void Set(const char* name, const glm::mat3& m) const { glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }

 private:
  std::string name_;
  ProgramName program_;
  // Keyed by the literal's address: callers pass string literals, so a lookup never allocates.
  mutable std::unordered_map<const char*, GLint> uniforms_;
};

}  // namespace engine::gl
