/*
 * Checks which colliders the contact system finds touching and in what order it tells listeners
 * about them. Tests place boxes and capsules in a scene, run a pass, then compare the lines that
 * Ear components wrote to a shared log or the answer of Touching. A pass comes from calling Step
 * directly, or from running frames where movement per fixed step matters. A pass also weighs the
 * path from the previous pose, so a test that puts a collider back at its start calls
 * ResetPreviousPose to keep that jump from counting as flight.
 */
#include <string>
#include <vector>

#include "engine/contact/BoxCollider.h"
#include "engine/contact/CapsuleCollider.h"
#include "engine/contact/ContactListener.h"
#include "engine/contact/ContactSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Writes "<name> enter|stay|exit <other object>" for every report it hears.
class Ear : public ContactListener {
 public:
  Ear(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnContactEnter(Collider& other) override { Write("enter", other); }
  void OnContactStay(Collider& other) override { Write("stay", other); }
  void OnContactExit(Collider& other) override { Write("exit", other); }

 private:
  void Write(const char* what, Collider& other) { log_.push_back(name_ + " " + what + " " + other.GetObject().Name()); }
  // Held by reference so that several Ears append to one vector, which makes the order of reports
  // between objects testable. The vector must outlive them.
  std::vector<std::string>& log_;
  std::string name_;
};

// Moves its object by a fixed amount each fixed step, as the game's flights do.
struct Mover : Component {
  glm::vec3 perStep{0.0f};
  void OnFixedStep() override { GetObject().SetPosition(GetObject().Position() + perStep); }
};

class ContactTest : public testsupport::EngineTest {
 protected:
  // The size is the full extent, so a width of 1.4 reaches 0.7 to each side; the turn is about z.
  Object& Box(const std::string& name, glm::vec3 at, glm::vec3 size, float turnDegrees = 0) {
    Object& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.SetLocalEuler({0, 0, turnDegrees});
    o.Add<BoxCollider>(size);
    return o;
  }
  // Answers for the last pass: a move or resize shows here after the next Step. Both objects must
  // have a collider, as the lookups are dereferenced.
  bool Touching(const Object& a, const Object& b) const { return contacts.Touching(*a.Get<Collider>(), *b.Get<Collider>()); }
  // Counts fixed steps rather than frames, since a frame need not run exactly one. A frame that
  // ran several could pass the target.
  void RunFixedSteps(uint64_t steps) {
    const uint64_t until = scene.GetTime().fixedStepCount + steps;
    while (scene.GetTime().fixedStepCount < until) scene.RunFrame();
  }

