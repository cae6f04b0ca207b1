#pragma once
// A scrolling list or grid that makes only the cells it can show: a fixed pool of cell views,
// bound again to other rows as they scroll past. Its object is the viewport (clipped, dragged);
// cells sit on a content child that moves with the scroll. Scrolls vertically; more than one
// column makes a grid, filled row by row. A source may give each row its own height (a list of
// one column); otherwise every cell has the shape's size.
//
//   list.SetSource({.count = [&] { return items.size(); },
//                   .make = [&](Object& cell) { ...build the cell's widgets once... },
//                   .bind = [&](Object& cell, int index) { ...show items[index]... }});
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/Pointable.h"

namespace engine {

class ScrollList : public Pointable {
 public:
  struct Source {
    std::function<int()> count;
    std::function<void(Object& cell)> make;
    std::function<void(Object& cell, int index)> bind;
    // Optional: the row's height in canvas units, read again on each Reload. Cells keep the
    // shape's width, and the pool is sized for a viewport full of the lowest rows.
    std::function<float(int index)> height;
  };
  struct Shape {
    glm::vec2 cell{200.0f, 80.0f};  // canvas units
    glm::vec2 spacing{0.0f, 10.0f};
    int columns = 1;
  };
  // Inertia: speed lost per second, as a fraction kept (0.05 keeps 5% after one second).
  static constexpr float kKeptPerSecond = 0.05f;
  static constexpr float kStopSpeed = 5.0f;  // canvas units a second

  void SetShape(const Shape& shape);
  void SetSource(Source source);
  // Counts the rows again, binds every visible cell afresh and keeps the scroll within range.
  void Reload();

  float ScrollPosition() const { return scroll_; }  // canvas units from the top
  void SetScrollPosition(float position);
  float MaxScroll() const;
  float Velocity() const { return velocity_; }
  // How far the finger of the drag under way has pulled the list down past its top (0 after it
  // lifts): for a pull-to-refresh hint.
  float PullDistance() const { return pull_; }

  // Views made so far, and the row each one shows (-1 when hidden).
  size_t PoolSize() const { return cells_.size(); }
  int BoundIndex(size_t slot) const { return cells_[slot].index; }

  bool TakesDrag() const override { return true; }
  void OnDragBegin(const Pointer&) override;
  void OnDrag(const Pointer& p) override;
  void OnDragEnd(const Pointer&) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Cell {
    Ref<Object> view;
    int index = -1;
  };
  float RowPitch() const { return shape_.cell.y + shape_.spacing.y; }
  bool OwnHeights() const { return !tops_.empty(); }
  int Columns() const { return OwnHeights() ? 1 : shape_.columns; }
  float RowTop(int row) const;
  int RowAt(float y) const;  // the row under a point of the content, y from its top
  float ContentHeight() const;
  void MeasureRows();
  glm::vec2 ViewportSize() const;
  void GrowPool();
  void Rebind(bool force);

  Shape shape_;
  Source source_;
  Ref<Object> content_;
  std::vector<Cell> cells_;
  // With the source's own heights: each row's top and, last, the end of the final row's pitch.
  std::vector<float> tops_;
  float lowestPitch_ = 0.0f;
  int count_ = 0;
  float scroll_ = 0.0f, velocity_ = 0.0f, pull_ = 0.0f;
  bool dragging_ = false;
  uint64_t lastDragFrame_ = 0;
};

}  // namespace engine
