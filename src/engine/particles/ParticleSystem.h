#pragma once
// Moves every playing emitter and trail once a frame, on the scene's Update phase (after the
// components have moved their objects). Owned by the host next to the scene, like the tweens:
//
//   engine::ParticleSystem particles(scene);  // declared after the scene, so it goes first
//
// Effects draw from the scene's look stream, never the match stream: a spark never changes a match.
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Scene.h"

namespace engine {

class ParticleSystem : public FrameSystem, public Living {
 public:
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);

  // Something the system moves: members join while they are enabled.
  class Member {
   public:
    virtual ~Member() = default;
    virtual void Tick(float deltaSeconds) = 0;

   protected:
    // From OnEnable and OnDisable. A scene without a system says so once; the member then stands still.
    void JoinSystem(Scene& scene);
    void LeaveSystem();

   private:
    friend class ParticleSystem;
    Ref<ParticleSystem> system_;
    size_t slot_ = kNoSlot;
  };

  explicit ParticleSystem(Scene& scene);
  ~ParticleSystem() override;
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  // The scene's system; none when the host made none (effects then stand still and say so once).
  static ParticleSystem* Find(Scene& scene) { return scene.GetService<ParticleSystem>(); }

  void Join(Member& member);
  void Leave(Member& member);
  size_t MemberCount() const { return members_.size(); }

  void RunPhase(Phase phase) override;


 private:
  Scene& scene_;
  std::vector<Member*> members_;
};

}  // namespace engine
