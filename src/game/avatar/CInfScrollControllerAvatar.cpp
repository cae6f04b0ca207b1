// The part grid's cells: which parts a tab shows in what order, where it opens, and what a tap
// on a cell or a heart does.
#include "game/avatar/CInfScrollControllerAvatar.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/avatar/AvatarIcons.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/avatar/ViewListIcon.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

using Catalogue = AvatarPartCatalogue;

// Turns the player's owned ids into grid records and carries taps on them back to the avatar
// screen. BuildCells works out the records and the opening position without touching the grid;
// UpdateList stores them in _data, and the scroll list set up in OnCreate asks for count, make and
// bind as it shows them. Cell views are recycled, so a tap goes by the index its view was last
// bound to and finds the record through At. Wearing a part and marking a favourite change the save
// first and then rebind the shown cells.
constexpr int kFavouriteHintRow = 254;
constexpr float kFavouriteHintSeconds = 5.0f;

// How far past its row the worn cell is scrolled, by kind: small nudges that keep it in view.
constexpr float kRowNudge[Catalogue::kPartsTypeNum] = {0.00154f, 0.00114f, 0.003f, 0.015f};

// The worn part of a kind; nothing for a short list or an id the kind does not have (a damaged
// save must not mark a locked cell, whose id is kNotOwned, as worn).
int WornOf(const std::vector<int>& avatar, int tabIdx) {
  // FourIds gives four entries whatever the save holds, so the index is good for kinds 0 to 3;
  // callers must not pass another tab.
  return CAvatarChangeHelper::FourIds(avatar)[static_cast<size_t>(tabIdx)];
}

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

int CInfScrollControllerAvatar::GetItemMaxNum(int tabIdx) {
  switch (tabIdx) {
    case Catalogue::BODY: return static_cast<int>(Catalogue::NAME_PARTS_BODY.size());
    case Catalogue::HEAD: return static_cast<int>(Catalogue::NAME_PARTS_HEAD.size());
    case Catalogue::ACCESSORY: return static_cast<int>(Catalogue::NAME_PARTS_ACCESSORY.size());
    // Caps are spread over two name tables, and both count. BuildCells does not use this sum, as
    // the cap tab has a fixed size.
    case Catalogue::CAP: return static_cast<int>(Catalogue::NAME_PARTS_CAP.size() + Catalogue::NAME_PARTS_CAP2.size());
    default: return 0;
  }
}

CInfScrollControllerAvatar::Cells CInfScrollControllerAvatar::BuildCells(int tabIdx, std::vector<int>& owned,
                                                                          const std::vector<int>& avatar,
                                                                          const std::vector<int>& newMarks) {
  const bool caps = tabIdx == Catalogue::CAP;
  const bool kind = tabIdx >= 0 && tabIdx < Catalogue::kPartsTypeNum;
  // Sorting puts the cells in id order and is done on the caller's own list. The loop relies on
  // owned entries filling the first ownedNum places, with locked cells after them.
  std::sort(owned.begin(), owned.end());
  const int ownedNum = static_cast<int>(owned.size());
  // The listed kinds get a cell for each catalogue entry: with 10 in the catalogue and 3 owned, 3
  // open cells come first and 7 locked ones follow. The larger of the two numbers is taken so that
  // owned parts beyond the catalogue's size still get a cell. A tab off the kinds gives no cells.
  const int loop = !kind ? 0 : caps ? kCapLoop : std::max(GetItemMaxNum(tabIdx), ownedNum);
  const int rows = caps ? kCapRows : loop / kColumns;
  const int worn = kind ? WornOf(avatar, tabIdx) : Catalogue::kNoPart;
  Cells out;
  bool foundWorn = false;
  for (int i = 0; i < loop; ++i) {
    const bool isOwned = i < ownedNum;
    if (caps && isOwned) {
      const int id = owned[static_cast<size_t>(i)];
      // The cap list holds one entry per copy, and copies share a cell. Owned {3, 3, 7} gives a
      // cell for 3 with capNum 2 and a cell for 7 with capNum 1. The skipped entry adds no cell,
      // so from here on i runs ahead of the cell count.
      auto same = std::find_if(out.cells.begin(), out.cells.end(), [id](const Data& d) { return d.idx == id; });
      if (same != out.cells.end()) {
        ++same->capNum;
        continue;
      }
    }
    // Locked cells pad the cap tab up to kCapCells and no further. The test spares owned caps, so
    // a player with more different caps than that still sees them.
    if (caps && !isOwned && static_cast<int>(out.cells.size()) >= kCapCells) break;
    Data cell;
    cell.isLock = !isOwned;
    if (isOwned) {
      cell.idx = owned[static_cast<size_t>(i)];
      cell.capNum = 1;
      cell.avatarType = tabIdx;
      // The mark is the id shifted by its kind, so that equal ids of two kinds stay apart. It has
      // to match the code OnTapCell erases through NewMarkCode, or the mark would never go away.
      // Caps carry none.
      if (!caps) cell.isNew = Holds(newMarks, cell.idx + tabIdx * Catalogue::kNewMarkKindStep);
    }
    // Only the first worn cell is marked, and the list opens on its row.
    if (!foundWorn && cell.idx == worn) {
      cell.isEquip = true;
      foundWorn = true;
      // Caps count from the cells built so far, because merged copies make i too large: with {3,
      // 3, 7} and 7 worn, i is 2 but the cell is number 1.
      const int n = caps ? static_cast<int>(out.cells.size()) : i;
      const int row = n / kColumns;
      // The share of the rows above the worn one, plus a nudge that grows with the row. For a body
      // in row 3 of 12 it is 3/12 + 0.00154 * 3 = 0.25462. Without a worn cell the position keeps
      // its default.
      out.position = (rows > 0 ? static_cast<float>(row) / static_cast<float>(rows) : 0.0f) +
                     kRowNudge[tabIdx] * static_cast<float>(row);
    }
    out.cells.push_back(cell);
  }
  return out;
}

