#pragma once
// The engine services a game scene runs on, made for one scene by every host alike: the save store
// (opened here), resources, templates (with the effect looks), tweens, contacts, particles, touch
// routing for the widgets, sound and the frame-rate setting. Made after
// the scene and gone before it.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/host/FrameRate.h"
#include "engine/host/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/store/SaveStore.h"

namespace engine {
class AudioSystem;
class ContactSystem;
class ParticleSystem;
class PhysicsSystem;
class TweenSystem;
class UiEvents;
}  // namespace engine

namespace host {

class SceneServices {
 public:
  // A null backend plays on the silent device.
  SceneServices(engine::Scene& scene, engine::Platform& platform, std::unique_ptr<engine::AudioBackend> backend = nullptr);
  ~SceneServices();
  SceneServices(const SceneServices&) = delete;
  SceneServices& operator=(const SceneServices&) = delete;

  engine::SaveStore& Store() { return store_; }
  const engine::SaveLoadReport& LoadReport() const { return load_; }
  engine::Resources& GetResources() { return resources_; }
  engine::Templates& GetTemplates() { return templates_; }
  const engine::FrameRate& GetFrameRate() const { return frameRate_; }

 private:
  engine::Scene& scene_;
  engine::SaveStore store_;
  engine::SaveLoadReport load_;
  engine::Resources resources_;
  engine::Templates templates_;
  // Behind pointers so that a host's drawing headers and these systems' never meet.
  std::unique_ptr<engine::TweenSystem> tweens_;
  std::unique_ptr<engine::PhysicsSystem> physics_;  // before contacts: bodies move, then touch
  std::unique_ptr<engine::ContactSystem> contacts_;
  std::unique_ptr<engine::ParticleSystem> particles_;
  std::unique_ptr<engine::UiEvents> ui_;
  std::unique_ptr<engine::AudioSystem> audio_;
  engine::FrameRate frameRate_;
};

}  // namespace host
