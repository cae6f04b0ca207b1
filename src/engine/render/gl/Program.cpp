/*
 * Builds a linked program from two shader bodies and caches its uniform locations. The constructor
 * compiles both stages, links them and checks the result, throwing under the program's name when a
 * step fails. The uniform setters write to the program in use, so Use has to come before Set.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// Both toolchains take the same sources: the version line and precision go in front here.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// GL's length counts the closing null, so the returned string carries it too; with no log the
// result is a single null character.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

ShaderName Compile(std::string_view programName, GLenum stage, std::string_view body) {
  ShaderName shader(glCreateShader(stage));
  // The version line must open the source, so a body must not bring its own.
  const std::string source = std::string(kPreamble) + std::string(body);
  const char* text = source.c_str();
  glShaderSource(shader.Get(), 1, &text, nullptr);
  glCompileShader(shader.Get());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
  if (!ok)
    throw std::runtime_error(std::string(programName) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader: " + InfoLog(shader.Get(), false));
  return shader;
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) : name_(name) {
  const ShaderName vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const ShaderName fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Held by a member already, so the program is deleted even if the link check below throws.
  program_ = ProgramName(glCreateProgram());
  glAttachShader(program_.Get(), vs.Get());
  glAttachShader(program_.Get(), fs.Get());
  glLinkProgram(program_.Get());
  GLint ok = GL_FALSE;
  glGetProgramiv(program_.Get(), GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error(name_ + " program: " + InfoLog(program_.Get(), true));
}

GLint Program::Uniform(const char* name) const {
  auto it = uniforms_.find(name);
  // A name the program lacks is cached as -1, a location that glUniform calls ignore.
  if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_.Get(), name)).first;
  return it->second;
}

}  // namespace engine::gl
