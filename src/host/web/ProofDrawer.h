#pragma once
// A stand-in for the game's renderer that shows the host at work with plain GL ES 3 calls: the two
// team halves and the stream between them, a marker swinging with the scene's clock, a square under
// each finger, and the halves lighting up while their run keys are held.
#include <cstdint>

#include "host/web/FrameDrawer.h"

namespace host::web {

class ProofDrawer final : public FrameDrawer {
 public:
  ProofDrawer();
  ~ProofDrawer() override;
  ProofDrawer(const ProofDrawer&) = delete;
  ProofDrawer& operator=(const ProofDrawer&) = delete;

  void Resize(PixelSize buffer) override { buffer_ = buffer; }
  void Draw(engine::Scene& scene) override;

 private:
  struct Rect {
    float x, y, width, height;  // buffer pixels, origin top left
  };
  void Fill(Rect rect, float r, float g, float b);

  PixelSize buffer_{1, 1};
  uint32_t program_ = 0, vertexArray_ = 0, corners_ = 0;
  int rectUniform_ = -1, colourUniform_ = -1, bufferUniform_ = -1;
};

}  // namespace host::web
