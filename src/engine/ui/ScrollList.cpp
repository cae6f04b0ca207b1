/*
 * Shows a long list through a ring of reused cell views. A new shape or source goes through
 * Reload, which lays out the canvas, counts and measures the rows and clamps the scroll. Drags,
 * inertia and direct calls change the scroll through SetScrollPosition, and both paths end in
 * Rebind, which places the cells and binds the ones whose index changed. The order in Reload
 * matters, because the scroll limit and the pool size are worked out from count_ and tops_.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/ClipRect.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// How much of the newest finger speed a drag's velocity takes each frame: smooth, yet quick to
// follow a flick.
constexpr float kVelocityFollow = 0.6f;

}  // namespace

void ScrollList::OnCreate() {
  Object& o = GetObject();
  if (!o.Get<Widget>()) o.Add<Widget>();
  if (!o.Get<ClipRect>()) o.Add<ClipRect>();
  // The content stretches across the viewport and hangs from its top edge, so with y up a positive
  // offset slides it upwards and brings later rows into view.
  Widget::Place top;
  top.anchorMin = {0.0f, 1.0f};
  top.anchorMax = {1.0f, 1.0f};
  top.pivot = {0.5f, 1.0f};
  top.sizeDelta = {0.0f, 0.0f};
  content_ = Ref<Object>(o.CreateChild("Content"));
  content_->Add<Widget>(top);
}

void ScrollList::SetShape(const Shape& shape) {
  shape_ = shape;
  shape_.columns = std::max(1, shape_.columns);
  Reload();
}

void ScrollList::SetSource(Source source) {
  source_ = std::move(source);
  Reload();
}

glm::vec2 ScrollList::ViewportSize() const { return GetObject().Get<Widget>()->Size(); }

float ScrollList::ContentHeight() const {
  if (OwnHeights()) return count_ > 0 ? tops_.back() - shape_.spacing.y : 0.0f;
  // Rounds up so a part-filled last row counts: 5 items in 2 columns make 3 rows, and at 80 high
  // with 10 between them that is 3 * 90 - 10 = 260.
  const int rows = (count_ + shape_.columns - 1) / shape_.columns;
  return rows > 0 ? static_cast<float>(rows) * RowPitch() - shape_.spacing.y : 0.0f;
}

float ScrollList::MaxScroll() const { return std::max(0.0f, ContentHeight() - ViewportSize().y); }

float ScrollList::RowTop(int row) const {
  return OwnHeights() ? tops_[static_cast<size_t>(row)] : static_cast<float>(row) * RowPitch();
}

int ScrollList::RowAt(float y) const {
  if (!OwnHeights()) return static_cast<int>(std::floor(y / RowPitch()));
  // The end mark in tops_ is left out of the search, so a point past the end still gives the last
  // row. With tops 0, 50, 120 and end 200, y = 60 finds 120 at position 2 and steps back to row 1.
  const auto after = std::upper_bound(tops_.begin(), tops_.end() - 1, y);
  return std::max(0, static_cast<int>(after - tops_.begin()) - 1);
}

void ScrollList::MeasureRows() {
  tops_.clear();
  if (!source_.height) return;
  tops_.reserve(static_cast<size_t>(count_) + 1);
  float top = 0.0f;
  lowestPitch_ = 0.0f;
  for (int row = 0; row < count_; ++row) {
    tops_.push_back(top);
    // A row of no height would ask for an endless pool: every row takes at least a unit.
    const float pitch = std::max(1.0f, source_.height(row)) + shape_.spacing.y;
    lowestPitch_ = row == 0 ? pitch : std::min(lowestPitch_, pitch);
    top += pitch;
  }
  // Pushed even when there are no rows, so after measuring, tops_ is empty only for a source
  // without heights, which is what OwnHeights tests.
  tops_.push_back(top);
}

void ScrollList::SetScrollPosition(float position) {
  scroll_ = std::clamp(position, 0.0f, MaxScroll());
  Rebind(false);
}

void ScrollList::Reload() {
  if (!Created()) return;
  if (Canvas* canvas = GetCanvas()) canvas->Layout();  // the viewport's size decides the pool
  count_ = source_.count ? std::max(0, source_.count()) : 0;
  MeasureRows();
  scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
  Rebind(true);
}

void ScrollList::GrowPool() {
  const float pitch = OwnHeights() ? lowestPitch_ : RowPitch();
  // The extra row covers a viewport that cuts a row at both ends: 400 high over a pitch of 90
  // gives 5 + 1 = 6 rows. The pool only grows, so cells left over from a longer list are hidden by
  // Rebind.
  const int rowsSeen = pitch > 0.0f ? static_cast<int>(std::ceil(ViewportSize().y / pitch)) + 1 : count_;
  const size_t wanted = static_cast<size_t>(std::min(count_, rowsSeen * Columns()));
  while (cells_.size() < wanted && source_.make) {
    Object& view = content_->CreateChild("Cell" + std::to_string(cells_.size()));
    Widget::Place place = Widget::At({0.0f, 1.0f}, {0.0f, 0.0f}, shape_.cell);
    view.Add<Widget>(place);
    source_.make(view);
    cells_.push_back({Ref<Object>(view), -1});
  }
}

// Row r of the content shows in slot (r * columns + column) % pool: a scroll by one row binds
// one row of views again, not all of them.
void ScrollList::Rebind(bool force) {
  if (!content_) return;
  GrowPool();
  Widget* content = content_->Get<Widget>();
  content->SetSize({0.0f, MaxScroll() + ViewportSize().y});
  content->SetOffset({0.0f, scroll_});
  if (cells_.empty()) return;
  const int pool = static_cast<int>(cells_.size());
  const int columns = Columns();
  const int first = RowAt(scroll_) * columns;
  const float gridWidth = static_cast<float>(columns) * (shape_.cell.x + shape_.spacing.x) - shape_.spacing.x;
  const float left = (ViewportSize().x - gridWidth) * 0.5f;
  for (int index = first; index < first + pool; ++index) {
    // With one column and a pool of 6, scrolling from row 0 to row 1 changes the indices from 0..5
    // to 1..6. Only index 6 is new, and it takes slot 0, which index 0 has just left.
    Cell& cell = cells_[static_cast<size_t>(index % pool)];
    Object* view = cell.view.TryGet();
    if (!view) continue;
    const bool shown = index < count_;
    view->SetActive(shown);
    if (!shown) {
      // Forgetting the index makes the cell bind again when it next comes into range.
      cell.index = -1;
      continue;
    }
    const int row = index / columns, column = index % columns;
    Widget* place = view->Get<Widget>();
    place->SetOffset({left + static_cast<float>(column) * (shape_.cell.x + shape_.spacing.x), -RowTop(row)});
    if (OwnHeights()) place->SetSize({shape_.cell.x, RowTop(row + 1) - RowTop(row) - shape_.spacing.y});
    // After a Reload the same index may stand for other data, so force binds it even though the
    // number has not changed.
    if (cell.index != index || force) {
      cell.index = index;
      if (source_.bind) source_.bind(*view, index);
    }
  }
}

void ScrollList::OnDragBegin(const Pointer&) {
  dragging_ = true;
  pull_ = 0.0f;
  velocity_ = 0.0f;
}

void ScrollList::OnDrag(const Pointer& p) {
  const float dt = std::max(GetTime().unscaledDeltaTime, 1e-4f);
  // From rest, a finger moving at a steady 500 units a second gives 300 after one frame and 420
  // after two.
  velocity_ += (p.delta.y / dt - velocity_) * kVelocityFollow;
  lastDragFrame_ = GetTime().frameCount;
  // Where the finger would put the list, above its top counted negative.
  const float wanted = scroll_ - pull_ + p.delta.y;
  // Pulling past the top is remembered while the scroll stays at 0. From a pull of 20, moving 10
  // back up makes wanted -10, so the list holds still until the finger has undone the whole pull.
  pull_ = std::max(0.0f, -wanted);
  SetScrollPosition(wanted);
}

void ScrollList::OnDragEnd(const Pointer&) {
  dragging_ = false;
  pull_ = 0.0f;
  // A finger that rested before it lifted throws nothing.
  if (GetTime().frameCount > lastDragFrame_ + 1) velocity_ = 0.0f;
}

void ScrollList::OnUpdate() {
  if (dragging_ || velocity_ == 0.0f) return;
  const float dt = GetTime().unscaledDeltaTime;
  const float before = scroll_;
  SetScrollPosition(scroll_ + velocity_ * dt);
  // Raising to the power of dt makes the slowdown the same at any frame rate: two steps of 0.01 s
  // keep as much speed as one of 0.02 s.
  velocity_ *= std::pow(kKeptPerSecond, dt);
  // Stopped by an end, or slow enough to call it still.
  if (scroll_ == before || std::abs(velocity_) < kStopSpeed) velocity_ = 0.0f;
}

}  // namespace engine
