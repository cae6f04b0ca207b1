/*
 * Switches a grid cell's widgets on and off to match one record. Given a record, SetData sets its
 * marks both ways, on or off, because the recycling list hands the same cell one record after
 * another and a mark left alone would carry over. Show passes over references that are unset or
 * gone. The picture itself comes from the CAvatarChangeLayer above the cell.
 */
#include "game/avatar/ViewListIcon.h"

#include <algorithm>
#include <string>

#include "game/avatar/CAvatarChangeLayer.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

// An object already in the wanted state is left alone, so rebinding a cell calls SetActive just
// where something changes.
void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.TryGet(); object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void ShowButton(const engine::Ref<engine::Button>& b, bool shown) {
  if (engine::Button* button = b.TryGet()) Show(engine::Ref<engine::Object>(button->GetObject()), shown);
}

// Loads the saved list on each call, so the answer follows the save and no copy here can go stale.
// SetData asks for owned caps alone.
bool IsFavourite(int capId) {
  const std::vector<int> favourites = SaveLoad::LoadList<int>(SAVE_KEY::FAV_CAP_ID_LIST);
  return std::find(favourites.begin(), favourites.end(), capId) != favourites.end();
}

}  // namespace

void ViewListIcon::ShowWorn(bool worn) { Show(m_selectIconObj, worn); }
void ViewListIcon::ShowFavourite(bool favourite) { Show(m_favMark, favourite); }
void ViewListIcon::HideNew() { Show(m_newMark, false); }

void ViewListIcon::SetData(const CInfScrollControllerAvatar::Data* data) {
  engine::Object* badge = m_capNumText ? m_capNumText->GetObject().Parent() : nullptr;
  const engine::Ref<engine::Object> badgeRef = badge ? engine::Ref<engine::Object>(*badge) : engine::Ref<engine::Object>();
  if (!data) {
    Show(m_black, true);
    ShowButton(m_button, false);
    Show(m_newMark, false);
    Show(badgeRef, false);
    Show(m_selectIconObj, false);
    Show(m_lockMark, false);
    ShowButton(m_favButton, false);
    Show(m_iconBG2, false);
    if (m_iconImg) Show(engine::Ref<engine::Object>(m_iconImg->GetObject()), false);
    return;
  }
  const bool cap = data->avatarType == AvatarPartCatalogue::CAP;
  Show(m_black, false);
  Show(m_newMark, data->isNew);
  ShowWorn(data->isEquip);
  Show(m_lockMark, data->isLock);
  ShowButton(m_button, !data->isLock);
  // A single copy gets no number: capNum 1 hides the badge, 2 shows it.
  const bool counted = cap && !data->isLock && data->capNum > 1;
  Show(badgeRef, counted);
  if (counted) m_capNumText->SetNumber(data->capNum);
  ShowButton(m_favButton, cap && !data->isLock);
  ShowFavourite(cap && !data->isLock && IsFavourite(data->idx));
  Show(m_iconBG2, cap && data->idx >= AvatarPartCatalogue::kSecondCapIdBase);
  if (!m_iconImg) return;
  // Locked cells get no icon.
  Show(engine::Ref<engine::Object>(m_iconImg->GetObject()), !data->isLock);
  // A locked record's idx is kNotOwned, which names no part to fetch a picture for.
  if (data->isLock) return;
  if (CAvatarChangeLayer* layer = GetObject().GetInParent<CAvatarChangeLayer>())
    layer->ChangeAvatarImg(static_cast<AvatarPartCatalogue::PARTS_TYPE>(data->avatarType), data->idx, *m_iconImg);
}

}  // namespace game
