/*
 * Runs one particle effect from birth to quad. Enabling joins the particle system, which then
 * calls Tick as time passes; Tick first ages and moves the live particles, then adds new ones from
 * bursts and from the steady rate, all through Spawn, which holds the cap. Make rolls a particle's
 * values once, in world or local space by `simulation`, and Move and AppendQuads read that same
 * setting, so switching it while particles live would misread their positions.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/particles/QuadShapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

float Draw(RandomStream& random, const Range& r) { return random.Range(r.min, r.max); }

glm::vec3 PlanarDirection(float radians) { return {std::cos(radians), std::sin(radians), 0.0f}; }

// A uniform point of the look's shape, in the emitter's space.
glm::vec3 StartPoint(const ParticleLook& look, RandomStream& random) {
  switch (look.shape) {
    case EmitShape::Point: return glm::vec3(0.0f);
    case EmitShape::Circle: {
      const float a = random.Range(0.0f, glm::two_pi<float>());
      // The square root spreads points evenly over the disc rather than bunching them in the middle.
      const float r = look.edgeOnly ? look.radius : look.radius * std::sqrt(random.Value());
      return PlanarDirection(a) * r;
    }
    case EmitShape::Box:
      return {random.Range(-look.boxHalf.x, look.boxHalf.x), random.Range(-look.boxHalf.y, look.boxHalf.y), 0.0f};
  }
  return glm::vec3(0.0f);
}

// Returns a unit vector. Without `radial`, the cone turns only the planar part, which has length 1
// before depth is added: direction (0, 1, 0) with coneDegrees 30 gives headings from 60 to 120
// degrees, and a z of 1 tilts them 45 degrees into depth.
glm::vec3 StartDirection(const ParticleLook& look, const glm::vec3& start, RandomStream& random) {
  if (look.radial) {
    const float length = glm::length(start);
    // A start at the centre has no outward direction and would divide by zero, so it gets a random
    // one; a radial Point emitter therefore sprays all round.
    if (length > 1e-5f) return start / length;
    return PlanarDirection(random.Range(0.0f, glm::two_pi<float>()));
  }
  const float middle = std::atan2(look.direction.y, look.direction.x);
  const float cone = glm::radians(look.coneDegrees);
  const float depth = look.direction.z;
  glm::vec3 d = PlanarDirection(middle + random.Range(-cone, cone));
  d.z = depth;
  return glm::normalize(d);
}

}  // namespace

void ParticleEmitter::OnEnable() {
  JoinSystem(GetScene());
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  LeaveSystem();
  Stop();
  Clear();
}

void ParticleEmitter::Play() {
  particles_.reserve(static_cast<size_t>(std::max(look.maxParticles, 0)));
  emitting_ = true;
  cycleTime_ = 0;
  rateDebt_ = 0;
  firstTick_ = true;
}

void ParticleEmitter::Tick(float dt) {
  Move(dt);
  if (!emitting_) return;
  // The first frame of a cycle opens at 0 itself, so a burst at 0 fires.
  const float from = firstTick_ ? -1.0f : cycleTime_;
  firstTick_ = false;
  const float to = cycleTime_ + dt;
  // Capped at the cycle's end, so a burst timed after `duration` does not fire.
  Emit(from, std::min(to, look.duration));
  rateDebt_ += look.rate * dt;
  // Whole particles are spawned and the fraction waits: a rate of 10 at 0.016 s adds 0.16 a frame,
  // so the seventh frame reaches 1.12, spawns one and keeps 0.12.
  const int due = static_cast<int>(rateDebt_);
  rateDebt_ -= static_cast<float>(due);
  Spawn(due);
  cycleTime_ = to;
  if (cycleTime_ < look.duration) return;
  if (!look.looping) {
    emitting_ = false;
    return;
  }
  cycleTime_ = std::fmod(cycleTime_, std::max(look.duration, 1e-3f));
  // The new cycle opens at -1 so that bursts at 0 fire again; the next tick carries on from
  // cycleTime_ and does not repeat them.
  Emit(-1.0f, cycleTime_);
}

void ParticleEmitter::Emit(float from, float to) {
  for (const Burst& b : look.bursts)
    if (b.time > from && b.time <= to) Spawn(b.count);
}

void ParticleEmitter::Spawn(int count) {
  RandomStream& random = GetScene().LookRandom();
  const size_t room = static_cast<size_t>(std::max(look.maxParticles, 0));
  for (int i = 0; i < count && particles_.size() < room; ++i) particles_.push_back(Make(random));
}

ParticleEmitter::Particle ParticleEmitter::Make(RandomStream& random) const {
  Particle p;
  const glm::vec3 start = StartPoint(look, random);
  const glm::vec3 velocity = StartDirection(look, start, random) * Draw(random, look.speed);
  if (simulation == Simulation::World) {
    const Object& o = GetObject();
    p.position = o.TransformPoint(start);
    p.velocity = o.TransformDirection(velocity) * std::abs(o.LossyScale().x);
  } else {
    p.position = start;
    p.velocity = velocity;
  }
  // The floor keeps age / life finite in AppendQuads.
  p.life = std::max(Draw(random, look.lifetime), 1e-3f);
  p.size = Draw(random, look.startSize);
  p.angle = look.randomAngle ? random.Range(0.0f, 360.0f) : 0.0f;
  p.spin = Draw(random, look.spin) * (random.Value() < 0.5f ? -1.0f : 1.0f);
  p.phase = random.Value();
  if (!look.tints.empty()) p.tint = look.tints[static_cast<size_t>(random.Range(0, static_cast<int>(look.tints.size())))];
  return p;
}

void ParticleEmitter::Move(float dt) {
  // Held at 0 so that a long frame stops a particle rather than reversing it: drag 20 over 0.1 s
  // would otherwise give -1.
  const float keep = std::max(0.0f, 1.0f - look.drag * dt);
  // Local particles take on the object's scale when they are drawn, world ones need it here.
  const float scale = simulation == Simulation::World ? std::abs(GetObject().LossyScale().x) : 1.0f;
  const glm::vec3 gravity = look.gravity * scale * dt;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // Swap-remove: draw order among one emitter's particles does not matter.
      p = particles_.back();
      particles_.pop_back();
      // i stays put, because the particle swapped in from the back has not been moved yet.
      continue;
    }
    p.velocity = (p.velocity + gravity) * keep;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
    ++i;
  }
}

void ParticleEmitter::AppendQuads(std::vector<QuadItem>& out) const {
  if (particles_.empty()) return;
  const Object& o = GetObject();
  const bool local = simulation == Simulation::Local;
  const float scale = std::abs(o.LossyScale().x);
  const SpriteFrame frame = SpriteFrame::Of(look.sprite);
  for (const Particle& p : particles_) {
    const float t = p.age / p.life;
    const glm::vec4 color = ColorAt(look.colorOverLife, t) * p.tint;
    if (color.a <= 0.0f) continue;
    const glm::vec3 centre = local ? o.TransformPoint(p.position) : p.position;
    const float size = p.size * glm::mix(1.0f, look.endSize, t) * scale;
    glm::vec2 half(size * 0.5f);
    float angle = glm::radians(p.angle);
    if (look.flutter > 0) half.x *= std::abs(std::cos(glm::two_pi<float>() * (look.flutter * p.age + p.phase)));
    if (look.stretch > 0) {
      const glm::vec3 v = local ? o.TransformDirection(p.velocity) * scale : p.velocity;
      const float speed = glm::length(glm::vec2(v));
      // Half the distance covered in `stretch` seconds goes to each side of the centre: speed 4
      // and stretch 0.1 add 0.2. The quad's length is its y axis, hence the quarter turn taken off
      // the angle below.
      half.y += speed * look.stretch * 0.5f;
      // The long side along the motion.
      if (speed > 1e-5f) angle = std::atan2(v.y, v.x) - glm::half_pi<float>();
    }
    out.push_back(FacingQuad(frame, centre, half, angle, Premultiplied(color, look.additive)));
  }
}

}  // namespace engine
