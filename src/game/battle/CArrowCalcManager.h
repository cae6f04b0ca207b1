#pragma once
// Where and when each arrow and thrown shield comes down, recorded at launch, so that the bots
// can dodge without simulating a flight. The records age in fixed ticks of 0.1 s.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class CArrowCalcManager : public engine::Component {
 public:
  struct ArrowInfo {
    int m_uniqIdx = 0;
    glm::vec3 m_receivePos{0.0f};  // the landing point, arena local
    float m_remainTime = 0.0f;
    engine::Ref<engine::Object> m_arrowObj;
    int teamId = 0;  // the team on whose half it lands
    bool m_isShield = false;
  };

  static constexpr float TIME_CALC_MARGINE = 0.1f;

  // The root's registry; none before the root has one.
  static CArrowCalcManager* instance();

  void Init();
  void SetArrow(engine::Object* _arrowObj, float _remainTime, const glm::vec3& _finalPos, int _fallTeamId, bool _isShield);
  // The records landing on the team within the seconds, in registration order, into `found`
  // (emptied first, its storage kept for the next look); false when nothing matches.
  bool SearchArrowInfo(float _remainTime, int _myTeamId, std::vector<ArrowInfo>& found) const;
  // Ages the records by one tick when a tick's time has gathered.
  void Age(float seconds);

  std::vector<ArrowInfo> m_arrowInfoList;
  float timeCnt = 0.0f;
  int m_uniqIdx = 0;

 protected:
  void OnUpdate() override { Age(GetTime().deltaTime); }
};

}  // namespace game