void CInfScrollControllerAvatar::OnCreate() {
  engine::ScrollList* list = GetObject().Get<engine::ScrollList>();
  if (!list) {
    engine::log::Error("CInfScrollControllerAvatar: ScrollList が無い");
    return;
  }
  scroller = engine::Ref<engine::ScrollList>(*list);
  // The callbacks hold a reference they can test instead of a bare this, so a call after the
  // controller has gone does nothing.
  const engine::Ref<CInfScrollControllerAvatar> self(*this);
  // Whole rows: the cells of a last row past the records show dark and empty.
  list->SetSource({.count =
                       [self] {
                         if (!self) return 0;
                         const int n = static_cast<int>(self->_data.size());
                         // Rounds up to a full row: if kColumns were 5, 11 records would give 15
                         // cells. The last 4 have no record, and bind gets null for them.
                         return (n + kColumns - 1) / kColumns * kColumns;
                       },
                   .make =
                       [self](engine::Object& cell) {
                         if (!self || !self->makeCell) return;
                         ViewListIcon& view = self->makeCell(cell);
                         const engine::Ref<ViewListIcon> at(view);
                         // A recycled view taps for whichever record it shows at the time.
                         if (engine::Button* button = view.m_button.TryGet())
                           button->onClick.Add([self, at] {
                             if (self && at) self->OnTapCell(at->m_index);
                           });
                         if (engine::Button* heart = view.m_favButton.TryGet())
                           heart->onClick.Add([self, at] {
                             if (self && at) self->OnTapFavourite(at->m_index, at->m_favButton ? &at->m_favButton->GetObject() : nullptr);
                           });
                       },
                   .bind =
                       [self](engine::Object& cell, int index) {
                         if (!self) return;
                         cell.SetName("Cell " + std::to_string(index));
                         ViewListIcon* view = cell.Get<ViewListIcon>();
                         if (!view) return;
                         // The button handlers read this index when tapped, so it must be renewed
                         // at each bind. They are added once, in make; adding them here would
                         // stack another handler on each reuse.
                         view->m_index = index;
                         const Data* data = self->At(index);
                         view->SetData(data);
                         // Hands the worn cell's frame to the screen, which let go of the old one
                         // when the tab changed. It happens as the cell is bound, so a worn cell
                         // out of view has not been handed over yet.
                         if (CAvatarChangeLayer* layer = self->m_layer.TryGet(); layer && data && data->isEquip)
                           layer->m_selectMark = view->m_selectIconObj;
                       }});
}

// The one way from a cell number to its record. Null covers the padding of the last row and an
// index left over from a longer list, so callers test it before use.
CInfScrollControllerAvatar::Data* CInfScrollControllerAvatar::At(int index) {
  if (index < 0 || index >= static_cast<int>(_data.size())) return nullptr;
  return &_data[static_cast<size_t>(index)];
}

