// Quick messages: one send in 2 s and only for the own character, bubbles alternating in height
// per team, unknown ids shown nowhere, and the groups of buttons fanning out and folding back.
#include <gtest/gtest.h>

#include "game/battle/BattleTest.h"
#include "game/screens/CSendMessage.h"

#include <array>

using namespace game;

namespace {

// The layer with three groups of two buttons each, fanned to either side of the fold point.
class QuickMessageTest : public testsupport::BattleTest {
 protected:
  static constexpr glm::vec3 kFold{0, -100, 0};
  static constexpr glm::vec3 kPlaces[] = {{-120, 40, 0}, {120, 40, 0}};

  QuickMessageTest() {
    engine::Object& layer = root.CreateChild("SendMessage");
    auto& view = layer.Add<ViewSendMessage>();
    for (auto* group : {&view.m_startBtns, &view.m_winTeamBtns, &view.m_loseTeamBtns}) {
      engine::Object& g = layer.CreateChild("Group");
      // The buttons stand at their fanned places before CSendMessage is added. Those are the
      // places the tests expect them to return to after each fold.
      for (const glm::vec3& at : kPlaces) g.CreateChild("Button").SetLocalPosition(at);
      g.SetActive(false);
      *group = &g;
    }
    // Indices follow the wiring order: 0 is the start group, 1 the winners' and 2 the losers'.
    groups = {view.m_startBtns.TryGet(), view.m_winTeamBtns.TryGet(), view.m_loseTeamBtns.TryGet()};
    messages = &layer.Add<CSendMessage>();
    messages->m_centerPos = kFold;
    // Sends are recorded as pairs of sender and message id, so a test can count them without a
    // connection.
    messages->send = [this](int sender, int id) { sent.emplace_back(sender, id); };
  }
  // The group is shown with every button where `at` says.
  static void ExpectAt(const engine::Object& group, bool shown, const std::vector<glm::vec3>& at) {
    // Only as many buttons as `at` has entries are checked, and the group needs at least that many
    // children.
    EXPECT_EQ(group.ActiveSelf(), shown);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(group.Child(i).LocalPosition(), at[i]) << "button " << i;
  }
  CSendMessage* messages = nullptr;
  std::array<engine::Object*, 3> groups{};
  std::vector<std::pair<int, int>> sent;
};

TEST(QuickMessageRules, BubblesOfATeamAlternateInHeight) {
  struct Row {
    bool alive;
    int n;
    float height;
  };
  // The living start at 150 and the fallen at 70. An odd count adds 50, so the living get 150, 200
  // and 150 again.
  for (const Row& r : {Row{true, 0, 150.0f}, Row{true, 1, 200.0f}, Row{true, 2, 150.0f}, Row{false, 0, 70.0f}, Row{false, 1, 120.0f}})
    EXPECT_FLOAT_EQ(CSendMessage::BubbleHeight(r.alive, r.n), r.height) << r.alive << " " << r.n;
  // A result of -1 marks an id without a text. The last test receives the same id 12 and expects
  // no bubble.
  EXPECT_EQ(CSendMessage::TextRowOf(12), -1);
  EXPECT_EQ(CSendMessage::TextRowOf(31), 275);
}

TEST_F(QuickMessageTest, OneSendInTwoSecondsAndOnlyWithAnOwnCharacter) {
  messages->OnClick_sendMsg(20);
  EXPECT_TRUE(sent.empty()) << "no own character yet";
  Chara& own = MakeArcher(0, 3.0f);
  manager.m_myCharaInfo = &own;
  // The click refused above must not start the two-second wait, or this one would be dropped too.
  messages->OnClick_sendMsg(20);
  Play(1.9f);
  messages->OnClick_sendMsg(21);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::make_pair(static_cast<int>(own.m_myId), 20));
  // This is 2.1 s after the send but only 0.2 s after the refused click, so a refusal does not
  // restart the wait.
  Play(0.2f);
  messages->OnClick_sendMsg(21);
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(QuickMessageTest, AGroupFansOutFoldsAwayAndFansOutAgainToItsPlaces) {
  const std::vector<glm::vec3> placed(std::begin(kPlaces), std::end(kPlaces)), folded(2, kFold);
  messages->ChangeButtons(CSendMessage::Buttons::START);
  // The group is visible at once with its buttons still on the fold point; they reach their places
  // within 0.4 s.
  ExpectAt(*groups[0], true, folded);
  Play(0.4f);
  ExpectAt(*groups[0], true, placed);
  messages->OnClick_openBtns(true);
  // Folding ends with the group hidden and its buttons left on the fold point, ready for the next
  // fan-out.
  Play(0.3f);
  ExpectAt(*groups[0], false, folded);
  messages->OnClick_openBtns(true);
  Play(0.4f);
  ExpectAt(*groups[0], true, placed);

  // The result's group takes the start's places; the start's stays hidden.
  messages->ChangeButtons(CSendMessage::Buttons::LOSE);
  Play(0.4f);
  ExpectAt(*groups[2], true, placed);
  EXPECT_FALSE(groups[0]->ActiveSelf());
  EXPECT_FALSE(groups[1]->ActiveSelf());
}

TEST_F(QuickMessageTest, OpeningAgainWhileTheFoldRunsKeepsTheGroupShown) {
  messages->ChangeButtons(CSendMessage::Buttons::START);
  Play(0.4f);
  messages->OnClick_openBtns(true);
  // The fold needs up to 0.3 s, so the second click comes in the middle of it. If the fold still
  // ran to its end, it would hide the group within the 0.4 s played next.
  Play(0.1f);
  messages->OnClick_openBtns(true);
  Play(0.4f);
  ExpectAt(*groups[0], true, {std::begin(kPlaces), std::end(kPlaces)});
  EXPECT_TRUE(messages->m_isOpen);
}

TEST_F(QuickMessageTest, LeavingTheRoomFoldsTheButtonsAndNeverOpensThem) {
  messages->ChangeButtons(CSendMessage::Buttons::WIN);
  Play(0.4f);
  messages->ChangeButtons(CSendMessage::Buttons::NONE);
  Play(0.3f);
  EXPECT_FALSE(groups[1]->ActiveSelf());
  // A player who had folded them finds them folded still.
  messages->ChangeButtons(CSendMessage::Buttons::NONE);
  // Long enough for a whole fan-out, so a second NONE that merely toggled the buttons would show
  // the group here.
  Play(0.4f);
  EXPECT_FALSE(groups[1]->ActiveSelf());
  EXPECT_FALSE(messages->m_isOpen);
}

TEST_F(QuickMessageTest, ASendFoldsTheGroup) {
  // Sending needs an own character; without one the click would be ignored.
  manager.m_myCharaInfo = &MakeArcher(0, 3.0f);
  messages->ChangeButtons(CSendMessage::Buttons::START);
  Play(0.4f);
  messages->OnClick_sendMsg(25);
  Play(0.3f);
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_FALSE(groups[0]->ActiveSelf());
}

TEST_F(QuickMessageTest, EachTeamCountsItsOwnBubblesAndUnknownIdsOrSendersShowNothing) {
  Chara& a = MakeArcher(0, 3.0f, W::ARROW_NORMAL, true);
  Chara& b = MakeArcher(1, -3.0f, W::ARROW_NORMAL, true);
  // Only this message counts for team 0: id 12 has no text and 999 is neither archer's id. The
  // message from b raises team 1's count alone, so both end at 1.
  messages->ReceiveMsg(a.m_myId, 0);
  messages->ReceiveMsg(a.m_myId, 12);
  messages->ReceiveMsg(999, 0);
  messages->ReceiveMsg(b.m_myId, 1);
  EXPECT_EQ(messages->m_showCnt_team0, 1);
  EXPECT_EQ(messages->m_showCnt_team1, 1);
}

}  // namespace
