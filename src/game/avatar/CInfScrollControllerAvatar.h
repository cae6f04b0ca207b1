#pragma once
// The avatar screen's part grid: the parts of one kind the player owns, first, each with its icon
// and marks, then locked cells up to the length of the kind's list, fed to the kit's recycling
// ScrollList on the same object (a grid of kColumns). A tap on an owned cell wears the part or
// takes it off again; caps show how many copies are owned and carry a favourite heart.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollList.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace game {

class CAvatarChangeLayer;
class ViewListIcon;

class CInfScrollControllerAvatar : public engine::Component {
 public:
  static constexpr int kNotOwned = -2;  // the id of a locked cell
  static constexpr int kColumns = 5;     // the scroll position below counts rows of five
  static constexpr int kCapCells = 80;   // both cap sets
  static constexpr int kCapLoop = 9999;  // caps are counted by copy, so the owned list may be long
  static constexpr int kCapRows = 15;

  struct Data {
    int avatarType = AvatarPartCatalogue::BODY;  // locked cells keep BODY
    int idx = kNotOwned;                          // the part id (cap id for caps)
    bool isNew = false;
    bool isLock = false;
    bool isEquip = false;
    int capNum = 0;  // copies owned; 1 for any other owned part

    bool operator==(const Data&) const = default;
  };

  // The cells of a tab and the scroll position (0 top, 1 bottom) that shows the worn part.
  struct Cells {
    std::vector<Data> cells;
    float position = 0.0f;
  };
  // Sorts `owned` in place (copies of a cap end up side by side). `avatar` is the saved id list;
  // one shorter than four entries wears nothing. `newMarks` holds the NEW codes.
  static Cells BuildCells(int tabIdx, std::vector<int>& owned, const std::vector<int>& avatar,
                          const std::vector<int>& newMarks);
  // The grid length of a tab: the full list lengths, specials included; 0 off the tabs.
  static int GetItemMaxNum(int tabIdx);

  // Set by the layout before the first frame: how a cell's widgets are built (with its
  // ViewListIcon), and the screen a tap reports to.
  std::function<ViewListIcon&(engine::Object& cell)> makeCell;
  engine::Ref<CAvatarChangeLayer> m_layer;

  // Copies the cells and shows them from `posPer` of the way down (negative is the top).
  void UpdateList(std::vector<Data> cells, float posPer);
  // Marks the cell of part `newIdx` worn and every other one not; -1 clears them all.
  void RefreshEquipData(int newIdx);
  const std::vector<Data>& Records() const { return _data; }
  // The record a cell view shows; none past the end.
  Data* At(int index);

  // A cell's tap: wear or take off the part (see CAvatarChangeLayer::OnClickIcon), and clear its
  // NEW mark for good.
  void OnTapCell(int index);
  // A cap cell's heart: the cap joins the favourites or leaves them (those the cap blend never
  // takes). The first time ever, a bubble at the heart says so.
  void OnTapFavourite(int index, const engine::Object* heart = nullptr);

 protected:
  void OnCreate() override;
  // Shows icons that became ready since the cells were bound.
  void OnUpdate() override;

 private:
  void Rebind();
  uint64_t m_iconGeneration = 0;
  engine::Ref<engine::ScrollList> scroller;
  std::vector<Data> _data;
};

}  // namespace game
