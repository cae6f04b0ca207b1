/*
 * Slows and restores the game clock, delays actions, turns dates into seconds and back, and asks
 * for the server's time. The waits are routines, and SetAction hands one of them to the root to
 * run. The server's answer is not returned but left in s_serverTimeState and s_serverTime, to be
 * read once the state is no longer Waiting.
 */
#include "game/app/GameUtilityTime.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/host/Calendar.h"
#include "game/app/CGameManager.h"
#include "game/app/HostAccess.h"

namespace game::GameUtility {
namespace {
constexpr float kHitStopScale = 0.1f;
constexpr float kFullSpeed = 1.0f;
constexpr engine::DateTime kEpoch{1970, 1, 1, 0, 0, 0};

// Puts the clock back to full speed when it goes, however the routine holding it ends.
class FullSpeedOnExit {
 public:
  explicit FullSpeedOnExit(engine::Scene& scene) : scene_(scene) {}
  ~FullSpeedOnExit() { scene_.SetTimeScale(kFullSpeed); }
  FullSpeedOnExit(const FullSpeedOnExit&) = delete;
  FullSpeedOnExit& operator=(const FullSpeedOnExit&) = delete;

 private:
  engine::Scene& scene_;
};

engine::Routine RunLaterCol(std::function<void()> action, float time) {
  co_await engine::Seconds(time);
  action();
}

// Local time less UTC on the machine the root runs on.
int64_t LocalOffset() {
  engine::Scene* scene = CGameManager::RootScene();
  engine::Clock* clock = scene ? HostAccess::ClockOf(*scene) : nullptr;
  return clock ? clock->UtcOffsetSeconds() : 0;
}

void FailServerTime(int responseCode) {
  s_serverTimeState = ServerTimeState::Failed;
  engine::log::Warning(fmt::format("response code: {}", responseCode));
}
}  // namespace

engine::Routine HitStopCol(float time, float delay) {
  engine::Scene* scene = CGameManager::RootScene();
  if (!scene) co_return;
  co_await engine::Seconds(delay);
  // Made only after the delay, so a routine stopped while still waiting leaves the clock alone.
  const FullSpeedOnExit restore(*scene);
  scene->SetTimeScale(kHitStopScale);
  // Counted in real seconds because the game clock is slowed by now: a time of 1 holds for 0.1
  // real seconds.
  co_await engine::RealSeconds(time * kHitStopScale);
}

engine::Routine WaitForSecondsByDelta(float time) {
  engine::Scene* scene = CGameManager::RootScene();
  if (!scene) co_return;
  float waited = 0;
  // The last frame may overshoot: with frames of 0.4 s a wait of 1 s ends at 1.2 s. A time of 0 or
  // less ends without waiting a frame.
  while (waited < time) {
    co_await engine::NextFrame();
    waited += scene->GetTime().deltaTime;
  }
}

void SetAction(std::function<void()> action, float time) {
  if (!CGameManager::instance) {
    engine::log::Warning("CGameManagerがない: SetActionを実行できない");
    return;
  }
  CGameManager::instance->StartRoutine(RunLaterCol(std::move(action), time));
}

// With an offset of 9 hours, local 1970-01-01 09:00 gives 32400 - 32400 = 0, and
// ConvertLongToTime(0) adds the 32400 back.
int64_t ConvertTimeToLong(const engine::DateTime& time) { return engine::SecondsSinceEpoch(time) - LocalOffset(); }

engine::DateTime ConvertLongToTime(int64_t seconds) { return engine::AddSeconds(kEpoch, seconds + LocalOffset()); }

engine::Routine GetServerTimeCol() {
  s_serverTimeState = ServerTimeState::Waiting;
  if (s_timeServerUrl.empty() || !s_timeServerFetch) {
    FailServerTime(-1);
    co_return;
  }
  const ServerTimeReply reply = s_timeServerFetch(s_timeServerUrl);
  // A reply that arrives but does not parse as a date counts as failed too, and s_serverTime keeps
  // its former value.
  const std::optional<engine::DateTime> time = reply.ok ? engine::ParseDateTime(reply.body) : std::nullopt;
  if (!time) {
    FailServerTime(reply.responseCode);
    co_return;
  }
  s_serverTime = *time;
  s_serverTimeState = ServerTimeState::Got;
}

}  // namespace game::GameUtility
