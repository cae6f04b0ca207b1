#pragma once
// The machine's parts as the scene's services: a host sets them one by one or as one Platform.
#include "engine/host/Platform.h"
#include "engine/scene/Scene.h"

namespace game::HostAccess {

inline engine::Device* DeviceOf(const engine::Scene& scene) {
  if (auto* device = scene.GetService<engine::Device>()) return device;
  const auto* platform = scene.GetService<engine::Platform>();
  return platform ? platform->device : nullptr;
}

inline engine::FileSystem* FilesOf(const engine::Scene& scene) {
  if (auto* files = scene.GetService<engine::FileSystem>()) return files;
  const auto* platform = scene.GetService<engine::Platform>();
  return platform ? platform->files : nullptr;
}

inline engine::Clock* ClockOf(const engine::Scene& scene) {
  if (auto* clock = scene.GetService<engine::Clock>()) return clock;
  const auto* platform = scene.GetService<engine::Platform>();
  return platform ? platform->clock : nullptr;
}

}  // namespace game::HostAccess