void CInfScrollControllerAvatar::UpdateList(std::vector<Data> cells, float posPer) {
  _data = std::move(cells);
  engine::ScrollList* list = scroller.TryGet();
  if (!list) return;
  // Counted again before it scrolls: a scroll binds cells, and the old count may pass the new end.
  list->Reload();
  // The position is a share of the whole scroll range, 0 being the top, and is scaled only after
  // the reload because MaxScroll depends on the new count.
  list->SetScrollPosition(std::max(0.0f, posPer) * list->MaxScroll());
}

void CInfScrollControllerAvatar::OnUpdate() {
  const AvatarIconSource* icons = GetScene().GetService<AvatarIconSource>();
  // Compares generations so that the cells are bound again only when the icon source has changed,
  // not on each update. This is how cells shown without an icon get theirs later.
  if (!icons || icons->Generation() == m_iconGeneration) return;
  m_iconGeneration = icons->Generation();
  Rebind();
}

void CInfScrollControllerAvatar::Rebind() {
  if (engine::ScrollList* list = scroller.TryGet()) list->Reload();
}

void CInfScrollControllerAvatar::RefreshEquipData(int newIdx) {
  // Takes a part id, not a cell number, and sets the flag on each record, so the old mark goes as
  // the new one comes. kNoPart leaves nothing worn.
  for (Data& d : _data) d.isEquip = d.idx == newIdx;
  Rebind();
}

void CInfScrollControllerAvatar::OnTapCell(int index) {
  Data* data = At(index);
  CAvatarChangeLayer* layer = m_layer.TryGet();
  if (!data || data->isLock || !layer) return;
  const auto type = static_cast<Catalogue::PARTS_TYPE>(data->avatarType);
  const std::string* name = Catalogue::FindName(type, data->idx);
  if (!name) return;
  const std::vector<int> avatar = SaveLoad::LoadList<int>(SAVE_KEY::AVATAR);
  // Worked out before OnClickIcon, which saves the changed avatar: read afterwards, a part just
  // put on would look like one taken off. A body does not count, as the screen never takes it off.
  const bool takenOff = type != Catalogue::BODY && WornOf(avatar, type) == data->idx;
  const int id = data->idx;
  layer->OnClickIcon(*name);
  if (data->isNew) {
    // The record and the saved list both lose the mark: the record for the rebind below, the list
    // for the next time the tab is built. The data pointer is still good here because OnClickIcon
    // leaves _data alone.
    data->isNew = false;
    std::vector<int> marks = SaveLoad::LoadList<int>(SAVE_KEY::NEW_MARK_AVATAR_LIST);
    marks.erase(std::remove(marks.begin(), marks.end(), Catalogue::NewMarkCode(type, id)), marks.end());
    SaveLoad::SaveList(SAVE_KEY::NEW_MARK_AVATAR_LIST, marks);
  }
  RefreshEquipData(takenOff ? Catalogue::kNoPart : id);
}

void CInfScrollControllerAvatar::OnTapFavourite(int index, const engine::Object* heart) {
  Data* data = At(index);
  // Hearts work on owned caps alone; padding, locked cells and other kinds are ignored.
  if (!data || data->isLock || data->avatarType != Catalogue::CAP) return;
  // The first heart ever tapped says what favourites are for.
  if (!SaveLoad::GetOneceFlgAndSetTrue(kOnceFlagCapFavPopup) && heart)
    GameUtility::ShowGeneralPopup(CSaveData::s_textTable.GetTextData(kFavouriteHintRow), GameUtility::GetCanvasPos(*heart),
                                  kFavouriteHintSeconds);
  std::vector<int> favourites = SaveLoad::LoadList<int>(SAVE_KEY::FAV_CAP_ID_LIST);
  // A second tap takes the cap out again, so an id is in the list at most once through this path.
  // The saved list is what changes, not _data, and the rebind has the shown cells set up afresh.
  auto it = std::find(favourites.begin(), favourites.end(), data->idx);
  if (it != favourites.end()) {
    favourites.erase(it);
  } else {
    favourites.push_back(data->idx);
  }
  SaveLoad::SaveList(SAVE_KEY::FAV_CAP_ID_LIST, favourites);
  Rebind();
}

}  // namespace game