  // Built after the base fixture's scene and destroyed before it, so the reference to the scene
  // holds for its whole life.
  ContactSystem contacts{scene};
};

TEST_F(ContactTest, EnterThenStayEveryStepThenExitOnceAndBothSidesHear) {
  Object& shield = Box("Shield", {0, 0, 0}, {1.4f, 0.1f, 0.5f});
  shield.Add<Ear>(log, "shield");
  Object& arrow = Box("Arrow", {0, 0.5f, 0}, {0.1f, 0.2f, 0.1f});
  arrow.Add<Ear>(log, "arrow");
  // The tip starts at 0.5 - 0.1 = 0.4 and is at 0.1 after three steps and 0.0 after four, below
  // the shield's top at 0.05. The expected fourth step therefore also relies on the move coming
  // before the contact pass.
  arrow.Add<Mover>().perStep = {0, -0.1f, 0};

  RunFixedSteps(3);  // the tip reaches the shield's top at the fourth step
  EXPECT_TRUE(log.empty());
  RunFixedSteps(1);
  // The first touching pass gives an enter and a stay, with both sides' enters ahead of the stays.
  EXPECT_EQ(log, (std::vector<std::string>{"shield enter Arrow", "arrow enter Shield", "shield stay Arrow", "arrow stay Shield"}));
  log.clear();
  RunFixedSteps(2);  // still overlapping, a step further down each time
  EXPECT_EQ(log, (std::vector<std::string>{"shield stay Arrow", "arrow stay Shield", "shield stay Arrow", "arrow stay Shield"}));
  log.clear();
  // After six steps the arrow spans -0.2 to 0.0. The seventh puts its top at -0.1, under the
  // shield's lower face at -0.05, so the exit comes then and the other four steps must add
  // nothing.
  RunFixedSteps(5);
  EXPECT_EQ(log, (std::vector<std::string>{"shield exit Arrow", "arrow exit Shield"}));
}

// Colliders that stand still keep the shape of the last pass; one resized or moved where it
// stands must still be seen anew.
TEST_F(ContactTest, AStillColliderThatGrowsOrShiftsIsSeenAnew) {
  Object& body = Box("Body", {0, 0, 0}, {0.7f, 1.6f, 0.5f});
  Object& wall = Box("Wall", {1.0f, 0, 0}, {0.2f, 1.0f, 0.5f});
  Object& ghost = scene.CreateObject("Ghost");
  ghost.SetPosition({0, 2.0f, 0});
  auto& round = ghost.Add<CapsuleCollider>(0.2f, 0.6f);
  // Gives the colliders a remembered shape to go stale. The body's side is at 0.35 against the
  // wall's at 0.9, and its top at 0.8 against the capsule's lower end at 2.0 - 0.3 = 1.7.
  contacts.Step();
  EXPECT_FALSE(Touching(body, wall));
  EXPECT_FALSE(Touching(body, ghost));
  // No object moves here, so the change must be noticed from the shape alone: the body's side goes
  // to 1.0, past 0.9, and the capsule's end comes down to 0.5.
  body.Get<BoxCollider>()->SetSize({2.0f, 1.6f, 0.5f});
  round.SetHeight(3.0f);
  contacts.Step();
  EXPECT_TRUE(Touching(body, wall)) << "a box grown wider";
  EXPECT_TRUE(Touching(body, ghost)) << "a capsule grown taller";
  // The offset puts the wall's box at x = 2.0 while its object stays at 1.0. The capsule, thinner
  // and lying along x, now reaches down to 1.9.
  wall.Get<BoxCollider>()->SetCenter({1.0f, 0, 0});
  round.SetRadius(0.1f);
  round.SetDirection(CapsuleAxis::X);
  contacts.Step();
  EXPECT_FALSE(Touching(body, wall)) << "a box whose centre moved away";
  EXPECT_FALSE(Touching(body, ghost)) << "a capsule laid on its side";
}

TEST_F(ContactTest, SwitchingOffEndsContactsSilentlyAndSwitchingOnEntersAgain) {
  Object& body = Box("Body", {0, 0, 0}, {0.7f, 1.6f, 0.5f});
  body.Add<Ear>(log, "body");
  Object& ghost = Box("Ghost", {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
  contacts.Step();
  ASSERT_EQ(log.front(), "body enter Ghost");

  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list.
  for (auto switchOff : {+[](Object& o) { o.Get<Collider>()->SetEnabled(false); }, +[](Object& o) { o.SetActive(false); }}) {
    log.clear();
    switchOff(ghost);
    // Two passes, so that an exit or stay sent one pass late would show too.
    contacts.Step();
    contacts.Step();
    EXPECT_TRUE(log.empty()) << "no exit, no stay";
    EXPECT_FALSE(Touching(body, ghost));
    // Both switches are restored, as the loop body does not know which one was used.
    ghost.Get<Collider>()->SetEnabled(true);
    ghost.SetActive(true);
    contacts.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"body enter Ghost", "body stay Ghost"}));
  }
  // The boxes still overlap, so the contact goes on; what stops is the delivery to this listener.
  body.Get<Ear>()->SetEnabled(false);
  log.clear();
  contacts.Step();
  EXPECT_TRUE(log.empty()) << "a listener switched off hears nothing";
}

TEST_F(ContactTest, ChildColliderReachesItsOwnerThroughARelay) {
  Object& character = scene.CreateObject("Character");
  Ear& owner = character.Add<Ear>(log, "owner");
  Object& body = character.CreateChild("BodySet");
  body.Add<BoxCollider>(glm::vec3(0.7f, 1.6f, 0.5f));
  // The collider sits on the child and the Ear on its parent, so the relay beside the collider is
  // what carries the reports up.
  body.Add<ContactRelay>().SetTarget(&owner);
  Box("Arrow", {0, 0.5f, 0}, {0.1f, 0.2f, 0.1f});
  contacts.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"owner enter Arrow", "owner stay Arrow"}));
}

