#pragma once
// The result screen. The match closes its display, opens this layer and calls ShowResultPoint;
// the result is reckoned and saved at once, then shown: the outcome banner, the medal, the gold
// and rating counting up with the chance and streak bonuses, and the rank letter's change. The
// announcements draw the two teams' name lists over it.
//
//   result.Open();
//   result.ShowResultPoint(winTeamId, root.m_isForceEnd, chanceBattleRate > 0);
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "game/app/layers/CLayerBase.h"
#include "game/screens/ResultReckoning.h"
#include "game/screens/ViewResultLayer.h"

namespace game {

class CResultLayer : public CLayerBase {
 public:
  static constexpr int kRankUpRow = 7, kRankDownRow = 59;
  // The rating change is blue when it gained nothing, orange-red otherwise.
  static constexpr glm::vec4 kRateNoGain{0.0f, 0.380528f, 1.0f, 1.0f};
  static constexpr glm::vec4 kRateGain{1.0f, 0.1648433f, 0.0f, 1.0f};

  // Where the two buttons lead: the match gives its retry and the way home when it opens the
  // result. The home button falls back to the layer controller's home; without a retry the retry
  // button is not shown.
  struct Exits {
    std::function<void()> home;
    std::function<void()> retry;
  };
  Exits m_exits;
  // The team name lists, highest contribution first, by team number; none leaves the lists
  // empty, and the player without a place.
  std::function<std::vector<ResultRow>(int team)> m_nameLists;
  // The chance battle's bonus rate in percent, set by the match before the result.
  int m_chanceBattleRate = 0;

  ResultPoints m_points;  // the last result shown
  int m_addCoin = 0;
  int m_oldHaveCoin = 0;
  std::vector<ResultRow> m_resultListLeft, m_resultListRight;

  void Open() override;
  void Close() override { CLayerBase::Close(); }

  // The match's call: the winning team (-1 a draw), whether it ended by force and whether it was a
  // chance battle; the rest comes from the root's characters and the player's data.
  void ShowResultPoint(int _winTeamId, bool _isForceEnd, bool _isChanceBattle);
  // The same from a match described whole (the look scene, tests).
  void ShowResult(const MatchResultInput& match);
  // The retry button shows exactly when the match gave a retry.
  bool ShowsRetry() const { return static_cast<bool>(m_exits.retry); }

  void SetResultText(int _winTeamId, int myTeam);
  void ShowRankUp(int _rankBefore, int _rankAfter);

  void OnClick_home();
  void OnClick_retry();

  // ---- the block button of a name row (ResultBlockList.cpp): 0 to 9 the left list, 10 to 19 the
  // right one. The player of the row goes on the player's own block list after a question.
  void OnClick_cheatBtn(int _idx);
  struct BlockTarget {
    std::string name;
    int uniqId = 0;
  };
  // The row's player as the room knew them; none for a bot, a player who sent no id, or no row.
  std::optional<BlockTarget> BlockTargetOf(int _idx) const;
  // Puts the id on the block list and saves it; false when it was there already.
  static bool AddToBlockList(int uniqId);

 protected:
  void OnCreate() override;

 private:
  ViewResultLayer* View();
  MatchResultInput GatherMatch(int winTeamId, bool isForceEnd, bool isChanceBattle) const;
  void ShowTeamLists(const MatchResultInput& match);
  engine::Routine ShowResultPointCol(MatchResultInput match);
  engine::Routine ShowRankUpCol(int before, int after);

  ViewResultLayer* m_view = nullptr;
  engine::RoutineHandle m_show, m_rankShow;
};

}  // namespace game
