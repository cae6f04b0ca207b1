/*
 * Keeps the pool of tween records, advances the playing ones once a frame, and kills them or joins
 * them into sequences. Acquire lists every new record in `top_`; RunPhase seeks those that no
 * sequence plays, then Sweep frees the ended ones and drops those a sequence has taken over. A
 * sequence drives its children and frees them with itself. Records sit behind pointers, so a
 * reference to one survives the pool growing while a callback makes tweens. Freeing raises a
 * record's generation, which is how Find turns away old handles.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Fault.h"

namespace engine {
namespace {
// Room for the game's busiest moments (a full battle: 200 tweens and 200 sequences) before the
// pool has to grow.
constexpr size_t kReservedRecords = 400;

// Empties a payload for its next tween, keeping its lists' storage.
struct ClearPayload {
  void operator()(std::monostate&) const {}
  void operator()(PathPayload& p) const {
    p.points.clear();
    p.lengths.clear();
  }
  void operator()(TimelinePayload& p) const {
    p.items.clear();
    p.length = 0;
  }
  template <class Payload>
  void operator()(Payload& p) const {
    // Resetting to defaults also releases the getter and setter, with whatever they captured.
    p = Payload{};
  }
};

// Gives a record its kind's payload, keeping the one it has when that fits.
void PreparePayload(TweenPayload& payload, TweenKind kind) {
  if (payload.index() == PayloadIndexOf(kind)) return;
  // Each payload type needs its own case. One that fell to the default would get a monostate, and
  // accessors such as Motion() would then dereference null.
  switch (PayloadIndexOf(kind)) {
    case kPayloadIndex<MotionPayload>: payload.emplace<MotionPayload>(); break;
    case kPayloadIndex<PathPayload>: payload.emplace<PathPayload>(); break;
    case kPayloadIndex<ShakePayload>: payload.emplace<ShakePayload>(); break;
    case kPayloadIndex<FloatPayload>: payload.emplace<FloatPayload>(); break;
    case kPayloadIndex<ColorPayload>: payload.emplace<ColorPayload>(); break;
    case kPayloadIndex<TimelinePayload>: payload.emplace<TimelinePayload>(); break;
    default: payload.emplace<std::monostate>(); break;
  }
}

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : scene_(scene) {
  // This reserves room for the pointers only; Reserve creates the records themselves.
  records_.reserve(kReservedRecords);
  for (auto& free : free_) free.reserve(kReservedRecords);
  top_.reserve(kReservedRecords);
  scene_.AddSystem(Phase::Tweens, *this);
  scene_.SetService<TweenSystem>(this);
}

TweenSystem::~TweenSystem() {
  scene_.RemoveSystem(*this);
  // Another system may have taken over the service since, and its entry must stay.
  if (scene_.GetService<TweenSystem>() == this) scene_.SetService<TweenSystem>(nullptr);
}

TweenSystem& TweenSystem::Of(Scene& scene) {
  TweenSystem* system = scene.GetService<TweenSystem>();
  if (!system) throw std::logic_error("this scene has no tween system");
  return *system;
}

// ---- the frame

void TweenSystem::RunPhase(Phase phase) {
  if (phase != Phase::Tweens) return;
  const Time& time = scene_.GetTime();
  // Tweens made during this pass (by a callback) are left for the next frame, like any other.
  const size_t count = top_.size();
  // By index, because a callback that makes a tween can reallocate `top_`. Entries are removed
  // only in Sweep, after the loop, so the count taken above stays valid.
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = top_[i];
    TweenRecord& r = At(index);
    if (!r.Live() || r.parent != kNoTween || r.paused || r.createdFrame == time.frameCount) continue;
    Seek(index, r.position + (r.unscaled ? time.unscaledDeltaTime : time.deltaTime));
    // Forget whole loops already played, so that an endless tween keeps its clock small and exact.
    if (r.Live() && r.loopStart > 0) {
      // Both drop by the same amount, so the time within the loop is unchanged: with delay 0.5,
      // position 2.7 and loop start 2, it is 0.2 before and after.
      r.position -= r.loopStart;
      r.loopStart = 0;
    }
  }
  Sweep();
}

// ---- the pool

void TweenSystem::Reserve(size_t count) {
  records_.reserve(count);
  while (records_.size() < count) {
    // The index is taken before the record is added, and a fresh record holds a monostate, so it
    // belongs in that list.
    free_[kPayloadIndex<std::monostate>].push_back(static_cast<uint32_t>(records_.size()));
    records_.push_back(std::make_unique<TweenRecord>());
  }
}

uint32_t TweenSystem::Acquire(TweenKind kind, TweenOwner owner, float seconds) {
  // A record that last carried this kind's payload first: its lists have room already.
  std::vector<uint32_t>* from = &free_[PayloadIndexOf(kind)];
  // Failing that, any free record will do, and PreparePayload swaps its payload.
  for (size_t i = 0; from->empty() && i < free_.size(); ++i) from = &free_[i];
  uint32_t index;
  if (!from->empty()) {
    index = from->back();
    from->pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.push_back(std::make_unique<TweenRecord>());
  }
  // Only the fields that differ from a fresh record are set below; Free has already reset the
  // rest.
  TweenRecord& r = At(index);
  PreparePayload(r.payload, kind);
  r.state = TweenState::Active;
  r.kind = kind;
  r.id = kNoTweenId;
  r.owner = std::move(owner);
  r.duration = seconds > 0 ? seconds : 0;
  r.createdFrame = scene_.GetTime().frameCount;
  // Tweens meant for a sequence are listed too, until Place gives them a parent and Sweep drops
  // them.
  top_.push_back(index);
  return index;
}

TweenRecord* TweenSystem::Find(uint32_t index, uint32_t generation) {
  if (index >= records_.size()) return nullptr;
  TweenRecord& r = At(index);
  // A tween that is done or killed is no longer found, even before Sweep frees it.
  return r.generation == generation && r.Live() ? &r : nullptr;
}

void TweenSystem::Free(uint32_t index) {
  TweenRecord& r = At(index);
  // Children go first, while the timeline still names them. Any still listed in `top_` are skipped
  // by Sweep because their state is Free.
  if (const TimelinePayload* timeline = r.Timeline())
    for (const SequenceItem& item : timeline->items)
      if (item.child != kNoTween) Free(item.child);
  // A fresh record that keeps its payload's storage, so that reuse allocates nothing.
  TweenPayload payload = std::move(r.payload);
  std::visit(ClearPayload{}, payload);
  const uint32_t generation = r.generation + 1;
  r = TweenRecord{};
  r.generation = generation;
  r.payload = std::move(payload);
  free_[r.payload.index()].push_back(index);
}

void TweenSystem::Sweep() {
  // Compacts the list in place: `kept` never runs ahead of the entry being read, so nothing unread
  // is overwritten.
  size_t kept = 0;
  for (const uint32_t index : top_) {
    TweenRecord& r = At(index);
    // Freed with its sequence earlier in this sweep, or now played by a sequence.
    if (r.state == TweenState::Free || r.parent != kNoTween) continue;
    if (!r.Live()) {
      Free(index);
      continue;
    }
    top_[kept++] = index;
  }
  top_.resize(kept);
}

// Walks the whole pool, and counts a sequence and each of its live children separately.
size_t TweenSystem::ActiveCount() const {
  return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r->Live(); }));
}

// ---- killing

void TweenSystem::Kill(uint32_t index, bool complete) {
  TweenRecord& r = At(index);
  if (!r.Live()) return;
  if (complete) {
    if (r.loops == kInfiniteLoops) r.loops = r.loopsDone + 1;  // the loop under way is the last
    // Seeks to the end of the last loop, so remaining callbacks and onComplete run. With delay
    // 0.5, length 2 and one of 3 loops done, that is 0.5 + 2 + 2 * 2 = 6.5.
    Seek(index, r.delay + r.loopStart + LoopLength(index) * static_cast<float>(LoopsToPlay(r) - r.loopsDone));
  }
  if (!r.Live()) return;
  r.state = TweenState::Killed;
  if (const TimelinePayload* timeline = r.Timeline())
    for (const SequenceItem& item : timeline->items)
      if (item.child != kNoTween) Kill(item.child, false);
}

int TweenSystem::KillAllOf(const TweenOwner& owner, bool complete) {
  // An unbound owner matches nothing, rather than every tween without an owner.
  if (!owner.Bound()) return 0;
  int killed = 0;
  const size_t count = top_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = top_[i];
    TweenRecord& r = At(index);
    // A child is not matched by its own owner here; it goes only with its sequence.
    if (!r.Live() || r.parent != kNoTween || !r.owner.Is(owner.Life())) continue;
    Kill(index, complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::KillById(int id, bool complete) {
  // Tweens without an id all carry this value, so it must not select them.
  if (id == kNoTweenId) return 0;
  int killed = 0;
  const size_t count = top_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = top_[i];
    const TweenRecord& r = At(index);
    if (!r.Live() || r.parent != kNoTween || r.id != id) continue;
    Kill(index, complete);
    ++killed;
  }
  return killed;
}

void TweenSystem::KillAll() {
  // Iterating directly works because a kill without completion runs no callbacks, so `top_` cannot
  // grow here.
  for (const uint32_t index : top_)
    if (At(index).parent == kNoTween) Kill(index, false);
}

// ---- building sequences

void TweenSystem::Place(uint32_t sequence, uint32_t child, Placement where, float at) {
  TimelinePayload* timeline = At(sequence).Timeline();
  TweenRecord& item = At(child);
  if (!timeline) return;
  // Walks up through the parents, so indirect loops are caught too: if A holds B, placing A into B
  // finds A one step up.
  for (uint32_t up = sequence; up != kNoTween; up = At(up).parent) {
    if (up == child) {
      ReportFault("tween: a sequence cannot contain itself");
      return;
    }
  }
  if (item.parent != kNoTween || item.started) {
    ReportFault("tween: only a tween that is neither playing nor in a sequence can join a sequence");
    return;
  }
  // The end is that of the longest item, not the last added: with items ending at 5 and then 2,
  // the new one starts at 5.
  if (where == Placement::End) at = LoopLength(sequence);
  if (where == Placement::WithPrevious) at = timeline->items.empty() ? 0.0f : timeline->items.back().at;
  item.parent = sequence;
  // Time already counted towards its delay is dropped, as the sequence now sets its clock.
  item.position = 0;
  timeline->items.push_back({child, at > 0 ? at : 0.0f, {}, false});
}

void TweenSystem::PlaceCallback(uint32_t sequence, TweenCallback callback, Placement where, float at) {
  TimelinePayload* timeline = At(sequence).Timeline();
  if (!timeline) return;
  if (where == Placement::End) at = LoopLength(sequence);
  timeline->items.push_back({kNoTween, at > 0 ? at : 0.0f, std::move(callback), false});
}

void TweenSystem::PlaceInterval(uint32_t sequence, float seconds) {
  TimelinePayload* timeline = At(sequence).Timeline();
  if (!timeline) return;
  // An interval adds no item; it only moves the end. After items ending at 3, an interval of 2
  // makes the length 5, where the next appended item starts.
  timeline->length = LoopLength(sequence) + (seconds > 0 ? seconds : 0.0f);
}

}  // namespace engine
