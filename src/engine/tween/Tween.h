#pragma once
// Handles to tweens and sequences. A handle is weak: once its tween has ended (completed or
// killed) it tests inactive, and every call on it does nothing. Settings chain:
//
//   tweens.MoveLocal(arrow, landing, 0.9f).SetEase(Ease::Linear).OnComplete([&] { ... }, arrow);
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOwner.h"

namespace engine {

class TweenSystem;

inline constexpr uint32_t kNoTween = UINT32_MAX;
inline constexpr int kInfiniteLoops = -1;
// The id of a tween that was given none.
inline constexpr int kNoTweenId = INT32_MIN;

// The space a move or rotation works in: the parent's (local) or the scene's (world).
enum class Space : uint8_t { Local, World };

// Where a sequence puts a new item: after everything so far, alongside the previous item, or at
// a given time.
enum class Placement : uint8_t { End, WithPrevious, At };

// What the two kinds of handle share. Self is the handle type, so that chains keep it.
template <class Self>
class TweenControls {
 public:
  // Exists and has neither completed nor been killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Ends the tween without completing it: it stays where it is and no callback runs. With
  // complete, it jumps to its end first, running the callbacks it passes and its on-complete.
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;

  // The curve of a tween's progress. A sequence plays its items on plain time, each by its own ease.
  Self& SetEase(Ease ease);
  // Seconds before it starts playing (and reads its start values).
  Self& SetDelay(float seconds);
  // Plays count times (kInfiniteLoops: forever), each time restarting from its start values.
  Self& SetLoops(int count);
  // Runs on time that the scene's time scale does not slow.
  Self& SetUnscaled(bool unscaled = true);
  // Runs once when the last loop ends (not on a kill without complete).
  Self& OnComplete(std::function<void()> fn, TweenOwner owner = {});
  // A number chosen by the caller, for killing every tween that carries it (TweenSystem::KillById).
  Self& SetId(int id);

  // Seconds of one loop, the delay excluded.
  float Duration() const;

 protected:
  TweenControls() = default;
  TweenControls(TweenSystem& system, uint32_t index, uint32_t generation);
  TweenSystem* System() const;  // nullptr once the handle's tween is gone

  Ref<TweenSystem> system_;
  uint32_t index_ = kNoTween;
  uint32_t generation_ = 0;

  friend class TweenSystem;
  friend class Sequence;
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;

 private:
  friend class TweenSystem;
  using TweenControls<Tween>::TweenControls;
};

// A timeline of tweens and callbacks. Items are placed at times: Append after everything so far,
// Join alongside the previous item, Insert at a given time. A tween placed in a sequence is played
// by it alone: it starts (and reads its start values) when the sequence reaches it.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& inner);
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& inner);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& Insert(float at, const Sequence& inner);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn, TweenOwner owner = {});
  Sequence& InsertCallback(float at, std::function<void()> fn, TweenOwner owner = {});

 private:
  friend class TweenSystem;
  using TweenControls<Sequence>::TweenControls;
  Sequence& Place(const TweenControls<Tween>& tween, Placement where, float at);
  Sequence& Place(const TweenControls<Sequence>& inner, Placement where, float at);
};

}  // namespace engine
