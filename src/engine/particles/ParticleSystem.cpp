/*
 * Keeps the list of joined members and ticks them on the Update phase. Each member stores its own
 * index in that list, so leaving needs no search; Join, Leave and the destructor keep the two in
 * step.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Log.h"

namespace engine {

ParticleSystem::ParticleSystem(Scene& scene) : scene_(scene) {
  scene_.AddSystem(Phase::Update, *this);
  scene_.SetService<ParticleSystem>(this);
}

ParticleSystem::~ParticleSystem() {
  scene_.RemoveSystem(*this);
  if (scene_.GetService<ParticleSystem>() == this) scene_.SetService<ParticleSystem>(nullptr);
  for (Member* m : members_) m->slot_ = kNoSlot;
}

void ParticleSystem::Member::JoinSystem(Scene& scene) {
  if (!system_) system_ = Ref<ParticleSystem>(ParticleSystem::Find(scene));
  if (ParticleSystem* s = system_.TryGet()) {
    s->Join(*this);
    return;
  }
  static bool warned = false;
  if (!warned) log::Warning("この場面にはパーティクルの仕組みがない: エフェクトは動かない");
  warned = true;
}

void ParticleSystem::Member::LeaveSystem() {
  if (ParticleSystem* s = system_.TryGet()) s->Leave(*this);
}

void ParticleSystem::Join(Member& member) {
  if (member.slot_ != kNoSlot) return;
  member.slot_ = members_.size();
  members_.push_back(&member);
}

// Swap-remove: the order members tick in does not matter, each moves only itself.
void ParticleSystem::Leave(Member& member) {
  // kNoSlot is the largest size_t, so the range test also turns away a member that is not joined.
  if (member.slot_ >= members_.size() || members_[member.slot_] != &member) return;
  Member* last = members_.back();
  members_[member.slot_] = last;
  last->slot_ = member.slot_;
  members_.pop_back();
  // Must come last: when the member is itself at the back, the line through `last` has just
  // written its slot again.
  member.slot_ = kNoSlot;
}

void ParticleSystem::RunPhase(Phase phase) {
  if (phase != Phase::Update) return;
  const float dt = scene_.GetTime().deltaTime;
  if (dt <= 0) return;
  // A Tick must not join or leave members, as that would change members_ under this loop.
  for (Member* m : members_) m->Tick(dt);
}

}  // namespace engine
