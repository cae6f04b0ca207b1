// The host's pause reaches the game: a match is left when the app goes to the background, except
// on the result screen; coming back changes nothing.
#include "game/support/NetPlayTest.h"
#include "engine/tween/TweenSystem.h"
#include "host/common/AppPause.h"

namespace testsupport {
namespace {

using State = game::CGameManager::STATE_GAME;

class AppPauseTest : public NetPlayTest {};

TEST_F(AppPauseTest, APauseLeavesTheRoomUnlessTheResultIsShowing) {
  struct Case {
    State state;
    bool leaves;
  };
  const Case cases[] = {{State::IN_GAME, true}, {State::WAITING_PLAYERS, true}, {State::RESULT, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(game::CGameManager::StateName(c.state));
    games.clear();
    RoomOf(2);
    Game& g = G(1);
    // The popup that says why fades in; the characters of both scenes read the one root's state.
    engine::TweenSystem tweens{g.scene}, masterTweens{G(0).scene};
    g.manager.m_gameState = c.state;
    game::CGameManager::instance = &g.manager;  // the root of the scene the host runs
    host::SetAppPaused(g.scene, false);
    Step(2);
    ASSERT_TRUE(g.session.InRoom()) << "coming back does nothing";
    host::SetAppPaused(g.scene, true);
    Step(2);
    EXPECT_EQ(g.session.InRoom(), !c.leaves);
    EXPECT_TRUE(G(0).session.InRoom());
  }
}

}  // namespace
}  // namespace testsupport
