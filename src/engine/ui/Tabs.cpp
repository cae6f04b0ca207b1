/*
 * Keeps one index chosen and colours the tab images to match it. A tap becomes an index by its
 * share of the row's width, not by testing each image.
 */
#include "engine/ui/Tabs.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"

namespace engine {

void Tabs::AddTab(Image& tab) {
  tabs_.push_back(Ref<Image>(tab));
  Show();
}

void Tabs::Select(int index, bool notify) {
  if (tabs_.empty()) return;
  index = std::clamp(index, 0, Count() - 1);
  const bool changed = index != selected_;
  selected_ = index;
  Show();
  if (changed && notify) onSelect.Invoke(selected_);
}

void Tabs::OnClick(const Pointer& p) {
  const Widget* w = GetObject().Get<Widget>();
  if (!w || tabs_.empty()) return;
  const CanvasRect r = w->LocalRect();
  const float across = (ToLocal(p.position).x - r.min.x) / std::max(1.0f, r.Size().x);
  // With 4 tabs, a tap at 0.6 of the width gives 2.4, so tab 2; the right edge gives 4, which
  // Select clamps to 3.
  Select(static_cast<int>(std::floor(across * static_cast<float>(Count()))), true);
}

void Tabs::Show() {
  const Theme& theme = Theme::Of(GetScene());
  for (int i = 0; i < Count(); ++i)
    if (Image* tab = tabs_[static_cast<size_t>(i)].TryGet()) tab->color = i == selected_ ? theme.tabChosen : theme.tabIdle;
}

}  // namespace engine
