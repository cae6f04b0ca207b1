/*
 * Draws the whole picture from one unit square, which the vertex shader stretches to a rectangle
 * given in buffer pixels. The constructor builds the program and the square, and Draw sets the
 * shared state once and then calls Fill for each rectangle, from back to front, so later ones
 * cover earlier ones. Creating, drawing and destroying all need the same GL context to be current.
 */
#include "host/web/ProofDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace host::web {
namespace {

// Pixels count down from the top while clip space counts up, hence the flipped y: in a buffer 750
// high, y 0 maps to 1, 375 to 0 and 750 to -1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
uniform vec4 rect;     // x, y, width, height in buffer pixels from the top left
uniform vec2 buffer;   // buffer size in pixels
void main() {
  vec2 pixel = rect.xy + corner * rect.zw;
  gl_Position = vec4(pixel.x / buffer.x * 2.0 - 1.0, 1.0 - pixel.y / buffer.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec3 colour;
out vec4 fragColour;
void main() { fragColour = vec4(colour, 1.0); }
)";

// The layout's reference height: sizes below are in its pixels and scale with the canvas.
constexpr float kReferenceHeight = 750.0f;
constexpr float kStreamHalfWidth = 56.0f;  // 0.75 units at 75 pixels a unit
constexpr float kMarkerSize = 90.0f;
constexpr float kFingerSize = 110.0f;
constexpr float kSwingSeconds = 2.0f;  // one full swing of the marker

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    engine::log::Error(std::string("proof drawer: shader does not compile: ") + info);
  }
  return shader;
}

}  // namespace

ProofDrawer::ProofDrawer() {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL only marks an attached shader for deletion, so both live on until the program itself is
  // deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  rectUniform_ = glGetUniformLocation(program_, "rect");
  colourUniform_ = glGetUniformLocation(program_, "colour");
  bufferUniform_ = glGetUniformLocation(program_, "buffer");

  // Corners in triangle strip order: the first three make one half of the square, the last three
  // the other.
  static constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this call, so Draw has to bind only the vertex
  // array.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

ProofDrawer::~ProofDrawer() {
  glDeleteBuffers(1, &corners_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

// Needs the program in use, the vertex array bound and the buffer size already set, as Draw does
// first.
void ProofDrawer::Fill(Rect rect, float r, float g, float b) {
  glUniform4f(rectUniform_, rect.x, rect.y, rect.width, rect.height);
  glUniform3f(colourUniform_, r, g, b);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void ProofDrawer::Draw(engine::Scene& scene) {
  using engine::Key;
  const engine::Input& input = scene.GetInput();
  const float width = static_cast<float>(buffer_.width), height = static_cast<float>(buffer_.height);
  // A buffer 1500 high gives a scale of 2, so the stream is 224 pixels wide; sizes follow the
  // height alone.
  const float scale = height / kReferenceHeight;
  const float centre = width / 2;

  glViewport(0, 0, buffer_.width, buffer_.height);
  glClearColor(0.05f, 0.06f, 0.10f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // Uniform calls act on the program in use, so this comes before the buffer size and every Fill.
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glUniform2f(bufferUniform_, width, height);

  const bool left = input.KeyHeld(Key::Left) || input.KeyHeld(Key::A);
  const bool right = input.KeyHeld(Key::Right) || input.KeyHeld(Key::D);
  // A held key adds 0.25 to all three channels of its half; the brightest, 0.62, becomes 0.87 and
  // stays in range.
  const float leftLight = left ? 0.25f : 0.0f, rightLight = right ? 0.25f : 0.0f;
  Fill({0, 0, centre, height}, 0.16f + leftLight, 0.30f + leftLight, 0.62f + leftLight);     // team 1, blue
  Fill({centre, 0, centre, height}, 0.62f + rightLight, 0.20f + rightLight, 0.22f + rightLight);  // team 0, red
  const float stream = kStreamHalfWidth * scale;
  Fill({centre - stream, 0, stream * 2, height}, 0.45f, 0.80f, 0.90f);

  // At 0.5 s the sine is 1 and the marker's centre stands at 0.85 of the width; at 1.5 s it is at
  // 0.15.
  const float swing = std::sin(static_cast<float>(scene.GetTime().time) * 6.2831853f / kSwingSeconds);
  const float marker = kMarkerSize * scale;
  const bool super = input.KeyHeld(Key::Space);
  Fill({centre + swing * width * 0.35f - marker / 2, height * 0.42f - marker / 2, marker, marker},
       super ? 0.3f : 0.98f, super ? 0.95f : 0.80f, 0.15f);

  const float finger = kFingerSize * scale;
  for (const engine::Touch& touch : input.Touches()) {
    Fill({touch.position.x - finger / 2, touch.position.y - finger / 2, finger, finger}, 0.96f, 0.96f, 0.92f);
  }
}

}  // namespace host::web
