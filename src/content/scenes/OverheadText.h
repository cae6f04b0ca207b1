#pragma once
// The text over the fighters kept readable: name plates stacked in rows where they crowd, faded
// out where no row is free, and plates and damage numbers kept inside the screen's left and
// right edges.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
class AlphaGroup;
}
namespace game {
class CCharaController;
}

namespace content {

// The world's x range the main camera shows, each side narrowed by a margin.
struct ViewSpan {
  float left = 0.0f, right = 0.0f;
};
ViewSpan ShownSpan(engine::Scene& scene, float margin);

// Where a text of halfWidth centred at x goes to stay within the span: against the nearer edge
// when it would cross it, in the middle when it is wider than the span.
float KeepWithin(const ViewSpan& span, float x, float halfWidth);

// One plate as the stacking sees it: its centre, half its width and the row it stands in (-1
// for none).
struct PlateSpan {
  float x = 0.0f, halfWidth = 0.0f;
  int row = -1;
};
// The row for each plate, taken in the order given (the first ones are the most wanted): the
// lowest row where it keeps `gap` from every plate placed in that row before it, or -1 when no
// row has room (it fades). To go down from the row it stands in, a plate wants twice the gap.
std::vector<int> StackPlates(const std::vector<PlateSpan>& plates, int rows, float gap);
// The same into a buffer the caller keeps, so that laying out every frame allocates nothing.
void StackPlates(const std::vector<PlateSpan>& plates, int rows, float gap, std::vector<int>& taken);

// On a text's own object below a moving one (a damage number): slides it sideways so that the
// whole text stays in view, and a little toward the camera.
class KeepInView : public engine::Component {
 protected:
  void OnUpdate() override;
};

// Once a frame lays out the name plates of the match's fighters: the own one first, then the
// living, then the fallen.
class NamePlateRows : public engine::Component {
 protected:
  void OnUpdate() override;

 private:
  struct Plate {
    const game::CCharaController* chara;
    engine::Object* plate;
    engine::AlphaGroup* fade;
    float scale;
    int rank;
    size_t order;  // place in the fighters' list, which breaks ties of rank
  };
  // Kept from frame to frame so that the layout reuses their storage.
  std::vector<Plate> m_plates;
  std::vector<PlateSpan> m_spans, m_shown;
  std::vector<float> m_heights;
  std::vector<size_t> m_inView;
  std::vector<int> m_shownRows, m_rows;
};

}  // namespace content
