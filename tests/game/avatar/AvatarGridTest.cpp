// The part grid's cells: owned parts first in id order, locked cells up to the kind's length,
// cap copies counted on one cell, and the scroll position that opens on the worn part.
#include "game/avatar/CInfScrollControllerAvatar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "game/avatar/CAvatarChangeLayer.h"
#include "game/data/CSaveData.h"

using namespace game;
using Grid = CInfScrollControllerAvatar;
using Catalogue = AvatarPartCatalogue;

namespace {

// IdsFrom(0, 257) gives 0 to 256, a player who owns the whole list of heads.
std::vector<int> IdsFrom(int first, int count) {
  std::vector<int> ids(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) ids[static_cast<size_t>(i)] = first + i;
  return ids;
}

int Count(const Grid::Cells& c, bool locked) {
  return static_cast<int>(std::count_if(c.cells.begin(), c.cells.end(), [locked](const Grid::Data& d) { return d.isLock == locked; }));
}

TEST(AvatarGrid, OwnedAndLockedCellsAndTheOpeningRow) {
  struct Case {
    const char* what;
    int tab;
    std::vector<int> owned;
    std::vector<int> avatar;
    int ownedCells, lockedCells;
    float position;
  };
  // The locked cells are the kind's length less the owned cells, not less the owned ids: caps
  // 1003, 5 and 5 take two cells, so 80 - 2 leaves 78, while three bodies leave 237 - 3 = 234.
  // Head 100 is at index 100 with five cells to a row, hence row 20; 257 cells fill 51 whole rows,
  // and the expected position is 20 / 51 + 0.0228, about 0.415.
  const Case cases[] = {
      {"three starting bodies, the third worn: row 0", Catalogue::BODY, {2, 0, 1}, {2, 0, -1, -1}, 3, 234, 0.0f},
      {"every head, head 100 worn: row 20 of 51", Catalogue::HEAD, IdsFrom(0, 257), {0, 100, -1, -1}, 257, 0,
       20.0f / 51.0f + 0.00114f * 20.0f},
      {"three caps, two of them copies", Catalogue::CAP, {1003, 5, 5}, {0, 0, -1, 1003}, 2, 78, 0.0f},
      {"accessories with none worn", Catalogue::ACCESSORY, {164, 3}, {0, 0, -1, -1}, 2, 177, 0.0f},
      {"a saved avatar list that is empty wears nothing", Catalogue::HEAD, {4, 9}, {}, 2, 255, 0.0f},
      {"a short saved list wears nothing either", Catalogue::BODY, {1}, {1, 0}, 1, 236, 0.0f},
      {"a damaged saved id marks no locked cell", Catalogue::CAP, {5}, {0, 0, -1, -2}, 1, 79, 0.0f},
      {"a tab off the kinds shows nothing", 7, {1, 2}, {0, 0, -1, -1}, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    // BuildCells sorts the list it is handed, so it gets a copy: the case is const, and the check
    // of the worn part below still reads the list as written.
    std::vector<int> owned = c.owned;
    const Grid::Cells built = Grid::BuildCells(c.tab, owned, c.avatar, {});
    EXPECT_EQ(Count(built, false), c.ownedCells) << c.what;
    EXPECT_EQ(Count(built, true), c.lockedCells) << c.what;
    EXPECT_FLOAT_EQ(built.position, c.position) << c.what;
    const int worn = static_cast<int>(std::count_if(built.cells.begin(), built.cells.end(), [](const Grid::Data& d) { return d.isEquip; }));
    // The size and tab tests come first because they guard the index: with an empty list or tab 7
    // the condition stops before c.avatar is read out of range. A negative id, -1 or the damaged
    // -2, counts as nothing worn.
    const bool wears = c.avatar.size() == 4 && c.tab < 4 && c.avatar[static_cast<size_t>(c.tab)] >= 0 &&
                       std::find(c.owned.begin(), c.owned.end(), c.avatar[static_cast<size_t>(c.tab)]) != c.owned.end();
    EXPECT_EQ(worn, wears ? 1 : 0) << c.what;
  }
}

TEST(AvatarGrid, CapCopiesShareACellAndTheOwnedListIsSorted) {
  std::vector<int> owned = {1003, 5, 5};
  // Cap 5 is given a NEW code here; without one, the check that its cell carries no mark would
  // prove nothing.
  const Grid::Cells built = Grid::BuildCells(Catalogue::CAP, owned, {0, 0, -1, 1003}, {Catalogue::NewMarkCode(Catalogue::CAP, 5)});
  EXPECT_EQ(owned, (std::vector<int>{5, 5, 1003})) << "sorted in place, copies side by side";
  // Two owned cells and 78 locked ones. The check is fatal because the lines below index into the
  // cells.
  ASSERT_EQ(built.cells.size(), 80u);
  // Fields left out of the braces take their defaults, so this comparison also requires isEquip
  // and isNew to be unset.
  EXPECT_EQ(built.cells[0], (Grid::Data{.avatarType = Catalogue::CAP, .idx = 5, .capNum = 2}))
      << "caps never carry the NEW mark in the grid";
  EXPECT_EQ(built.cells[1], (Grid::Data{.avatarType = Catalogue::CAP, .idx = 1003, .isEquip = true, .capNum = 1}));
  EXPECT_EQ(built.cells[2], (Grid::Data{.isLock = true})) << "a locked cell keeps the record's defaults";
}

TEST(AvatarGrid, NewMarksFollowTheirKindsCode) {
  std::vector<int> owned = {5, 6};
  // One list holds the codes of different kinds. Matching on the bare id 6 would wrongly mark head
  // 6 from the body's entry.
  const Grid::Cells built = Grid::BuildCells(Catalogue::HEAD, owned, {0, 6, -1, -1},
                                             {Catalogue::NewMarkCode(Catalogue::HEAD, 5), Catalogue::NewMarkCode(Catalogue::BODY, 6)});
  EXPECT_TRUE(built.cells[0].isNew) << "head 5 is 1005";
  EXPECT_FALSE(built.cells[1].isNew) << "6 is body 6's code, not head 6's";
  EXPECT_TRUE(built.cells[1].isEquip);
}

// These lengths are what the owned and locked cells of a tab add up to. They exceed the header's
// totals for bodies (237 against 222) and accessories (179 against 164), while heads have 257 in
// both.
TEST(AvatarGrid, GridLengthsOfTheTabs) {
  EXPECT_EQ(Grid::GetItemMaxNum(Catalogue::BODY), 237);
  EXPECT_EQ(Grid::GetItemMaxNum(Catalogue::HEAD), 257);
  EXPECT_EQ(Grid::GetItemMaxNum(Catalogue::ACCESSORY), 179);
  EXPECT_EQ(Grid::GetItemMaxNum(Catalogue::CAP), 80);
  EXPECT_EQ(Grid::GetItemMaxNum(4), 0);
}

// The header over the grid counts the owned parts against the regular ones (no player is given a
// special part), and caps by copy.
TEST(AvatarGrid, TheOwnedCountHeader) {
  // make_tuple copies the four static lists, which outlive this test. The checks before the
  // restore are EXPECT, since a failed ASSERT would return early and leave the changed lists to
  // later tests.
  const auto saved = std::make_tuple(CSaveData::s_haveItemList_body, CSaveData::s_haveItemList_head,
                                     CSaveData::s_haveItemList_accessory, CSaveData::s_haveItemList_cap);
  CSaveData::s_haveItemList_body = {0, 1, 2};
  CSaveData::s_haveItemList_head = {0};
  CSaveData::s_haveItemList_accessory = {};
  CSaveData::s_haveItemList_cap = {5, 5};
  EXPECT_EQ(CAvatarChangeLayer::HaveNumText(Catalogue::BODY), "3/222");
  EXPECT_EQ(CAvatarChangeLayer::HaveNumText(Catalogue::HEAD), "1/257");
  EXPECT_EQ(CAvatarChangeLayer::HaveNumText(Catalogue::ACCESSORY), "0/164");
  EXPECT_EQ(CAvatarChangeLayer::HaveNumText(Catalogue::CAP), "2") << "two copies of one cap";
  EXPECT_EQ(CAvatarChangeLayer::HaveNumText(5), "");
  std::tie(CSaveData::s_haveItemList_body, CSaveData::s_haveItemList_head, CSaveData::s_haveItemList_accessory,
           CSaveData::s_haveItemList_cap) = saved;
}

}  // namespace
