// Labels drawn by the GPU match the CPU reference of the same text, before and after new glyphs
// reach the atlas (which only the dirty rectangle of the page brings to the GPU).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/host/FolderFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRaster.h"
#include "host/common/Fonts.h"
#include "host/common/HostPaths.h"
#include "host/desktop/SdlWindow.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ARROWFALL_LEAK_CHECKED 1
#endif
#endif

using namespace engine;

namespace {

constexpr glm::ivec2 kSize{320, 180};
constexpr glm::vec4 kBackground{0.2f, 0.4f, 0.8f, 1.0f};
// The shader takes its scale from screen derivatives, the reference from the layout: they may
// differ by a shade along an edge, never in a whole stroke.
constexpr double kMaxMeanDifference = 1.5;  // of 255, over the label's box
constexpr int kMaxPixelDifference = 96;

struct Comparison {
  double mean = 0;
  int worst = 0;
};

Comparison Compare(const Pixels& gpu, const RgbaImage& cpu) {
  Comparison c;
  size_t sum = 0;
  for (size_t i = 0; i < gpu.rgba.size(); ++i) {
    if (i % 4 == 3) continue;
    const int d = std::abs(static_cast<int>(gpu.rgba[i]) - static_cast<int>(cpu.pixels[i]));
    sum += static_cast<size_t>(d);
    c.worst = std::max(c.worst, d);
  }
  c.mean = static_cast<double>(sum) / static_cast<double>(gpu.rgba.size() / 4 * 3);
  return c;
}

TEST(TextDrawGpu, LabelMatchesTheCpuReferenceAndNewGlyphsUpload) {
#ifdef ARROWFALL_LEAK_CHECKED
  // The GL driver is unloaded at exit, leaving allocations the leak checker cannot attribute;
  // the text code's own memory is checked by the engine's tests.
  __lsan::ScopedDisabler driverAllocations;
#endif
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  host::desktop::SdlWindow window("text", kSize);
  Renderer renderer;
  FolderFiles files(host::BuildResourceRoots(), ".");
  const std::unique_ptr<TextService> text = host::LoadFonts(files);
  Screen screen;
  screen.size = window.DrawableSize();
  Scene scene;
  scene.SetService<Screen>(&screen);
  scene.SetService<TextService>(text.get());
  Object& cam = scene.CreateObject("Camera");
  cam.SetLocalPosition({0, 0, -30});
  cam.Add<Camera>().clearColor = kBackground;
  Object& canvasObject = scene.CreateObject("Canvas");
  Canvas& canvas = canvasObject.Add<Canvas>();
  Object& o = canvasObject.CreateChild("Title");
  o.Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, {1200, 400}));
  TextStyle style;
  style.size = 150;
  style.outlineWidth = 16;
  style.colour = {1, 0.9f, 0.3f, 1};
  Label& label = o.Add<Label>("あ1", style);

  const Viewport vp{0, 0, screen.size.x, screen.size.y};
  auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    renderer.DrawScene(scene, vp, screen.size);
    const Pixels gpu = renderer.Capture(vp);
    RgbaImage cpu(gpu.width, gpu.height, kBackground);
    const glm::vec2 centre = canvas.CanvasToScreen(glm::vec2(0));
    DrawText(cpu, text->Atlas(), *label.Block(), {centre, canvas.Fit().screenPerUnit});
    const Comparison c = Compare(gpu, cpu);
    EXPECT_LT(c.mean, kMaxMeanDifference);
    EXPECT_LT(c.worst, kMaxPixelDifference);
  };
  check("first glyphs");
  const int partial = renderer.GlyphUploads().partialUploads;
  label.SetText("ゆW");
  check("glyphs added to a page already on the GPU");
  EXPECT_EQ(renderer.GlyphUploads().partialUploads, partial + 1);
  EXPECT_EQ(renderer.GlyphUploads().fullUploads, 1);
}

}  // namespace
