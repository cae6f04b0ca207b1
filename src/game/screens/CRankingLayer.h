#pragma once
// The ranking screen, which is switched off: opening it, or choosing another tab, tells the player
// in a popup that the ranking is paused. The row helpers stay for a list that would show places.
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Object.h"
#include "game/app/layers/CLayerBase.h"
#include "game/app/ui/CInfScrollController.h"

namespace game {

// One row: the place (a medal for the top three, else its number), rank letter, rating and name.
struct ViewRankingOneList {
  engine::Ref<engine::Object> m_rankNumParent;
  engine::Ref<engine::Label> m_rankNum;
  std::array<engine::Ref<engine::Object>, CInfScrollController::kMedals> m_topRankMedalArr;
  engine::Ref<engine::Label> m_rateRankText, m_rateNumText, m_playerNameText;

  void Clear();
  void SetData(const CInfScrollController::Data& data);
};

struct ViewRankingLayer {
  ViewRankingOneList m_myRankOneLine;
  engine::Ref<engine::Object> m_rankingObjParent;
  std::vector<engine::Ref<engine::Object>> m_selectMarkArr;  // one per tab
};

class CRankingLayer : public CLayerBase {
 public:
  static constexpr const char* kChangeRankingKey = "OnClick_changeRanking";
  static constexpr float kChangeRankingLock = 2.0f;

  ViewRankingLayer m_view;
  int m_nowRankType = 0;

  void Open() override;
  void Close() override;
  void Init();
  void Show(int rankType);
  void OnClick_changeRanking(int idx);

  // Places 0 to 2 show their medal, the others their number counted from 1.
  static void SetRankNumObj(ViewRankingOneList& row, int rankIdx);
  // The rating, and for the first tab the rank letter of the player's own rating.
  static void SetRateRankText(ViewRankingOneList& row, int rate, int rankType);

 private:
  void MarkTab(int idx);
};

}  // namespace game
