// The result's block buttons: a player met in a match can be kept out of the rooms this device
// joins later. A row names a character; its player's unique id came with the room's records.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetworkActionManager.h"
#include "game/screens/CAnnounce.h"
#include "game/screens/CResultLayer.h"
#include "rooms/protocol/Calls.h"

namespace game {
namespace {

// Text rows: the question and the note after it ({0} is the name), the popups' title, and the
// note for a player already on the list under its own title.
constexpr int kAskRow = 306, kDoneRow = 307, kTitleRow = 308, kAlreadyRow = 309, kAlreadyTitleRow = 282;
constexpr int kRowsPerSide = static_cast<int>(announce::kRowsPerSide);

std::string Text(int row) { return CSaveData::s_textTable.GetTextData(row); }

// The unique id of the player whose character the row names; none for a bot or a player who
// sent none.
std::optional<int> UniqueIdOf(int charaId) {
  const CNetworkActionManager* actions = CNetworkActionManager::instance();
  if (!actions) return std::nullopt;
  for (const auto& [actor, uniqId] : actions->m_playersUniqIdList)
    if (rooms::protocol::OwnsCharacter(charaId, actor, false)) return uniqId;
  return std::nullopt;
}

void Block(int uniqId, const std::string& name) {
  std::vector<int>& blocked = CSaveData::s_banUserList;
  if (std::find(blocked.begin(), blocked.end(), uniqId) != blocked.end()) {
    GameUtility::ShowPopup({.str = Text(kAlreadyRow), .title = Text(kAlreadyTitleRow), .isOneBtn = true});
    return;
  }
  blocked.push_back(uniqId);
  SaveLoad::SaveList(SAVE_KEY::BAN_USER_ID_LIST, blocked);
  GameUtility::ShowPopup({.str = CAnnounce::Fill(kDoneRow, name), .title = Text(kTitleRow), .isOneBtn = true});
}

}  // namespace

void CResultLayer::OnClick_cheatBtn(int _idx) {
  const std::vector<ResultRow>& list = std::abs(_idx) >= kRowsPerSide ? m_resultListRight : m_resultListLeft;
  const size_t at = static_cast<size_t>(std::abs(_idx) % kRowsPerSide);
  if (at >= list.size()) return;
  const ResultRow& row = list[at];
  const std::optional<int> uniqId = UniqueIdOf(row.id);
  if (!uniqId) return engine::log::Info("対象のユーザー情報がなかった");
  GameUtility::ShowPopup({.str = CAnnounce::Fill(kAskRow, row.name),
                          .title = Text(kTitleRow),
                          .eventA = [id = *uniqId, name = row.name] { Block(id, name); }});
}

}  // namespace game
