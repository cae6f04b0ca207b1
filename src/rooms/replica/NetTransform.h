// Position sync of a network object. On the device that controls the object it sends the local
// position and rotation about 15 times a second; elsewhere it shows what arrived about 0.1 s late,
// interpolating between two received placements, so it never goes past the newest one. A step
// longer than the teleport distance is taken at once. Removing it from a live object stops the
// sending.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "rooms/replica/NetObjects.h"

namespace rooms::replica {

struct NetTransformOptions {
  int64_t sendIntervalMs = 66;     // about 15 a second
  int64_t delayMs = 100;           // copies show the owner this late
  float teleportDistance = 2.0f;   // a longer step between two placements is not interpolated
};

class NetTransform : public engine::Component {
 public:
  explicit NetTransform(NetTransformOptions options = {}) : m_options(options) {}

  // A placement from the owner, stamped with the time it arrived.
  void Receive(const Placement& placement, int64_t nowMs);
  size_t Buffered() const { return m_count; }

 protected:
  void OnUpdate() override;

 private:
  struct Sample {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int64_t atMs = 0;
    bool teleport = false;  // reached by a jump: shown from its time on, never blended toward
  };
  static constexpr size_t kSamples = 8;

  void SendIfDue(const NetView& view, NetObjects& registry);
  void ShowAt(int64_t renderMs);
  const Sample& At(size_t i) const { return m_samples[(m_first + i) % kSamples]; }
  void DropOldest();

  NetTransformOptions m_options;
  std::array<Sample, kSamples> m_samples{};
  size_t m_first = 0;
  size_t m_count = 0;
  int64_t m_nextSendMs = INT64_MIN / 2;
};

}  // namespace rooms::replica
