// Quick messages: one send in 2 s and only for the own character, bubbles alternating in height
// per team, and unknown ids shown nowhere.
#include <gtest/gtest.h>

#include "game/battle/BattleTest.h"
#include "game/screens/CSendMessage.h"

using namespace game;

namespace {

class QuickMessageTest : public testsupport::BattleTest {
 protected:
  QuickMessageTest() {
    messages = &root.CreateChild("SendMessage").Add<CSendMessage>();
    messages->send = [this](int sender, int id) { sent.emplace_back(sender, id); };
  }
  CSendMessage* messages = nullptr;
  std::vector<std::pair<int, int>> sent;
};

TEST(QuickMessageRules, BubblesOfATeamAlternateInHeight) {
  struct Row {
    bool alive;
    int n;
    float height;
  };
  for (const Row& r : {Row{true, 0, 150.0f}, Row{true, 1, 200.0f}, Row{true, 2, 150.0f}, Row{false, 0, 70.0f}, Row{false, 1, 120.0f}})
    EXPECT_FLOAT_EQ(CSendMessage::BubbleHeight(r.alive, r.n), r.height) << r.alive << " " << r.n;
  EXPECT_EQ(CSendMessage::TextRowOf(12), -1);
  EXPECT_EQ(CSendMessage::TextRowOf(31), 275);
}

TEST_F(QuickMessageTest, OneSendInTwoSecondsAndOnlyWithAnOwnCharacter) {
  messages->OnClick_sendMsg(20);
  EXPECT_TRUE(sent.empty()) << "no own character yet";
  Chara& own = MakeArcher(0, 3.0f);
  manager.m_myCharaInfo = &own;
  messages->OnClick_sendMsg(20);
  Play(1.9f);
  messages->OnClick_sendMsg(21);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::make_pair(static_cast<int>(own.m_myId), 20));
  Play(0.2f);
  messages->OnClick_sendMsg(21);
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(QuickMessageTest, EachTeamCountsItsOwnBubblesAndUnknownIdsOrSendersShowNothing) {
  Chara& a = MakeArcher(0, 3.0f, W::ARROW_NORMAL, true);
  Chara& b = MakeArcher(1, -3.0f, W::ARROW_NORMAL, true);
  messages->ReceiveMsg(a.m_myId, 0);
  messages->ReceiveMsg(a.m_myId, 12);
  messages->ReceiveMsg(999, 0);
  messages->ReceiveMsg(b.m_myId, 1);
  EXPECT_EQ(messages->m_showCnt_team0, 1);
  EXPECT_EQ(messages->m_showCnt_team1, 1);
}

}  // namespace
