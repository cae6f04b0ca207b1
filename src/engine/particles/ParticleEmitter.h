#pragma once
// Emits, moves and draws particles as its look declares. It plays when enabled (unless told not
// to); disabling its object stops it and clears what it had made, and destroying it takes its
// particles with it. A steady frame allocates nothing: storage for the look's maximum is taken
// when it starts to play.
//
//   auto& sparks = object.Add<ParticleEmitter>(look);
//   sparks.Stop();   // no more particles; the live ones run out
//   sparks.Clear();  // and now none at all
#include <vector>

#include <glm/glm.hpp>

#include "engine/particles/ParticleLook.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/QuadSource.h"

namespace engine {

class ParticleEmitter : public QuadSource, public ParticleSystem::Member {
 public:
  explicit ParticleEmitter(ParticleLook look = {}) : look(std::move(look)) {}

  ParticleLook look;
  Simulation simulation = Simulation::Local;
  bool playOnEnable = true;

  // Starts a cycle from its beginning (bursts at time 0 come on the next frame).
  void Play();
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }

  bool Emitting() const { return emitting_; }
  size_t Count() const { return particles_.size(); }
  // Still emitting, or particles still alive.
  bool Busy() const { return emitting_ || !particles_.empty(); }

  void AppendQuads(std::vector<QuadItem>& out) const override;
  void Tick(float deltaSeconds) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    glm::vec3 position{0.0f};  // world or local, by the simulation
    glm::vec3 velocity{0.0f};
    glm::vec4 tint{1.0f};
    float age = 0, life = 1, size = 0, angle = 0, spin = 0, phase = 0;
  };

  void Move(float dt);
  void Emit(float from, float to);
  void Spawn(int count);
  Particle Make(RandomStream& random) const;

  std::vector<Particle> particles_;
  float cycleTime_ = 0;
  float rateDebt_ = 0;
  bool emitting_ = false;
  bool firstTick_ = false;
};

}  // namespace engine
