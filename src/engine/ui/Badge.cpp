/*
 * Keeps a badge's count and alert flag; every setter ends in Show, which updates the dot and the
 * label if they still exist.
 */
#include "engine/ui/Badge.h"

#include <string>

#include "engine/scene/Object.h"

namespace engine {

void Badge::SetParts(Object& dot, Label& label) {
  dot_ = Ref<Object>(dot);
  label_ = Ref<Label>(label);
  Show();
}

void Badge::SetCount(int count) {
  count_ = count < 0 ? 0 : count;
  Show();
}

void Badge::SetAlert(bool alert) {
  alert_ = alert;
  Show();
}

bool Badge::Showing() const { return alert_ || count_ > 0; }

void Badge::Show() {
  if (Object* dot = dot_.TryGet()) dot->SetActive(Showing());
  Label* label = label_.TryGet();
  if (!label) return;
  // An alert hides the count; otherwise 99 reads "99" and 100 reads "99+".
  if (alert_) label->SetText("!");
  else if (count_ > kMaxShown) label->SetText(std::to_string(kMaxShown) + "+");
  else label->SetNumber(count_);
}

}  // namespace engine
