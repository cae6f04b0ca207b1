#pragma once
// A small dot on a corner of its parent: a count, or "!" for something new. Hidden at zero.
#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"

namespace engine {

class Badge : public Component {
 public:
  static constexpr int kMaxShown = 99;  // above it the badge reads "99+"

  void SetCount(int count);
  void SetAlert(bool alert);  // "!" whatever the count
  int Count() const { return count_; }
  bool Showing() const;

  void SetParts(Object& dot, Label& label);

 private:
  void Show();
  Ref<Object> dot_;
  Ref<Label> label_;
  int count_ = 0;
  bool alert_ = false;
};

}  // namespace engine