TEST_F(ContactTest, AListenerThatFaultsEndsOnlyItsOwnReport) {
  struct Careless : ContactListener {
    Ref<Object> gone;
    void OnContactEnter(Collider&) override { gone->SetActive(false); }
  };
  Object& gone = scene.CreateObject("Gone");
  Object& shield = Box("Shield", {0, 0, 0}, {1.4f, 0.1f, 0.5f});
  shield.Add<Careless>().gone = gone;
  shield.Add<Ear>(log, "shield");
  Box("Arrow", {0, 0, 0}, {0.1f, 0.2f, 0.1f}).Add<Ear>(log, "arrow");
  // Destroyed before the pass, so the listener's reference is already dead when the enter arrives.
  scene.DestroyImmediate(gone);
  contacts.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shield enter Arrow", "arrow enter Shield", "shield stay Arrow", "arrow stay Shield"}));
  // One fault, not two: Careless overrides the enter alone, so the stay never touches the dead
  // reference.
  ExpectFaults(1);
}

// A listener that switches itself off while it hears leaves the listener after it on its object
// hearing the same report; from the next report on it hears nothing.
TEST_F(ContactTest, AListenerSwitchedOffWhileHearingLeavesTheOthersHearing) {
  struct Quitter : ContactListener {
    int heard = 0;
    void OnContactEnter(Collider&) override {
      ++heard;
      SetEnabled(false);
    }
    void OnContactStay(Collider&) override { ++heard; }
  };
  Object& shield = Box("Shield", {0, 0, 0}, {1.4f, 0.1f, 0.5f});
  Quitter& quitter = shield.Add<Quitter>();
  shield.Add<Ear>(log, "shield");
  Box("Arrow", {0, 0, 0}, {0.1f, 0.2f, 0.1f});
  contacts.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shield enter Arrow", "shield stay Arrow"}));
  // The enter alone was counted; the stay sent within the same Step no longer reached it.
  EXPECT_EQ(quitter.heard, 1);
}

TEST_F(ContactTest, ADestroyedSideStopsTheReportsStillWaitingForIt) {
  struct Destroyer : ContactListener {
    void OnContactEnter(Collider& other) override { GetScene().DestroyImmediate(other.GetObject()); }
  };
  Object& barrier = Box("Barrier", {0, 0, 0}, {3, 0.2f, 0.5f});
  barrier.Add<Destroyer>();
  // Added after the Destroyer, so its turn for the same enter comes when the arrow is already
  // gone.
  barrier.Add<Ear>(log, "barrier");
  Box("Arrow", {0, 0, 0}, {0.1f, 0.2f, 0.1f}).Add<Ear>(log, "arrow");
  contacts.Step();
  EXPECT_TRUE(log.empty());
  // The contact itself is dropped as well, and the empty log shows that no exit was sent for it.
  EXPECT_EQ(contacts.ContactCount(), 0u);
}

// An arrow's tip crosses a shield 0.1 thick within one step, from well above to well below.
struct Crossing {
  float speed;     // units a step
  float degrees;   // direction of flight, from +x
  float shieldX;   // where along the shield it crosses
  float shieldTurn;
};

// GoogleTest finds this by argument-dependent lookup to describe a failing parameter, so it must
// stay in the namespace of Crossing.
void PrintTo(const Crossing& c, std::ostream* out) {
  *out << c.speed << " a step at " << c.degrees << " degrees, shield turned " << c.shieldTurn;
}

class Tunnelling : public ContactTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(Tunnelling, AnArrowCrossingAShieldWithinOneStepIsFelt) {
  const Crossing c = GetParam();
  constexpr float kTip = 0.55f;  // the tip's collider sits this far along the arrow
  Object& shield = Box("Shield", {0, 0, 0}, {1.4f, 0.1f, 0.5f}, c.shieldTurn);
  shield.Add<Ear>(log, "shield");
  const glm::vec3 along(std::cos(glm::radians(c.degrees)), std::sin(glm::radians(c.degrees)), 0);
  // Taken through the shield's transform, so the crossing point stays on its middle plane when it
  // is turned.
  const glm::vec3 crossing = shield.TransformPoint({c.shieldX, 0, 0});
  Object& arrow = scene.CreateObject("Arrow");
  arrow.SetLocalEuler({0, 0, c.degrees - 90});  // an arrow points along its local +y
  arrow.Add<BoxCollider>(glm::vec3(0.06f, 0.2f, 0.06f), glm::vec3(0, kTip, 0));

