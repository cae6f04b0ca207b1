#include "Bench.h"
#include "content/scenes/SceneCatalog.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

using namespace engine;

// Gathering the stage for drawing, as every drawn frame does (GL work is the driver's, not ours).
BENCH_CASE(render_collect) {
  Screen screen;
  Scene scene;
  scene.SetService<Screen>(&screen);
  content::BuildScene("stage", scene);
  scene.RunFrames(10);
  RenderList list;
  CollectRenderList(scene, screen.Aspect(), list);
  size_t meshes = 0, quads = list.shadows.size();
  for (const auto& q : list.worldMeshes) meshes += q.size();
  for (const auto& c : list.canvases) meshes += c.meshes.size(), quads += c.quads.size();
  bench::Report("stage render list: meshes", static_cast<double>(meshes), "items");
  bench::Report("stage render list: quads", static_cast<double>(quads), "items");
  bench::Report("stage render list collect", bench::TimePerOp([&] { CollectRenderList(scene, screen.Aspect(), list); }) * 1e6, "us");
  bench::Report("stage render list allocations",
                static_cast<double>(bench::CountAllocations([&] { CollectRenderList(scene, screen.Aspect(), list); })), "per frame");
}
