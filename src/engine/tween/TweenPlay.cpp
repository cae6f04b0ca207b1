// Playing a tween: its clock (delay, loops, completion) and a sequence's timeline. Every record
// is driven by Seek to a time rather than by a step, so a sequence places each of its items
// exactly, however the frames fall across their starts and ends.
#include <algorithm>

#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
// Sums of frame times land a hair either side of a whole duration (sixty frames of 1/60 s are
// not exactly 1 s in float). Within this slack, far below a frame, a time counts as reached, so
// a tween of whole frames ends on its last frame.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

float TweenSystem::LoopLength(uint32_t index) const {
  const TweenRecord& r = At(index);
  const TimelinePayload* timeline = r.Timeline();
  if (!timeline) return r.duration;
  float length = timeline->length;
  for (const SequenceItem& item : timeline->items)
    length = std::max(length, item.at + (item.child == kNoTween ? 0.0f : ItemLength(item.child)));
  return length;
}

float TweenSystem::ItemLength(uint32_t index) const {
  const TweenRecord& r = At(index);
  return r.delay + LoopLength(index) * static_cast<float>(LoopsToPlay(r));
}

int TweenSystem::LoopsToPlay(const TweenRecord& r) const {
  if (r.loops == kInfiniteLoops) return r.parent == kNoTween ? kInfiniteLoops : 1;
  return std::max(r.loops, 1);
}

void TweenSystem::EndQuietly(uint32_t index) {
  TweenRecord& r = At(index);
  if (!r.Live()) return;
  r.state = TweenState::Killed;
  if (const TimelinePayload* timeline = r.Timeline())
    for (const SequenceItem& item : timeline->items)
      if (item.child != kNoTween) EndQuietly(item.child);
}

bool TweenSystem::EndIfOwnerGone(uint32_t index) {
  if (!At(index).owner.Gone()) return false;
  EndQuietly(index);
  return true;
}

void TweenSystem::Seek(uint32_t index, float position) {
  TweenRecord& r = At(index);
  if (!r.Live() || EndIfOwnerGone(index)) return;
  r.position = position;
  if (position + kTimeSlack < r.delay) return;
  if (!r.started) {
    r.started = true;
    Begin(r);
    if (!r.Live()) return;
  }
  const float length = LoopLength(index);
  const int loops = LoopsToPlay(r);
  float local = position - r.delay - r.loopStart;
  while (local + kTimeSlack >= length) {
    Render(index, length, true);
    if (!r.Live()) return;
    ++r.loopsDone;
    if (loops != kInfiniteLoops && r.loopsDone >= loops) {
      Complete(index);
      return;
    }
    if (length <= 0) return;  // an empty endless loop goes round once a frame
    r.loopStart += length;
    local -= length;
    RestartLoop(index);
  }
  Render(index, std::max(local, 0.0f), false);
}

void TweenSystem::Render(uint32_t index, float local, bool atEnd) {
  TweenRecord& r = At(index);
  if (r.kind == TweenKind::Sequence) {
    RenderSequence(index, local, atEnd);
    return;
  }
  const float t = atEnd || r.duration <= 0 ? 1.0f : std::min(local / r.duration, 1.0f);
  Apply(r, t, atEnd);
}

void TweenSystem::RenderSequence(uint32_t index, float local, bool atEnd) {
  // Items run in the order they were added, so a callback appended after a tween sees it ended.
  // A callback may add items or kill the sequence: look the record up again after each one.
  std::vector<SequenceItem>& items = At(index).Timeline()->items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!At(index).Live()) return;
    SequenceItem& item = items[i];
    if (!atEnd && local + kTimeSlack < item.at) continue;
    if (item.child != kNoTween) {
      const uint32_t child = item.child;
      const float childLength = ItemLength(child);
      // Within the slack of its place, an item starts from exactly nothing.
      const float childTime = local - item.at < kTimeSlack ? 0.0f : std::min(local - item.at, childLength);
      Seek(child, atEnd ? childLength : childTime);
      continue;
    }
    if (item.fired) continue;
    item.fired = true;
    // Run from a local, as the callback may grow the list under it; put back for the next loop.
    TweenCallback callback = std::move(item.callback);
    callback.Run();
    if (i < items.size()) items[i].callback = std::move(callback);
  }
}

void TweenSystem::RestartLoop(uint32_t index) {
  // Each loop plays again from the start values read when the tween first began.
  TweenRecord& r = At(index);
  if (r.kind == TweenKind::ShakeRotation || r.kind == TweenKind::ShakePosition) r.Shake().walk = ShakeState{};
  TimelinePayload* timeline = r.Timeline();
  if (!timeline) return;
  for (size_t i = 0; i < timeline->items.size(); ++i) {
    SequenceItem& item = timeline->items[i];
    item.fired = false;
    if (item.child == kNoTween) continue;
    TweenRecord& child = At(item.child);
    if (child.state == TweenState::Done) child.state = TweenState::Active;
    if (!child.Live()) continue;
    child.position = 0;
    child.loopStart = 0;
    child.loopsDone = 0;
    RestartLoop(item.child);
  }
}

void TweenSystem::Complete(uint32_t index) {
  TweenRecord& r = At(index);
  r.state = TweenState::Done;
  TweenCallback callback = std::move(r.onComplete);
  callback.Run();
  // Kept for a sequence that plays this tween again in its next loop.
  if (!At(index).onComplete) At(index).onComplete = std::move(callback);
}

}  // namespace engine
