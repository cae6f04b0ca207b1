#pragma once
// Quick messages: a pressed message button sends its id to everybody in the room, and every
// device with this layer open shows the message as a bubble over its sender. The bubbles of one
// team alternate between two heights so that quick replies do not cover each other.
//
// The buttons come in three groups (for the match start, the winning side and the losing side);
// the centre button fans the group in use out from under itself and folds it back.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/app/layers/CLayerBase.h"

namespace game {

// The widgets of the quick messages, wired when the layout is built. A group's children are its
// message buttons; every group holds its buttons in the order of the start group's places.
class ViewSendMessage : public engine::Component {
 public:
  engine::Ref<engine::Object> m_startBtns, m_winTeamBtns, m_loseTeamBtns;
  engine::Ref<engine::Object> m_openBtn;  // the centre button
};

class CSendMessage : public CLayerBase {
 public:
  static constexpr const char* kSendKey = "OnClick_sendMsg";
  static constexpr float kSendLockSeconds = 2.0f;
  // Bubble heights on the canvas over a living and a fallen sender, and the step every other one.
  static constexpr float kOverLiving = 150.0f, kOverFallen = 70.0f, kAlternateStep = 50.0f;
  static constexpr float kBubbleDepth = -1400.0f;
  // The fold into the centre button and the fan out of it.
  static constexpr float kFoldSeconds = 0.2f, kFanSeconds = 0.3f;
  // Message id to text row.
  static constexpr std::array<std::pair<int, int>, 13> kMessages{{{0, 149}, {1, 150}, {11, 154}, {13, 156}, {20, 157},
                                                                   {21, 158}, {25, 159}, {26, 160}, {27, 161}, {30, 164},
                                                                   {31, 275}, {32, 276}, {33, 277}}};

  // Which buttons the match offers: at its start, to the winners (or everybody after a draw), to
  // the losers, and none once the room is left.
  enum class Buttons : int { START = 0, WIN = 1, LOSE = 2, NONE = 3 };

  // One bubble shown, for whoever keeps a record of the match.
  struct Shown {
    int senderId = 0, messageId = 0;
  };

  // The layer as made, before it first opened; the controller's when there is one.
  static CSendMessage* instance();

  // Sends a message; the scene's room calls unless a test puts its own here.
  std::function<void(int senderId, int messageId)> send;
  int m_showCnt_team0 = 0, m_showCnt_team1 = 0;
  // Where every button folds to: under the centre button, in the groups' space.
  glm::vec3 m_centerPos{0.0f};
  std::vector<glm::vec3> m_posList;  // the fanned places, by child index, from the start group
  bool m_isOpen = false;
  engine::Ref<engine::Object> m_openGameBtnsParent;  // the group in use; none before the first change
  std::vector<Shown> m_shown;  // every bubble since the layer was made

  void Open() override;
  // Folds the group away at once and quietly.
  void Close() override;
  // A new group of buttons: the bubbles start afresh and the group fans out; NONE folds the group
  // in use away.
  void ChangeButtons(Buttons mode);
  // The centre button: fans the group in use out, or folds it back.
  void OnClick_openBtns(bool sound);
  // A message button: once in 2 s, from the own character, to everybody; the group then folds.
  void OnClick_sendMsg(int id);
  // A received message over its sender; one from somebody gone, or of no known id, shows nothing.
  void ReceiveMsg(int senderId, int messageId);
  void ResetCounts() { m_showCnt_team0 = m_showCnt_team1 = 0; }

  // The text row of a message id, or -1.
  static int TextRowOf(int messageId);
  // How high the n-th bubble of a team stands over its sender.
  static float BubbleHeight(bool senderAlive, int n) { return (senderAlive ? kOverLiving : kOverFallen) + (n % 2 == 1 ? kAlternateStep : 0.0f); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ViewSendMessage* View();
  void TakePlaces();
  void Fan();
  void Fold();

  ViewSendMessage* m_view = nullptr;
  std::vector<engine::Tween> m_moves;  // the buttons' moves under way
};

}  // namespace game
