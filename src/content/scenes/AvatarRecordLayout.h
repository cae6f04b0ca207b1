#pragma once
// The avatar screen's record panel, over the part grid: a tab for each of the three past seasons
// and this one, and the figures of the season shown.
#include "engine/render/ui/Widget.h"
#include "engine/ui/Panel.h"
#include "game/avatar/CAvatarChangeLayer.h"

namespace content {

// `place` is the grid's, in the shelf; the panel starts hidden.
void BuildRecordPanel(engine::Panel shelf, const engine::Widget::Place& place, game::CAvatarChangeLayer& screen,
                      const engine::Ref<game::CAvatarChangeLayer>& layer);

}  // namespace content
