#pragma once
// The widgets of the waiting room, wired when its layout is built. Any of them may be missing:
// the room then leaves that part out.
#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class ViewPlayerWaitingLayer : public engine::Component {
 public:
  engine::Ref<engine::Object> m_loadingMark;  // spins while the room fills
  engine::Ref<engine::Label> m_playerNumText;
  engine::Ref<engine::Object> m_debugBtnParent;
  engine::Ref<engine::Object> m_start2vs2questionLayer;  // the question with its yes and no buttons
  engine::Ref<engine::Object> m_2vs2modeTextObj;         // the banner when the match turns two-versus-two
  engine::Ref<engine::Object> m_roomNameParent;          // holds the room name and its status line
  engine::Ref<engine::Label> m_roomNameMsg, m_roomNameMsg_sub;
  engine::Ref<engine::Object> m_frindBtlStartBtn;
  engine::Ref<engine::Object> m_rankingParent;  // holds the scoreboard
  engine::Ref<engine::Label> m_firendBtlRankingText;
  engine::Ref<engine::Object> m_friendBtlObjParent;  // the creator's controls
  engine::Ref<engine::Label> m_nowSettedProvNum;     // the scoreboard's threshold
  engine::Ref<engine::Object> m_otamesiBetaBtnObj;   // holds the two rule buttons
  engine::Ref<engine::Object> m_noHelBtnObj, m_classicBtnObj;  // each shows its rule as on
};

}  // namespace game
