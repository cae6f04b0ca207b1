#pragma once
// The friend room's scoreboard: win rates against the room creator's threshold, the order of the
// board, its lines, and the rows the creator sends to the guests.
#include <string>
#include <vector>

#include "game/net/CNetConnectManager.h"

namespace game::friend_board {

using Entry = CNetConnectManager::FriendBattlePlayerInfo;

inline constexpr int kMaxLines = 20;
inline constexpr int kRowInts = 4;  // a sent row: unique id, wins, losses, win rate
inline constexpr int kNoRate = -1;
inline constexpr int kMinThreshold = 0, kMaxThreshold = 100;

// The win rate in whole percent (truncated; 0 with no win or loss), or kNoRate while the player
// has fewer games (wins, losses and draws) than the threshold.
int WinRate(const Entry& entry, int threshold);

// Every entry's rate set against the threshold, then the entries highest rate first, equals in
// their order met.
std::vector<Entry> Ranked(std::vector<Entry>& entries, int threshold);

// One line of the board, ending in a line break: place (from 1), name, wins, losses, rate.
std::string Line(int place, const std::string& name, int win, int lose, int rate, bool japanese);

// The board of the first kMaxLines entries.
std::string BoardText(const std::vector<Entry>& ranked, bool japanese);
// The board a guest draws from the sent rows, with the names as received ("-" past their end).
std::string BoardText(const std::vector<int>& rows, const std::vector<std::string>& names, bool japanese);

// What the creator sends: every name in board order, and the rows of the first kMaxLines flattened.
std::vector<std::string> Names(const std::vector<Entry>& ranked);
std::vector<int> Rows(const std::vector<Entry>& ranked);

}  // namespace game::friend_board
