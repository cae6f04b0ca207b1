/*
 * Builds the scoreboard text along two paths that meet in Line. The creator's entries go through
 * Ranked, which fills in their rates, and then either straight to BoardText or, through Names and
 * Rows, into the flat form from which the other BoardText draws the same lines. Rows and that
 * overload must agree on the order of the four ints.
 */
#include "game/screens/FriendScoreboard.h"

#include <algorithm>

namespace game::friend_board {
namespace {

constexpr const char* kNoName = "-";
constexpr const char* kNoRateText = "-";
constexpr const char* kPercent = "%";
constexpr double kHundred = 100.0;

size_t Shown(size_t count) { return std::min(count, static_cast<size_t>(kMaxLines)); }

std::string RateText(int rate) { return rate == kNoRate ? kNoRateText : std::to_string(rate) + kPercent; }

}  // namespace

int WinRate(const Entry& entry, int threshold) {
  // Draws count toward the threshold but not in the rate: 3 wins, 1 loss and 4 draws against a
  // threshold of 8 pass and give 75.
  if (entry.win + entry.lose + entry.draw < threshold) return kNoRate;
  const int decided = entry.win + entry.lose;
  return decided == 0 ? 0 : static_cast<int>(static_cast<double>(entry.win) / decided * kHundred);
}

std::vector<Entry> Ranked(std::vector<Entry>& entries, int threshold) {
  // The rates are written before the copy, so the caller's entries and the ranked ones both carry
  // them.
  for (Entry& entry : entries) entry.victoryProv = WinRate(entry, threshold);
  std::vector<Entry> ranked = entries;
  // kNoRate is -1, so players without a rate sort below those at 0 percent.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Entry& a, const Entry& b) { return a.victoryProv > b.victoryProv; });
  return ranked;
}

std::string Line(int place, const std::string& name, int win, int lose, int rate, bool japanese) {
  const std::string rateWord = japanese ? " 勝率 " : " Rate ";
  return std::to_string(place) + " " + name + " Win " + std::to_string(win) + " Lose " + std::to_string(lose) + rateWord +
         RateText(rate) + "\n";
}

std::string BoardText(const std::vector<Entry>& ranked, bool japanese) {
  std::string text;
  for (size_t i = 0; i < Shown(ranked.size()); ++i) {
    const Entry& e = ranked[i];
    text += Line(static_cast<int>(i) + 1, e.name, e.win, e.lose, e.victoryProv, japanese);
  }
  return text;
}

std::string BoardText(const std::vector<int>& rows, const std::vector<std::string>& names, bool japanese) {
  std::string text;
  // The integer division drops an incomplete last row, which keeps row[3] inside the vector.
  for (size_t i = 0; i < Shown(rows.size() / kRowInts); ++i) {
    const int* row = &rows[i * kRowInts];
    const std::string& name = i < names.size() ? names[i] : std::string(kNoName);
    text += Line(static_cast<int>(i) + 1, name, row[1], row[2], row[3], japanese);
  }
  return text;
}

std::vector<std::string> Names(const std::vector<Entry>& ranked) {
  std::vector<std::string> names;
  for (const Entry& e : ranked) names.push_back(e.name);
  return names;
}

std::vector<int> Rows(const std::vector<Entry>& ranked) {
  std::vector<int> rows;
  for (size_t i = 0; i < Shown(ranked.size()); ++i) {
    const Entry& e = ranked[i];
    rows.insert(rows.end(), {e.uniqId, e.win, e.lose, e.victoryProv});
  }
  return rows;
}

}  // namespace game::friend_board
