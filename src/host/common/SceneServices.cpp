/*
 * Builds the services for one scene, hands the scene pointers to those it looks up by type, and
 * registers the effect and model templates. Construction follows the order of the members in the
 * class, which several of them depend on. On destruction the save store is committed and then
 * taken out of the scene.
 */
#include "host/common/SceneServices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "content/effects/EffectTemplates.h"
#include "content/models/ModelTemplates.h"
#include "engine/contact/ContactSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiEvents.h"
#include "engine/tween/TweenSystem.h"

namespace host {
namespace {

std::unique_ptr<engine::AudioBackend> OrSilent(std::unique_ptr<engine::AudioBackend> backend) {
  return backend ? std::move(backend) : std::make_unique<engine::NullAudioBackend>();
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here. `load_` opens
// `store_` and so must come after it, and physics must precede contacts. The platform's files are
// dereferenced and must not be null.
SceneServices::SceneServices(engine::Scene& scene, engine::Platform& platform, std::unique_ptr<engine::AudioBackend> backend)
    : scene_(scene),
      store_(platform.files->DataDir()),
      load_(store_.Open()),
      resources_(*platform.files),
      templates_(scene),
      tweens_(std::make_unique<engine::TweenSystem>(scene)),
      physics_(std::make_unique<engine::PhysicsSystem>(scene)),
      contacts_(std::make_unique<engine::ContactSystem>(scene)),
      particles_(std::make_unique<engine::ParticleSystem>(scene)),
      ui_(std::make_unique<engine::UiEvents>(scene)),
      audio_(std::make_unique<engine::AudioSystem>(scene, *platform.files, OrSilent(std::move(backend)))) {
  scene.SetService(&platform);
  scene.SetService(platform.clock);
  scene.SetService(platform.files);
  scene.SetService(platform.device);
  scene.SetService(&store_);
  scene.SetService(&resources_);
  scene.SetService(&templates_);
  scene.SetService(&frameRate_);
  // The store is also a system of the scene, run in the Commit phase, so the destructor has to
  // remove it as well as the service.
  scene.AddSystem(engine::Phase::Commit, store_);
  content::fx::RegisterEffectTemplates(scene, templates_);
  content::models::RegisterModelTemplates(templates_);
}

SceneServices::~SceneServices() {
  // Commits what was set since the last Commit phase, while the store is still whole; only then
  // does the scene let go of it.
  store_.Commit();
  scene_.RemoveSystem(store_);
  scene_.SetService<engine::SaveStore>(nullptr);
}

}  // namespace host
