// The control buttons, running, holding, automatic attacks, stamina and tiredness, and the
// received-action queues that bring sent actions back.
#include "game/battle/BattleTest.h"
#include "game/battle/CharaAnimStates.h"

using namespace game;

namespace {

// The tests press buttons with Hold, move time on with Play and then read the character, the arena
// and the queues. An order matters throughout: an input set by Hold does nothing until the next
// Play steps the character.
class CharaControlTest : public testsupport::BattleTest {
 protected:
  // Counted afresh from the arena's children at each call, so an arrow that came and went between
  // two calls is not in it. The tests that play on for longer ask the pool for its number instead.
  int FlyingCount() {
    std::vector<CArrow*> out;
    arena.GetAllInChildren(out);
    return static_cast<int>(out.size());
  }
};

TEST_F(CharaControlTest, APressIsJudgedByItsOwnFingerAgainstTheScreensEdges) {
  struct Row {
    float x;
    bool ignored;
  };
  // 1334 wide: the right edge is 667 from the centre.
  for (const Row& row : {Row{667 - 14, true}, Row{667 - 16, false}, Row{-(667 - 14), true}, Row{0, false}}) {
    // A new button record for each row, so that m_btnInfo can hold nothing but this row's press.
    CCharaCtrlBtn btn;
    // The position is measured from the centre and the width is the whole screen's. With the edge
    // at 667, a press at 653 (14 inside) is dropped and one at 651 (16 inside) counts. The row at
    // -653 shows that the right button checks the left edge too.
    btn.OnPress_Right(row.x, 1334);
    EXPECT_EQ(btn.m_btnInfo == 0, row.ignored) << row.x;
  }
  CCharaCtrlBtn btn;
  btn.OnPress_Left(-300, 1334);
  btn.OnUp_Right();  // never registered: nothing changes
  EXPECT_TRUE(btn.IsKeyOn(CCharaCtrlBtn::KEY::LEFT));
  EXPECT_FALSE(btn.IsKeyOn(CCharaCtrlBtn::KEY::LEFT_AND_RIGHT));
  btn.OnPress_Right(300, 1334);
  // Each side has its own bit, so both together give 3. LEFT_AND_RIGHT needs both bits, which is
  // why it was false while only the left finger was down.
  EXPECT_EQ(btn.m_btnInfo, 3);
  EXPECT_TRUE(btn.IsKeyOn(CCharaCtrlBtn::KEY::LEFT_AND_RIGHT));
}

// One second costs 10 stamina, adds 5 to the super gauge and covers 4 units, from -5 to -1.
TEST_F(CharaControlTest, RunningASecondCostsStaminaFillsTheSuperAndStopsAtTheCentre) {
  Chara& chara = MakeArcher(1, -5.0f);
  Hold(CCharaCtrlBtn::kRightBit);
  Play(1.0f);
  EXPECT_NEAR(chara.m_status->m_stamina, 90.0f, 0.01f);
  EXPECT_NEAR(chara.m_status->m_super, 5.0f, 0.01f);
  EXPECT_NEAR(chara.GetObject().LocalPosition().x, -1.0f, 0.01f);
  // Another second would bring the gauge to 104.99. The exact comparison below shows that it is
  // cut to 100 and not merely close to it.
  chara.m_status->m_super = 99.99f;
  Play(1.0f);
  EXPECT_EQ(chara.m_status->m_super, 100.0f);
  // Unhindered, the second run would have ended near 3, across the centre. One more short play
  // without input lets the limit settle the position and m_oldPos before they are compared.
  Hold(0);
  Play(0.05f);  // the limit holds the position a step read at its start
  EXPECT_FLOAT_EQ(chara.GetObject().LocalPosition().x, -CGameManager::s_centerEndPosL);
  EXPECT_FLOAT_EQ(chara.m_oldPos.x, -CGameManager::s_centerEndPosL);
}

TEST_F(CharaControlTest, StaminaUseAndTiredTimeByBow) {
  // Master values set apart, so that each row shows which ones its bow reads.
  const auto set = [](MASTER_DATA_KEY key, int value) { CSaveData::s_masterData[static_cast<size_t>(key)] = value; };
  set(MASTER_DATA_KEY::S2_RATE_STAMINA, 1200);
  set(MASTER_DATA_KEY::S2_RATE_STAMINA_STEP, 1600);
  set(MASTER_DATA_KEY::S2_TIME_TIRED_STEP, 250);
  struct Row {
    W::TYPE_WEAPON bow;
    float perSecond, tiredSeconds;
  };
  // The power bow shares the normal bow's drain and its 3 seconds, while the step bow alone
  // follows the two STEP keys.
  const Row rows[] = {{W::ARROW_NORMAL, 12.0f, 3.0f}, {W::ARROW_POWER_BOW, 12.0f, 3.0f}, {W::ARROW_STEP_BOW, 16.0f, 2.5f}};
  std::vector<Chara*> charas;
  // The size is read before the new archer is added, so the three stand at -8, -6 and -4. None of
  // them is a bot, so a single Hold drives them all.
  for (const Row& row : rows) charas.push_back(&MakeArcher(1, -8.0f + 2.0f * static_cast<float>(charas.size()), row.bow));
  Hold(CCharaCtrlBtn::kRightBit);
  Play(0.5f);
  for (size_t i = 0; i < charas.size(); ++i) {
    // Half a second leaves 94 for the two 12-a-second bows and 92 for the step bow.
    EXPECT_NEAR(charas[i]->m_status->m_stamina, 100.0f - rows[i].perSecond * 0.5f, 0.01f) << rows[i].bow;
    EXPECT_FLOAT_EQ(charas[i]->TIME_TIRED, rows[i].tiredSeconds) << rows[i].bow;
  }
}

TEST_F(CharaControlTest, AnArcherShootsAfterRunningAndNeverAgainWhileStandingStill) {
  Chara& chara = MakeArcher(1, -5.0f);
  Hold(CCharaCtrlBtn::kLeftBit);
  Play(0.2f);
  Hold(0);
  // 0.15 s falls short of the 0.2 s wait, and the next 0.2 s brings the pause to 0.35 s, past it.
  // The two plays therefore bracket the moment of the shot.
  Play(0.15f);
  EXPECT_EQ(FlyingCount(), 0) << "0.2 s without input first";
  Play(0.2f);
  EXPECT_EQ(FlyingCount(), 1);
  Play(4.0f);
  EXPECT_EQ(manager.m_objPoolManager->GetObjPoolNum(W::ARROW_NORMAL), 1) << "standing still fires nothing more";
  EXPECT_TRUE(queue->m_attackInfoQueue.Empty()) << "the own shot's echo is drained and not shot again";
  (void)chara;
}

TEST_F(CharaControlTest, ReleasingAHoldFiresAHoldShotInThatStep) {
  Chara& chara = MakeArcher(1, -5.0f);
  Hold(CCharaCtrlBtn::kBothBits);
  Play(0.3f);
  EXPECT_TRUE(chara.m_isHoldShot);
  EXPECT_EQ(queue->m_arrowHold.Count(), 0u) << "the hold went out once and came back";
  // Only the right button is let go. Losing one of the two bits already ends the hold, even though
  // the left bit that remains would by itself mean a run to the left.
  Hold(CCharaCtrlBtn::kLeftBit);
  Play(0.05f);
  EXPECT_FALSE(chara.m_isHoldShot);
  EXPECT_TRUE(chara.m_cannotMove) << "the hold shot's lock";
  EXPECT_FALSE(chara.m_canAttack_time);
}

TEST_F(CharaControlTest, AHoldReleasedDuringTheCooldownFiresAPlainShotOnceTheCooldownEnds) {
  Chara& chara = MakeArcher(1, -5.0f);
  // The cooldown is switched on by hand, so it lasts until the test ends it and the release below
  // is certain to fall inside it.
  chara.m_canAttack_time = false;
  Hold(CCharaCtrlBtn::kBothBits);
  Play(0.3f);
  Hold(0);
  Play(0.1f);
  EXPECT_FALSE(chara.m_isHoldShot);
  EXPECT_EQ(FlyingCount(), 0);
  // The release was 0.1 s ago and no button is touched again, so the arrow that now appears comes
  // from the release the character remembered.
  chara.SetCanAttackTimeTrue();
  Play(0.05f);
  ASSERT_EQ(manager.m_objPoolManager->GetObjPoolNum(W::ARROW_NORMAL), 1);
  EXPECT_TRUE(chara.m_cannotMove);
}

TEST_F(CharaControlTest, TheStepBowRollsTheWayItRanAfterAPauseAndAtOnceAfterAnAttack) {
  Chara& chara = MakeArcher(1, -6.0f, W::ARROW_STEP_BOW);
  // Reads the position anew at each call, so the values kept in stopped and again stay as they
  // were while x() moves on.
  const auto x = [&] { return chara.GetObject().LocalPosition().x; };
  Hold(CCharaCtrlBtn::kRightBit);
  Play(0.1f);
  Hold(0);
  const float stopped = x();
  Play(0.15f);
  EXPECT_FLOAT_EQ(x(), stopped) << "it waits 0.2 s first";
  // With the 0.15 s above this makes 0.6 s since the release: 0.2 s of waiting and 0.4 s in which
  // the roll has to finish.
  Play(0.45f);
  EXPECT_NEAR(x(), stopped + CCharaSoldier_archer::kRollDistance, 1e-3f) << "rolled right";
  EXPECT_EQ(FlyingCount(), 0) << "a roll shoots nothing";

  Play(0.5f);  // the roll is ready again
  Hold(CCharaCtrlBtn::kLeftBit);
  Play(0.05f);
  Hold(0);
  const float again = x();
  // If the 0.2 s wait applied here as well, only 0.15 s would be left for the roll, against the
  // 0.4 s allowed above. A full roll distance therefore shows that it began at once.
  Play(0.35f);
  EXPECT_NEAR(x(), again - CCharaSoldier_archer::kRollDistance, 1e-3f) << "rolled left without the pause";
}

TEST_F(CharaControlTest, TheStepBowsShortHoldDoesNothingAndALongOneReleasedTooSoonFails) {
  struct Row {
    float hold;
    bool coolingDown;
  };
  // The first row is too short to become a hold, and its archer could attack. The second is long
  // enough but is let go during the cooldown.
  for (const Row& row : {Row{0.1f, false}, Row{0.3f, true}}) {
    Chara& chara = MakeArcher(1, -6.0f, W::ARROW_STEP_BOW);
    chara.m_canAttack_time = !row.coolingDown;
    Hold(CCharaCtrlBtn::kBothBits);
    Play(row.hold);
    Hold(0);
    // A second is far more than the 0.2 s pause, so a roll or a shot that was only delayed would
    // show up as well.
    Play(1.0f);
    EXPECT_FLOAT_EQ(chara.GetObject().LocalPosition().x, -6.0f) << row.hold;
    EXPECT_EQ(FlyingCount(), 0) << row.hold;
    EXPECT_FALSE(chara.m_isHoldShot);
    // The short hold leaves the roll ready, and the one released in the cooldown uses it up,
    // although neither moved the archer.
    EXPECT_EQ(chara.m_canStep_time, !row.coolingDown) << "a failed release takes the roll's readiness";
    chara.m_status->m_isDeath = true;  // out of the next row's way
  }
}

TEST_F(CharaControlTest, AStepBowBotLettingGoOfAHoldTooSoonKeepsItsRollReady) {
  // The last argument makes it a bot. Its input is written straight into m_inputState below,
  // because Hold stands for the player's buttons.
  Chara& bot = MakeArcher(1, -4.0f, W::ARROW_STEP_BOW, true);
  bot.m_canAttack_time = false;
  bot.m_inputState = Chara::HOLD;  // as its brain writes it
  Play(0.3f);
  bot.m_inputState = Chara::NONE;
  Play(0.2f);
  EXPECT_TRUE(bot.m_canStep_time) << "a failed shot is the player's";
  EXPECT_TRUE(bot.m_canAttack_move);
  // Lifting the cooldown must not bring out a roll or a late shot's movement: the half second that
  // follows leaves the bot exactly where it stood.
  bot.SetCanAttackTimeTrue();
  Play(0.5f);
  EXPECT_FLOAT_EQ(bot.GetObject().LocalPosition().x, -4.0f) << "standing still after a hold, it waits to run";
}

TEST_F(CharaControlTest, ACopyTurnsAndRunsOnlyWhenItMovesAndHoldsUntilItsAttackComes) {
  Chara& copy = MakeArcher(1, -5.0f);
  // The animator is in place before Init runs, and m_isMine is cleared only after it. From then on
  // the character is moved by its position and the queues, not by buttons.
  auto& animator = copy.GetObject().Add<engine::Animator>(chara_anim::Controller());
  copy.Init();
  copy.m_isMine = false;
  engine::Object& o = copy.GetObject();
  ASSERT_TRUE(copy.m_isRight);
  // The step is measured from the last position: 0.005 from -5 is no run, and the next one, 0.02
  // from -5.005, is. Both go left, so the second also has to turn the copy from right to left.
  o.SetLocalPosition({-5.005f, 0, 0});
  Play(0.02f);
  EXPECT_FALSE(animator.GetBool("RUN")) << "too small a step to be a run";
  o.SetLocalPosition({-5.025f, 0, 0});
  Play(0.02f);
  EXPECT_TRUE(animator.GetBool("RUN"));
  EXPECT_FALSE(copy.m_isRight);
  EXPECT_FLOAT_EQ(o.LocalEuler().y, 270.0f);

  // A copy gets its hold from the queue, and nothing tells it of a release. The attack that
  // arrives next has to end the hold, or the animation would stay in it.
  queue->m_arrowHold.Enqueue(copy.m_myId);
  Play(0.1f);
  EXPECT_TRUE(animator.GetBool("ARROW_HOLD"));
  queue->m_attackInfoQueue.Enqueue({copy.m_myId, 20, -5.025f, 1, W::ARROW_NORMAL, 0, 1, false});
  Play(0.1f);
  EXPECT_EQ(copy.m_inputState, Chara::NONE) << "the replayed attack ends the replayed hold";
  EXPECT_FALSE(animator.GetBool("ARROW_HOLD"));
}

TEST_F(CharaControlTest, TirednessLastsItsTimeAndAForcedRefreshStopsTheOldTimer) {
  Chara& chara = MakeArcher(1, -5.0f);
  auto& animator = chara.GetObject().Add<engine::Animator>(chara_anim::Controller());
  chara.Init();
  // At 10 a second the last point is gone after about 0.1 s, so the archer is already tired when
  // the 0.2 s are over.
  chara.m_status->m_stamina = 1.0f;
  Hold(CCharaCtrlBtn::kRightBit);
  Play(0.2f);
  EXPECT_TRUE(chara.m_staminaOut);
  EXPECT_EQ(queue->m_staminaOut.Count(), 0u) << "sent and drained: the owner applied it already";
  Play(1.0f);
  chara.RefleshStaminaForce();
  EXPECT_FALSE(chara.m_staminaOut);
  EXPECT_TRUE(animator.GetBool("IDLE")) << "standing again";
  EXPECT_EQ(chara.m_status->m_stamina, 100.0f);
  // Tired again at once: the first tiredness's timer must not end this one early.
  chara.StaminaOutAction(nullptr);
  // Tiredness lasts 3 s with this bow. The first began at about 0.1 s and would have ended at
  // about 3.1 s. The second began at 1.2 s, so at 3.7 s only a leftover timer could have ended it,
  // and at 4.3 s its own has run out.
  Play(2.5f);
  EXPECT_TRUE(chara.m_staminaOut);
  Play(0.6f);
  EXPECT_FALSE(chara.m_staminaOut);
}

TEST_F(CharaControlTest, TheQueueGivesUpAboutHalfItsBacklogAStep) {
  Chara& bot = MakeArcher(0, 5.0f, W::ARROW_NORMAL, true);
  for (int i = 0; i < 3; ++i) queue->m_attackInfoQueue.Enqueue({bot.m_myId, 10, 5.0f, 0, W::ARROW_NORMAL, 0, 0, false});
  // Drain is called directly, so that exactly one helping is taken. Three entries give up two, and
  // the one left goes whole at the next call, so the last entry is not held back by the halving.
  queue->Drain();
  EXPECT_EQ(queue->m_attackInfoQueue.Count(), 1u);
  queue->Drain();
  EXPECT_TRUE(queue->m_attackInfoQueue.Empty());
  queue->m_damagedInfoQueue.Enqueue({999, 100, 0, 1});  // nobody: dropped
  // One frame in RESULT and one in IN_GAME on the same entry show that the state alone decides.
  // The entry names no character, yet it must still leave the queue so that it cannot block those
  // behind it.
  manager.m_gameState = CGameManager::STATE_GAME::RESULT;
  scene.RunFrames(1);
  EXPECT_EQ(queue->m_damagedInfoQueue.Count(), 1u) << "entries wait outside play";
  manager.m_gameState = CGameManager::STATE_GAME::IN_GAME;
  scene.RunFrames(1);
  EXPECT_TRUE(queue->m_damagedInfoQueue.Empty());
}

// Stands for the shield soldier's behaviour: it records the attacks it is given.
class OtherSoldier final : public CCharaBase {
 public:
  // The arguments are ignored, because the test asks only whether the call reaches this override.
  void Attack(int, float, int, bool, int, CWeaponInfoManager::TYPE_WEAPON, int, int, bool) override { ++attacks; }
  int attacks = 0;
};

TEST_F(CharaControlTest, TheBehaviourOfTheCharactersKindActsAndTheArchersLaunchStaysForTheOtherKind) {
  Chara& archer = MakeArcher(1, -5.0f);
  EXPECT_EQ(archer.Soldier(), archer.GetObject().Get<CCharaSoldier_archer>());

  Chara& other = MakeArcher(1, -3.0f);
  // This object now carries two behaviours, the archer's from MakeArcher and this one. The type
  // has to be set before Init, which then settles what Soldier() returns.
  auto& soldier = other.GetObject().Add<OtherSoldier>();
  other.m_status->m_charaType = CCharaStatus::SHIELDER;
  other.Init();
  ASSERT_EQ(other.Soldier(), &soldier);
  other.Attack(20, -3.0f, 1, false, other.m_myId, W::ARROW_NORMAL, 0, 1, true);
  EXPECT_EQ(soldier.attacks, 1);
  // Time has to pass before the arena is searched, so that an arrow launched a few steps late
  // would be found too.
  Play(0.1f);
  EXPECT_EQ(FlyingCount(), 0) << "the archer did not shoot for it";
}

}  // namespace
