/*
 * Starts a looping battle track and then an endless routine that plays an arrow sound at fixed
 * intervals. AddStageSounds hangs the component on an object of its own, and the rest follows from
 * OnStart.
 */
#include "content/scenes/StageSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace content {
namespace {

constexpr const char* kTrack = "Sound/BGM/BGM_battle";
constexpr const char* kArrow = "Sound/SE/shu_arrow";
constexpr float kTrackVolume = 0.11f;
constexpr float kArrowVolume = 0.2f;
// The first arrow comes soon, so that a short run already has one in it.
constexpr float kFirstArrowSeconds = 0.5f;
constexpr float kSecondsBetweenArrows = 2.0f;

class StageSounds : public engine::Component {
 protected:
  void OnStart() override {
    engine::AudioSystem* audio = GetScene().GetService<engine::AudioSystem>();
    // Without an audio service neither the music nor the routine starts.
    if (!audio) return;
    audio->PlayMusic(kTrack, /*loop=*/true, kTrackVolume);
    StartRoutine(Volleys());
  }

 private:
  engine::Routine Volleys() {
    co_await engine::Seconds(kFirstArrowSeconds);
    // Shots fall at about 0.5, 2.5 and 4.5 seconds; the service is looked up anew for each.
    for (;;) {
      if (engine::AudioSystem* audio = GetScene().GetService<engine::AudioSystem>()) audio->PlayOneShot(kArrow, kArrowVolume);
      co_await engine::Seconds(kSecondsBetweenArrows);
    }
  }
};

}  // namespace

void AddStageSounds(engine::Scene& scene) { scene.CreateObject("StageSounds").Add<StageSounds>(); }

}  // namespace content
