// The result's block button: a player met in the match goes on the player's own block list, after
// a question, so that later rooms keep the two apart. A bot's row, or that of a player who sent no
// id, has nobody to block.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/CSaveData.h"
#include "game/data/FixedWords.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetworkActionManager.h"
#include "rooms/protocol/Calls.h"
#include "game/screens/CResultLayer.h"

namespace game {
namespace {

constexpr int kRowsPerList = 10;
constexpr int kAlreadyBlockedTitleRow = 282;

// In Japanese the name goes before the question and the answer; in English inside them.
constexpr const char* kAskJa = "と2度と対戦しないように設定しますか？";
constexpr const char* kDoneJa = "と今後対戦しない様に設定しました";
constexpr FixedWords kTitle{"BAN設定", "Block player"};
constexpr FixedWords kAlready{"既に登録済みユーザーでした", "This player is on your block list already."};


void Block(const CResultLayer::BlockTarget& target) {
  if (!CResultLayer::AddToBlockList(target.uniqId)) {
    GameUtility::ShowPopup({.str = kAlready.Say(),
                            .title = CSaveData::s_textTable.GetTextData(kAlreadyBlockedTitleRow),
                            .isOneBtn = true});
    return;
  }
  GameUtility::ShowPopup({.str = FixedWords::Japanese() ? target.name + kDoneJa : "You will not meet " + target.name + " in a match again.",
                          .title = kTitle.Say(),
                          .isOneBtn = true});
}

}  // namespace

std::optional<CResultLayer::BlockTarget> CResultLayer::BlockTargetOf(int _idx) const {
  const std::vector<ResultRow>& list = _idx >= kRowsPerList ? m_resultListRight : m_resultListLeft;
  const int i = _idx % kRowsPerList;
  if (_idx < 0 || i >= static_cast<int>(list.size())) return std::nullopt;
  const ResultRow& row = list[static_cast<size_t>(i)];
  const CGameManager* root = CGameManager::instance;
  const auto* actions = root ? root->GetObject().Get<CNetworkActionManager>() : nullptr;
  if (!actions) return std::nullopt;
  // A player's character id comes from its actor number in the room, by the protocol's own rule.
  for (const auto& [actor, uniqId] : actions->m_playersUniqIdList)
    if (rooms::protocol::OwnsCharacter(row.id, actor, false)) return BlockTarget{.name = row.name, .uniqId = uniqId};
  return std::nullopt;
}

bool CResultLayer::AddToBlockList(int uniqId) {
  std::vector<int>& blocked = CSaveData::s_banUserList;
  if (std::find(blocked.begin(), blocked.end(), uniqId) != blocked.end()) return false;
  blocked.push_back(uniqId);
  SaveLoad::SaveList(SAVE_KEY::BAN_USER_ID_LIST, blocked);
  return true;
}

void CResultLayer::OnClick_cheatBtn(int _idx) {
  const std::optional<BlockTarget> target = BlockTargetOf(_idx);
  if (!target) {
    engine::log::Info("対象のユーザー情報がなかった");
    return;
  }
  GameUtility::ShowPopup({.str = FixedWords::Japanese() ? target->name + kAskJa : "Never meet " + target->name + " in a match again?",
                          .title = kTitle.Say(),
                          .eventA = [target = *target] { Block(target); },
                          .eventB = [] {}});
}

}  // namespace game
