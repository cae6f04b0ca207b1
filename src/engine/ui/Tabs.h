#pragma once
// A row of tabs, one of them chosen. The tabs share the row's width evenly; a tap chooses the one
// under the finger and onSelect hears its index.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/ui/Event.h"
#include "engine/ui/Pointable.h"

namespace engine {

class Tabs : public Pointable {
 public:
  Event<int> onSelect;

  int Selected() const { return selected_; }
  int Count() const { return static_cast<int>(tabs_.size()); }
  void Select(int index, bool notify = false);

  void AddTab(Image& tab);

  bool TakesPress() const override { return true; }
  void OnClick(const Pointer& p) override;

 private:
  void Show();
  std::vector<Ref<Image>> tabs_;
  int selected_ = 0;
};

}  // namespace engine