  for (bool teleport : {false, true}) {
    log.clear();
    // Sets the tip's collider half a step before the crossing. At speed 0.4 straight down its
    // centre is at 0.2 and its lower end at 0.1, clear of the shield's top at 0.05; the later move
    // mirrors this to -0.2, so neither end pose overlaps and only the path between can be felt.
    arrow.SetPosition(crossing - along * (kTip + c.speed * 0.5f));
    // Without this, the second round's return to the start would itself be swept back across the
    // shield.
    arrow.Get<Collider>()->ResetPreviousPose();
    contacts.Step();
    ASSERT_TRUE(log.empty()) << "the start is clear of the shield";
    arrow.SetPosition(crossing - along * (kTip - c.speed * 0.5f));
    if (teleport) arrow.Get<Collider>()->ResetPreviousPose();
    contacts.Step();
    if (teleport) {
      EXPECT_TRUE(log.empty()) << "a reset pose is not swept from the old place";
    } else {
      EXPECT_EQ(log, (std::vector<std::string>{"shield enter Arrow", "shield stay Arrow"}));
    }
    // The arrow now rests beyond the shield, so the exit from the swept contact goes out here
    // instead of landing in the next round's freshly cleared log.
    contacts.Step();
  }
}

// The cases vary angle, place along the shield and turn. In the last, the shield's normal is at 80
// + 90 = 170 degrees, so a flight at 160 meets it ten degrees off square.
INSTANTIATE_TEST_SUITE_P(Speeds, Tunnelling,
                         ::testing::Values(Crossing{0.4f, -90, 0, 0}, Crossing{0.6f, -75, 0.5f, 0}, Crossing{0.6f, -105, -0.6f, 0},
                                           Crossing{0.9f, -60, 0.3f, 0}, Crossing{1.5f, -80, 0, 0}, Crossing{0.6f, -75, 0.2f, 30},
                                           Crossing{0.8f, 160, 0, 80}));

TEST_F(ContactTest, APooledArrowSwitchedOnElsewhereIsNotSweptFromWhereItWas) {
  Box("Shield", {0, 0, 0}, {1.4f, 0.1f, 0.5f}).Add<Ear>(log, "shield");
  Object& arrow = Box("Arrow", {0, 1, 0}, {0.1f, 0.2f, 0.1f});
  // From y 1 to y -1 the path runs through the shield at 0. Both orders of placing and switching
  // on must forget the old pose.
  for (bool moveFirst : {true, false}) {
    arrow.SetPosition({0, 1, 0});
    arrow.Get<Collider>()->ResetPreviousPose();
    contacts.Step();
    arrow.SetActive(false);
    contacts.Step();
    if (moveFirst) arrow.SetPosition({0, -1, 0});
    arrow.SetActive(true);
    if (!moveFirst) arrow.SetPosition({0, -1, 0});
    contacts.Step();
    EXPECT_TRUE(log.empty()) << (moveFirst ? "placed, then switched on" : "switched on, then placed");
  }
}

TEST_F(ContactTest, BothMovingSideBySideNeverMeet) {
  Object& a = Box("A", {0, 0, 0}, {0.1f, 0.1f, 0.1f});
  Object& b = Box("B", {0.3f, 0, 0}, {0.1f, 0.1f, 0.1f});
  contacts.Step();
  // Both move by the same amount, so the gap of 0.2 between their faces holds throughout. The
  // areas they sweep do overlap, so a test of those areas alone would report a false contact.
  a.SetPosition({2, -2, 0});
  b.SetPosition({2.3f, -2, 0});
  contacts.Step();
  EXPECT_FALSE(Touching(a, b));
  EXPECT_EQ(contacts.ContactCount(), 0u);
}

struct Placement {
  const char* what;
  float turnA;       // box A, 1 x 1 at the origin, turned about z
  glm::vec3 eulerB;  // box B, 1 x 0.2 x 2
  glm::vec3 atB;
  bool touching;
};

