/*
 * Holds a room session and a link opener, lends both to the scene as services and dispatches the
 * session in the Network phase. The scene is given pointers to members of this object, so the
 * destructor takes them back before the members die. The scene must outlive the object.
 */
#include "host/common/NetSession.h"

#include <cmath>

#include "engine/resource/Templates.h"
#include "rooms/client/LinkFactory.h"

namespace host {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

int64_t SceneMilliseconds(const engine::Scene& scene) {
  // Unscaled time keeps the session's clock independent of the game's time scale. Rounding gives
  // the nearest millisecond: 1.2346 s is 1235.
  return static_cast<int64_t>(std::llround(scene.GetTime().unscaledTime * kMillisecondsPerSecond));
}

}  // namespace

NetSession::NetSession(engine::Scene& scene)
    : scene_(scene), session_({.scene = &scene, .templates = scene.GetService<engine::Templates>()}) {
  const auto* factory = scene.GetService<rooms::client::RoomLinkFactory>();
  // The factory is looked up once, above, and its pointer kept: one set on the scene later is not
  // noticed, and this one must live as long as links are opened. Without a factory an open still
  // returns a link, an unreachable one.
  opener_.open = [factory](int64_t nowMs) {
    return factory ? factory->Open(nowMs) : rooms::client::OpenUnreachableLink();
  };
  scene.SetService(&session_);
  scene.SetService(&opener_);
  scene.AddSystem(engine::Phase::Network, *this);
}

NetSession::~NetSession() {
  scene_.RemoveSystem(*this);
  scene_.SetService<game::NetLinkOpener>(nullptr);
  scene_.SetService<rooms::replica::RoomSession>(nullptr);
}

void NetSession::RunPhase(engine::Phase phase) {
  if (phase == engine::Phase::Network) session_.Dispatch(SceneMilliseconds(scene_));
}

}  // namespace host
