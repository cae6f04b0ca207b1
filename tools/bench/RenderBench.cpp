/*
 * Measures what it costs to gather a scene into a render list, without any GL work. One case
 * collects the built "stage" scene and counts what it holds; the other collects a canvas of labels
 * whose numbers change before each collect. Both give the scene its screen and text services
 * before filling it, and collect once into a list that is then reused, so that the first filling
 * stays out of the timings.
 */
#include <memory>

#include "Bench.h"
#include "content/models/ModelTemplates.h"
#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextService.h"

using namespace engine;

namespace {

constexpr int kCanvasLabels = 40;

std::unique_ptr<TextService> LoadText() {
  FolderFiles files(ARROWFALL_ASSET_DIR, ".");
  return TextService::Load(files);
}

// The list is filled once before measuring and reused after that, so the figures are those of a
// repeated collect and not of a list growing from empty.
void ReportCollect(const char* what, Scene& scene, const Screen& screen) {
  RenderList list;
  CollectRenderList(scene, screen.Aspect(), list);
  const std::string name(what);
  bench::Report(name + " collect", bench::TimePerOp([&] { CollectRenderList(scene, screen.Aspect(), list); }) * 1e6, "us");
  bench::Report(name + " allocations",
                static_cast<double>(bench::CountAllocations([&] { CollectRenderList(scene, screen.Aspect(), list); })), "per frame");
}

}  // namespace

// Gathering the stage for drawing, as every drawn frame does (GL work is the driver's, not ours).
BENCH_CASE(render_collect) {
  // The scene is given only pointers to the screen and the text service; declared before it, they
  // are destroyed after it.
  Screen screen;
  const auto text = LoadText();
  Scene scene;
  scene.SetService<Screen>(&screen);
  scene.SetService<TextService>(text.get());
  Templates templates(scene);  // the dressed characters' models
  scene.SetService(&templates);
  content::models::RegisterModelTemplates(templates);
  content::BuildScene("stage", scene);
  scene.RunFrames(10);
  RenderList list;
  CollectRenderList(scene, screen.Aspect(), list);
  size_t meshes = 0, quads = list.shadows.size(), glyphs = list.worldGlyphs.size();
  for (const auto& q : list.worldMeshes) meshes += q.size();
  // The commas keep all three sums in the one loop body.
  for (const auto& c : list.canvases) meshes += c.meshes.size(), quads += c.quads.size(), glyphs += c.glyphs.size();
  bench::Report("stage render list: meshes", static_cast<double>(meshes), "items");
  bench::Report("stage render list: quads", static_cast<double>(quads), "items");
  bench::Report("stage render list: glyphs", static_cast<double>(glyphs), "items");
  ReportCollect("stage render list", scene, screen);
}

// A canvas of counters, every one changing every frame: layout and gathering together.
BENCH_CASE(render_labels) {
  Screen screen;
  const auto text = LoadText();
  Scene scene;
  scene.SetService<Screen>(&screen);
  scene.SetService<TextService>(text.get());
  scene.CreateObject("Camera").Add<Camera>();
  Object& canvas = scene.CreateObject("Canvas");
  canvas.Add<Canvas>();
  std::vector<Label*> labels;
  for (int i = 0; i < kCanvasLabels; ++i) {
    Object& o = canvas.CreateChild("Counter");
    // Eight labels to a row: label 13 is in column 5 of row 1, at 0.6 across and 0.3 down the
    // anchor range, and the last of the 40 is in row 4, at 0.8 and 0.9.
    o.Add<Widget>(Widget::At({0.1f + 0.1f * static_cast<float>(i % 8), 0.1f + 0.2f * static_cast<float>(i / 8)}, {0, 0}, {120, 40}));
    TextStyle style;
    style.outlineWidth = 3;
    labels.push_back(&o.Add<Label>("0", style));
  }
  // Ten digits from the start, so that counting up changes the number on every call but not its
  // length.
  long long n = 1234567890;
  RenderList list;
  auto frame = [&] {
    ++n;
    for (Label* l : labels) l->SetNumber(n);
    CollectRenderList(scene, screen.Aspect(), list);
  };
  frame();
  bench::Report("40 changing labels: relayout and collect", bench::TimePerOp(frame) * 1e6, "us");
  bench::Report("40 changing labels: allocations", static_cast<double>(bench::CountAllocations(frame)), "per frame");
}
