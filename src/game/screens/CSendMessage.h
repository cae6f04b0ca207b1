#pragma once
// Quick messages: a pressed message button sends its id to everybody in the room, and every
// device with this layer open shows the message as a bubble over its sender. The bubbles of one
// team alternate between two heights so that quick replies do not cover each other.
#include <array>
#include <functional>
#include <utility>

#include "game/app/layers/CLayerBase.h"

namespace game {

class CSendMessage : public CLayerBase {
 public:
  static constexpr const char* kSendKey = "OnClick_sendMsg";
  static constexpr float kSendLockSeconds = 2.0f;
  // Bubble heights on the canvas over a living and a fallen sender, and the step every other one.
  static constexpr float kOverLiving = 150.0f, kOverFallen = 70.0f, kAlternateStep = 50.0f;
  static constexpr float kBubbleDepth = -1400.0f;
  // Message id to text row.
  static constexpr std::array<std::pair<int, int>, 13> kMessages{{{0, 149}, {1, 150}, {11, 154}, {13, 156}, {20, 157},
                                                                   {21, 158}, {25, 159}, {26, 160}, {27, 161}, {30, 164},
                                                                   {31, 275}, {32, 276}, {33, 277}}};

  static CSendMessage* instance();

  // Sends a message; the scene's room calls unless a test puts its own here.
  std::function<void(int senderId, int messageId)> send;
  int m_showCnt_team0 = 0, m_showCnt_team1 = 0;

  void Open() override;
  // A message button: once in 2 s, from the own character, to everybody.
  void OnClick_sendMsg(int id);
  // A received message over its sender; one from somebody gone, or of no known id, shows nothing.
  void ReceiveMsg(int senderId, int messageId);
  // A new group of buttons starts the bubbles afresh.
  void ResetCounts() { m_showCnt_team0 = m_showCnt_team1 = 0; }

  // The text row of a message id, or -1.
  static int TextRowOf(int messageId);
  // How high the n-th bubble of a team stands over its sender.
  static float BubbleHeight(bool senderAlive, int n) { return (senderAlive ? kOverLiving : kOverFallen) + (n % 2 == 1 ? kAlternateStep : 0.0f); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