TEST_F(ContactTest, TurnedBoxesTouchByTheirOrientedShapes) {
  // Half extents decide each case. Turned 45 degrees, A reaches 0.707 along x, and 0.707 + 0.5
  // exceeds 1.15. Along its side's normal it reaches 0.5, so a bar 0.1 thick to each side clears
  // it at distance 0.636. Tipped by 30 degrees, B reaches 0.1 cos 30 + 1 sin 30 = 0.587 upward,
  // which puts the limit at 1.087. The last case shows that z plays no part.
  const Placement cases[] = {
      {"square corners meet", 0, {0, 0, 0}, {0.95f, 0.55f, 0}, true},
      {"square, apart", 0, {0, 0, 0}, {1.05f, 0, 0}, false},
      {"diamond corner reaches further", 45, {0, 0, 0}, {1.15f, 0, 0}, true},
      {"inside the diamond's bounds, outside its sides", 45, {0, 0, 0}, {0.95f, 0.65f, 0}, false},
      {"bar along the diamond's side, just clear", 45, {0, 0, -45}, {0.45f, 0.45f, 0}, false},
      {"bar pointing into the diamond's side", 45, {0, 0, 45}, {0.5f, 0.5f, 0}, true},
      {"facing sideways, the bar shows its depth", 0, {0, 90, 0}, {1.45f, 0, 0}, true},
      {"facing sideways, beyond its depth", 0, {0, 90, 0}, {1.55f, 0, 0}, false},
      {"tipped forward, its depth shows above", 0, {30, 0, 0}, {0, 1.05f, 0}, true},
      {"tipped forward, just clear", 0, {30, 0, 0}, {0, 1.12f, 0}, false},
      {"depth apart counts for nothing", 0, {0, 0, 0}, {0.9f, 0, 5}, true},
  };
  for (const Placement& c : cases) {
    Object& a = Box("A", {0, 0, 0}, {1, 1, 1}, c.turnA);
    Object& b = scene.CreateObject("B");
    b.SetPosition(c.atB);
    b.SetLocalEuler(c.eulerB);
    b.Add<BoxCollider>(glm::vec3(1, 0.2f, 2));
    contacts.Step();
    EXPECT_EQ(Touching(a, b), c.touching) << c.what;
    // Removed so that the next case's boxes do not meet these at the same spot.
    scene.DestroyImmediate(a);
    scene.DestroyImmediate(b);
  }
}

TEST_F(ContactTest, CapsuleMeetsBoxesByItsRoundEnds) {
  // Upright capsule at the origin: segment from y -0.3 to 0.3, radius 0.2.
  struct Case {
    const char* what;
    CapsuleAxis direction;
    glm::vec3 boxAt;  // a 0.2 x 0.2 box
    bool touching;
  };
  // The corner case tells round ends from bounds: the box's nearest corner (0.16, 0.46) lies 0.226
  // from the segment's end at (0, 0.3), beyond the radius 0.2, though inside the bounds of 0.2 by
  // 0.5.
  const Case cases[] = {
      {"beside the segment", CapsuleAxis::Y, {0.25f, 0.2f, 0}, true},
      {"over the round top", CapsuleAxis::Y, {0, 0.55f, 0}, true},
      {"in the corner of its bounds", CapsuleAxis::Y, {0.26f, 0.56f, 0}, false},
      {"lying along x", CapsuleAxis::X, {0.55f, 0, 0}, true},
      {"seen end-on it is a disc", CapsuleAxis::Z, {0, 0.25f, 0}, true},
      {"seen end-on, clear of the disc", CapsuleAxis::Z, {0, 0.35f, 0}, false},
  };
  for (const Case& c : cases) {
    Object& ghost = scene.CreateObject("Ghost");
    ghost.Add<CapsuleCollider>(0.2f, 1.0f, c.direction);
    Object& box = Box("Box", c.boxAt, {0.2f, 0.2f, 0.2f});
    contacts.Step();
    EXPECT_EQ(Touching(ghost, box), c.touching) << c.what;
    scene.DestroyImmediate(ghost);
    scene.DestroyImmediate(box);
  }
}

TEST_F(ContactTest, BoundsAndTheirClosestPointFollowTheTurnedShape) {
  Object& shield = Box("Shield", {2, 1, 0}, {1, 1, 1}, 45);
  const Bounds box = shield.Get<Collider>()->WorldBounds();
  EXPECT_NEAR(box.Extents().x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(box.Extents().z, 0.5f, 1e-5f);
  // The point is clamped per axis to the bounds: x stops at the left face, while y 1.2 already
  // lies within 1 ± 0.707 and is kept.
  const glm::vec3 nearest = shield.Get<Collider>()->ClosestPointOnBounds({-5, 1.2f, 0});
  EXPECT_NEAR(nearest.x, 2 - std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(nearest.y, 1.2f, 1e-5f);

  Object& ghost = scene.CreateObject("Ghost");
  // The scale applies to radius, height and centre offset alike: 0.5, 4 and y 2. Lying along x,
  // the capsule spans -2 to 2 and tops out at 2 + 0.5 = 2.5.
  ghost.SetLocalScale(2.0f);
  ghost.Add<CapsuleCollider>(0.25f, 2.0f, CapsuleAxis::X, glm::vec3(0, 1, 0));
  const Bounds capsule = ghost.Get<Collider>()->WorldBounds();
  EXPECT_NEAR(capsule.min.x, -2, 1e-5f);
  EXPECT_NEAR(capsule.max.y, 2.5f, 1e-5f);
}

}  // namespace
