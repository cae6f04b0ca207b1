#include "Bench.h"
#include "content/models/Dress.h"
#include "content/models/ModelTemplates.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "game/avatar/CAvatarChangeHelper.h"

using namespace engine;

namespace {

using W = game::CWeaponInfoManager;

content::models::Outfit Outfit() {
  return content::models::OutfitOf("Female White Archer 04 Blue", "Hair Female 08 Red", "Beard 03 Red",
                                    "Second_m_PirateHat01", W::ARROW_POWER_BOW);
}

}  // namespace

// Dressing a character as a match's set-up does for each of its ten: the first time an outfit's
// meshes are built, every later time they are shared and only the objects are made.
BENCH_CASE(avatar_dress) {
  Scene scene;
  Templates templates(scene);
  scene.SetService(&templates);
  content::models::RegisterModelTemplates(templates);
  const auto first = std::chrono::steady_clock::now();
  content::models::Dress(scene.CreateObject("First"), Outfit(), "Idle");
  const std::chrono::duration<double> built = std::chrono::steady_clock::now() - first;
  bench::Report("dress a new avatar, meshes built", built.count() * 1e3, "ms");
  Object& chara = scene.CreateObject("Again");
  bench::Report("dress again, meshes shared", bench::TimePerOp([&] {
                  content::models::Dress(chara, Outfit(), "Idle");
                  scene.RunFrame();  // the replaced model goes at the frame's end
                }) * 1e6,
                "us");
}
