#pragma once
// The renderer: draws a RenderList with OpenGL ES 3.0 (WebGL 2 in the browser), and reads the
// back buffer back for screenshots. Needs a current context for its whole life, and the process
// keeps to that one context: shared textures (the plain white one, a shadow's per shade) upload once.
//
//   Renderer renderer;                       // after the host made the context current
//   renderer.DrawScene(scene, viewport);     // every drawn frame
//   Pixels shot = renderer.Capture(viewport);
#include <memory>
#include <vector>

#include "engine/render/DrawBatches.h"
#include "engine/render/GlyphPages.h"
#include "engine/render/RenderList.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/Program.h"

namespace engine {

struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;  // GL convention: from the bottom left
  float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

// A clip's screen rectangle as a scissor in the viewport's buffer pixels (from the bottom left),
// kept inside the viewport so a clip never reaches into the letterbox bars.
struct Scissor {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Scissor&) const = default;
};
Scissor ScissorFor(const ClipBox& clip, const Viewport& viewport);

struct RenderStats {
  int drawCalls = 0;
  size_t triangles = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Collects the scene and draws it into the viewport (the rest of the buffer is cleared black).
  void DrawScene(Scene& scene, const Viewport& viewport, const glm::ivec2& bufferSize);
  void Draw(const RenderList& list, const Viewport& viewport, const glm::ivec2& bufferSize);

  // The viewport's pixels as they are on screen, rows top to bottom.
  Pixels Capture(const Viewport& viewport) const;

  const RenderStats& LastFrame() const { return stats_; }
  // The figures a list would draw with, worked out without GL.
  static RenderStats Count(const DrawBatches& batches) { return {batches.DrawCalls(), batches.Triangles()}; }
  const GlyphPages::Stats& GlyphUploads() const { return glyphPages_.Uploads(); }

 private:
  struct GpuBatch;

  void UploadFlat();
  void DrawMeshStep(const DrawStep& step, const glm::mat4& viewProjection);
  void DrawFlatStep(const DrawStep& step, const GlyphAtlas* atlas, const glm::mat4& viewProjection);
  void ApplyDepth(DepthUse depth);

  gl::Program meshProgram_;
  gl::Program flatProgram_;
  std::vector<std::unique_ptr<GpuBatch>> gpuBatches_;  // one a mesh batch, by index
  gl::VertexArray flatVao_;
  gl::Buffer flatVertices_, flatIndices_;
  size_t flatIndexQuads_ = 0;  // quads the index buffer covers
  GlyphPages glyphPages_;
  RenderList list_;
  DrawBatches batches_;
  RenderStats stats_;
  glm::vec4 ink_{0.0f};  // the list's mesh outline colour, for the frame being drawn
};

}  // namespace engine
