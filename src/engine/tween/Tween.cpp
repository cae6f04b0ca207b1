/*
 * Turns calls on tween and sequence handles into operations on the TweenSystem, which holds the
 * actual state; a handle carries just a reference to the system, an index and a generation. Calls
 * resolve the handle through System() first and do nothing, or return a neutral value, when that
 * fails. The sequence builders come down to the system's Place, PlaceInterval and PlaceCallback.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Fault.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// The owner is tested at the moment of the call, not when the callback is stored, so one whose
// owner has gone in the meantime is skipped.
void TweenCallback::Run() const {
  if (!fn || owner.Gone()) return;
  RunGuarded("tween callback", fn);
}

// ---- controls

template <class Self>
TweenControls<Self>::TweenControls(TweenSystem& system, uint32_t index, uint32_t generation)
    : system_(system), index_(index), generation_(generation) {}

// Looks the tween up afresh on each call, so a handle can outlive both its tween and the system.
// At() and the system calls made from here take the bare index without the generation, so use them
// only after this has returned non-null, and don't keep the pointer.
template <class Self>
TweenSystem* TweenControls<Self>::System() const {
  TweenSystem* system = system_.TryGet();
  return system && system->Find(index_, generation_) ? system : nullptr;
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  return System() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  TweenSystem* system = System();
  return system && !system->At(index_).paused;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
  if (TweenSystem* system = System()) system->Kill(index_, complete);
}

template <class Self>
void TweenControls<Self>::Pause() const {
  if (TweenSystem* system = System()) system->At(index_).paused = true;
}

template <class Self>
void TweenControls<Self>::Play() const {
  if (TweenSystem* system = System()) system->At(index_).paused = false;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  if (TweenSystem* system = System()) system->At(index_).ease = ease;
  // Self derives from TweenControls<Self>, which makes the downcast valid. The handle is returned
  // even when its tween is gone, so a chain carries on harmlessly.
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  // Written as a test for above zero so that NaN, like a negative delay, becomes 0.
  if (TweenSystem* system = System()) system->At(index_).delay = seconds > 0 ? seconds : 0;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetId(int id) {
  if (TweenSystem* system = System()) system->At(index_).id = id;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count) {
  // Any negative count means forever: -5 is stored as kInfiniteLoops.
  if (TweenSystem* system = System()) system->At(index_).loops = count < 0 ? kInfiniteLoops : count;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetUnscaled(bool unscaled) {
  if (TweenSystem* system = System()) system->At(index_).unscaled = unscaled;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn, TweenOwner owner) {
  // Assigns rather than adds: a second call replaces the earlier callback together with its owner.
  if (TweenSystem* system = System()) system->At(index_).onComplete = {std::move(fn), std::move(owner)};
  return static_cast<Self&>(*this);
}

template <class Self>
float TweenControls<Self>::Duration() const {
  TweenSystem* system = System();
  // A handle that is no longer active also gives 0, so test IsActive() where that differs from an
  // empty timeline.
  return system ? system->LoopLength(index_) : 0.0f;
}

// The member bodies are in this source file, not the header, so a new handle type needs its own
// instantiation here or its users won't link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// ---- sequences

Sequence& Sequence::Place(const TweenControls<Tween>& tween, Placement where, float at) {
  // Both handles must be active and belong to the same system, because an index means nothing in
  // another one. Otherwise nothing is placed and the chain goes on.
  TweenSystem* system = System();
  if (system && tween.System() == system) system->Place(index_, tween.index_, where, at);
  return *this;
}

Sequence& Sequence::Place(const TweenControls<Sequence>& inner, Placement where, float at) {
  TweenSystem* system = System();
  if (system && inner.System() == system) system->Place(index_, inner.index_, where, at);
  return *this;
}

// Only Placement::At carries a time; the other placements pass 0 as a filler.
Sequence& Sequence::Append(const Tween& tween) { return Place(tween, Placement::End, 0); }
Sequence& Sequence::Append(const Sequence& inner) { return Place(inner, Placement::End, 0); }
Sequence& Sequence::Join(const Tween& tween) { return Place(tween, Placement::WithPrevious, 0); }
Sequence& Sequence::Join(const Sequence& inner) { return Place(inner, Placement::WithPrevious, 0); }
Sequence& Sequence::Insert(float at, const Tween& tween) { return Place(tween, Placement::At, at); }
Sequence& Sequence::Insert(float at, const Sequence& inner) { return Place(inner, Placement::At, at); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSystem* system = System()) system->PlaceInterval(index_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn, TweenOwner owner) {
  // The owner travels with the function into one TweenCallback, where Run() checks it.
  if (TweenSystem* system = System()) system->PlaceCallback(index_, {std::move(fn), std::move(owner)}, Placement::End, 0);
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn, TweenOwner owner) {
  if (TweenSystem* system = System()) system->PlaceCallback(index_, {std::move(fn), std::move(owner)}, Placement::At, at);
  return *this;
}

}  // namespace engine
