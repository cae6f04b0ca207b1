// Rooms and actors in-process: joining by name and at random, actor numbers, the master, kicks,
// hello and time-outs.
#include "rooms/service/Harness.h"

using namespace rooms::testing;

namespace {

// The version is a number and the other two are text, which matters: a random join that asks for
// version as the text "200" finds no match.
const std::vector<Property> kTenPlayer = {{"mode", std::string("0")}, {"version", 200}, {"debug", std::string("0")}};
// Only properties named here can be matched by a random join. The "key not for matching" case
// gives a room the same properties without these keys and is refused.
const std::vector<std::string> kLobbyKeys = {"mode", "debug", "version"};

// members counts the creator, so 1 is a room with nobody else in it.
struct Existing {
  RoomRequest room;
  int members = 1;
};

// An empty joins means the guest must be refused, with refusal as the sole answer; otherwise
// refusal isn't read. expected and maxPlayers matter to random joins alone.
struct JoinCase {
  const char* what;
  std::vector<Existing> rooms;
  bool random;                    // else by name
  std::string name{};
  std::vector<Property> expected{};
  int32_t maxPlayers = 10;
  std::string joins{};            // the room joined, or empty
  Refusal refusal = Refusal::None;
};

RoomRequest Lobby(std::string name, int32_t maxPlayers = 10, std::vector<Property> props = kTenPlayer) {
  return {.name = std::move(name), .maxPlayers = maxPlayers, .props = std::move(props), .matchKeys = kLobbyKeys};
}

}  // namespace

// Each case gets its own harness, so rooms from one case can't be found by the next. Rooms are
// made in the order listed, which is what "then oldest" relies on: a and b both hold two, and a
// wins.
TEST(RoomRules, JoinByNameAndAtRandom) {
  const std::vector<Property> versionAsText = {{"mode", std::string("0")}, {"version", std::string("200")}};
  const std::vector<Property> twoOnTwo = {{"mode", std::string("1")}, {"rank", std::string("1")}, {"version", 200}};
  const JoinCase cases[] = {
      {"by name", {{{.name = "pals"}}}, false, "pals", {}, 10, "pals"},
      {"by name, absent", {{{.name = "pals"}}}, false, "palz", {}, 10, "", Refusal::NoSuchRoom},
      {"by name, closed", {{{.name = "pals", .open = false}}}, false, "pals", {}, 10, "", Refusal::RoomClosed},
      {"by name, full", {{{.name = "pals", .maxPlayers = 2}, 2}}, false, "pals", {}, 10, "", Refusal::RoomFull},
      {"by name, invisible", {{{.name = "pals", .visible = false}}}, false, "pals", {}, 10, "pals"},
      {"random, equal properties", {{Lobby("a")}}, true, "", kTenPlayer, 10, "a"},
      {"random, a subset of them", {{Lobby("a")}}, true, "", {{"version", 200}}, 10, "a"},
      {"random, int against text", {{Lobby("a")}}, true, "", versionAsText, 10, "", Refusal::NoMatch},
      {"random, other maximum", {{Lobby("a")}}, true, "", kTenPlayer, 4, "", Refusal::NoMatch},
      {"random, other value", {{Lobby("a", 4, twoOnTwo)}}, true, "", {{"rank", std::string("2")}}, 4, "",
       Refusal::NoMatch},
      {"random, key not for matching", {{{.name = "f", .props = kTenPlayer}}}, true, "", {{"version", 200}}, 10, "",
       Refusal::NoMatch},
      {"random, fullest first", {{Lobby("a"), 1}, {Lobby("b"), 3}, {Lobby("c"), 2}}, true, "", kTenPlayer, 10, "b"},
      {"random, then oldest", {{Lobby("a"), 2}, {Lobby("b"), 2}}, true, "", kTenPlayer, 10, "a"},
      {"random, skips invisible, closed and full",
       {{{.name = "h", .props = kTenPlayer, .matchKeys = kLobbyKeys, .visible = false}, 3},
        {{.name = "c", .props = kTenPlayer, .matchKeys = kLobbyKeys, .open = false}, 3},
        {Lobby("f", 2), 2},
        {Lobby("ok"), 1}},
       true, "", kTenPlayer, 10, "ok"},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    for (const Existing& existing : c.rooms) {
      RoomRequest request = existing.room;
      // Even a room meant to be closed starts open, because its members have to join first. In the
      // last case "c" takes two joiners after its creator and is closed only then.
      request.open = true;
      const ConnId creator = h.Connect();
      h.Create(creator, request);
      // Starts at 1 because the creator is already inside. Room "f", with a maximum of 2 and two
      // members, needs one join here to be full.
      for (int i = 1; i < existing.members; ++i) h.JoinByName(h.Connect(), request.name);
      if (!existing.room.open) h.WithNumber(creator, MessageKind::SetOpen, 0);
    }
    const ConnId guest = h.Connect();
    // Drops what was received so far, so that Take() below holds just the answer to the guest's
    // join.
    h.Forget();
    if (c.random) h.JoinRandom(guest, c.expected, c.maxPlayers);
    else h.JoinByName(guest, c.name);
    const auto got = h.Take(guest);
    if (c.joins.empty()) {
      EXPECT_EQ(got.Refusals(), std::vector<Refusal>{c.refusal});
    } else {
      // An assertion that stops the test, since the next line indexes the first message.
      ASSERT_EQ(got.Of(MessageKind::Joined).size(), 1u);
      EXPECT_EQ(got.Of(MessageKind::Joined)[0][0].Text(), c.joins);
    }
  }
}

TEST(RoomRules, NamesAreUniqueWhileLiveAndFreedWhenEmpty) {
  Harness h;
  const ConnId a = h.Connect(), b = h.Connect();
  h.Create(a, {.name = "pals"});
  h.Create(b, {.name = "pals"});
  EXPECT_EQ(h.Take(b).Refusals(), std::vector<Refusal>{Refusal::NameTaken});
  // The fields of Joined are the room's name, the joiner's own actor number and the master's
  // number.
  const auto joined = h.Take(a).Of(MessageKind::Joined);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0][1].Number(), 1);  // the creator is actor 1
  EXPECT_EQ(joined[0][2].Number(), 1);  // and master

  // The creator was the sole member, so its leaving ends the room and frees the name. The refused
  // connection is still usable and can now take it.
  h.Simple(a, MessageKind::LeaveRoom);
  EXPECT_EQ(h.service.Stats().rooms, 0);
  h.Create(b, {.name = "pals"});
  EXPECT_EQ(h.Take(b).Of(MessageKind::Joined).size(), 1u);

  const ConnId c = h.Connect(), d = h.Connect();
  // No name is given, so the service has to supply one, different for each room.
  h.Create(c, {});
  h.Create(d, {});
  const auto first = h.Take(c).Of(MessageKind::Joined), second = h.Take(d).Of(MessageKind::Joined);
  ASSERT_EQ(first.size() + second.size(), 2u);
  EXPECT_NE(first[0][0].Text(), second[0][0].Text());  // made-up names differ
}

// With two seats, the room holds the master and one guest at a time. The 254 guests take numbers 2
// to 255 in turn, so the refusal at the end comes from spent numbers and not from a lack of seats.
TEST(RoomRules, ActorNumbersRiseAndStopAt255) {
  Harness h;
  const ConnId master = h.Connect();
  h.Create(master, {.name = "r", .maxPlayers = 2});
  for (int32_t expected = 2; expected <= 255; ++expected) {
    const ConnId guest = h.Connect();
    h.JoinByName(guest, "r");
    const auto joined = h.Take(guest).Of(MessageKind::Joined);
    ASSERT_EQ(joined.size(), 1u) << expected;
    ASSERT_EQ(joined[0][1].Number(), expected);  // never reused, though every earlier guest left
    // Frees the second seat for the next guest; without this the following join would be refused
    // as full.
    h.service.OnDisconnect(guest, h.now);
  }
  const ConnId late = h.Connect();
  h.JoinByName(late, "r");
  EXPECT_EQ(h.Take(late).Refusals(), std::vector<Refusal>{Refusal::RoomFull});
  // The maximum of 2 equals the room's and no properties are asked for, so the spent numbers alone
  // keep the room from matching.
  h.JoinRandom(late, {}, 2);
  EXPECT_EQ(h.Take(late).Refusals(), std::vector<Refusal>{Refusal::NoMatch});
}

TEST(RoomRules, TheLowestActorTakesOverFromALeavingMaster) {
  Room3 r;
  // The names follow the actor numbers: one is actor 1 and the master, two is actor 2 and three is
  // actor 3.
  auto& [h, one, two, three] = r;
  h.CreateObject(one, 5, true);       // a room object
  h.CreateObject(one, 10001);         // the master's own character
  h.CreateObject(two, 20001);
  h.Forget();

  h.Simple(one, MessageKind::LeaveRoom);
  for (ConnId conn : {two, three}) {
    const auto got = h.Take(conn);
    // The order is part of the check: the leaver's objects go first, then the actor, then the new
    // master is named. Neither room object 5 nor 20001 is destroyed, as neither belonged to the
    // leaver.
    EXPECT_EQ(got.Kinds(), (std::vector<MessageKind>{MessageKind::ObjectDestroyed, MessageKind::ActorLeft,
                                                    MessageKind::MasterChanged}));
    EXPECT_EQ(got.Of(MessageKind::ObjectDestroyed)[0][0].Number(), 10001);
    EXPECT_EQ(got.Of(MessageKind::MasterChanged)[0][0].Number(), 2);
  }
  // The room object is now the new master's to move; the other guest still may not.
  h.Move(three, 5, 100);
  EXPECT_EQ(h.Take(three).Refusals(), std::vector<Refusal>{Refusal::NotOwner});
  h.Move(two, 5, 100);
  // An accepted move is held until the tick, so the relay can't be seen before this call.
  h.service.Tick(h.now);
  EXPECT_EQ(h.Take(three).Of(MessageKind::PositionRelay).size(), 1u);
  // Only the master opens, closes and kicks.
  h.WithNumber(three, MessageKind::SetOpen, 0);
  EXPECT_EQ(h.Take(three).Refusals(), std::vector<Refusal>{Refusal::NotMaster});
}

// The waiting room sets the open flag every frame: the room hears only the changes.
TEST(RoomRules, OpeningAndClosingAreHeardOnlyWhenTheFlagChanges) {
  Room3 r;
  auto& [h, one, two, three] = r;
  constexpr int kFrames = 60;
  const auto setEachFrame = [&r](int32_t open) {
    for (int i = 0; i < kFrames; ++i) r.h.WithNumber(r.one, MessageKind::SetOpen, open);
  };
  // The room is open from the start, so sixty requests to open it change nothing and send nothing.
  setEachFrame(1);
  EXPECT_EQ(h.Take(two).size(), 0u);
  setEachFrame(0);
  setEachFrame(1);
  // The 120 requests since then hold two changes, closed and open again, so each member gets two
  // messages. The master that asked hears them as well.
  for (ConnId conn : {one, two, three}) {
    const auto got = h.Take(conn);
    ASSERT_EQ(got.Kinds(), (std::vector{MessageKind::RoomOpen, MessageKind::RoomOpen}));
    EXPECT_EQ(got[0][0].Number(), 0);
    EXPECT_EQ(got[1][0].Number(), 1);
  }
}

TEST(RoomRules, KicksComeFromTheMasterAndNeverHitIt) {
  Room3 r;
  auto& [h, one, two, three] = r;
  h.WithNumber(two, MessageKind::Kick, 3);
  EXPECT_EQ(h.Take(two).Refusals(), std::vector<Refusal>{Refusal::NotMaster});
  // A master naming itself gets the same refusal as one naming actor 9, who isn't there.
  h.WithNumber(one, MessageKind::Kick, 1);
  h.WithNumber(one, MessageKind::Kick, 9);
  EXPECT_EQ(h.Take(one).Refusals(), (std::vector<Refusal>{Refusal::NoSuchActor, Refusal::NoSuchActor}));
  h.WithNumber(one, MessageKind::Kick, 3);
  // The kicked player gets Kicked alone; ActorLeft goes to those who stay.
  EXPECT_EQ(h.Take(three).Kinds(), std::vector<MessageKind>{MessageKind::Kicked});
  EXPECT_EQ(h.Take(two).Of(MessageKind::ActorLeft)[0][0].Number(), 3);
  EXPECT_EQ(h.service.Stats().inRooms, 2);
}

TEST(RoomRules, HelloRefusesOtherVersionsAndFiltersNicknames) {
  Harness h;
  const ConnId old = h.Connect("Old", 199);
  EXPECT_EQ(h.Take(old).Refusals(), std::vector<Refusal>{Refusal::VersionMismatch});
  // A wrong version costs the connection too, not just the hello.
  EXPECT_TRUE(h.closed.count(old));

  const ConnId host = h.Connect("Host");
  h.Create(host, {.name = "r"});
  // The direction override and the control character are dropped, and the rest is cut to 16
  // characters, ending in the "r" of "runs". The space after \x07 also ends that escape: a hex
  // digit there would be read as part of it.
  const ConnId sly = h.Connect("\u202Eevil\x07 name that runs on");
  h.JoinByName(sly, "r");
  const auto seen = h.Take(host).Of(MessageKind::ActorJoined);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0][1].Text(), "evil name that r");

  h.Push(sly, rooms::protocol::EncodeCall("ReceiveStartGame", {}));  // fine so far; a second hello is not
  std::vector<uint8_t> hello;
  h.Push(sly, MessageWriter(hello, MessageKind::Hello).Number(rooms::protocol::kProtocolVersion).Text("arrowfall").Number(200)
                  .Text("again").Finish());
  // NotMaster answers the call, which a guest may not make, and NoHello answers the second hello.
  EXPECT_EQ(h.Take(sly).Refusals(), (std::vector<Refusal>{Refusal::NotMaster, Refusal::NoHello}));

  // Connected by hand, because Connect() would send the hello that this connection must lack.
  const ConnId rude = h.nextConn++;
  h.service.OnConnect(rude, h.now);
  h.Create(rude, {.name = "x"});
  EXPECT_EQ(h.Take(rude).Refusals(), std::vector<Refusal>{Refusal::NoHello});
}

TEST(RoomRules, SilenceIsALeaveAndADisconnect) {
  Harness h;
  const ConnId one = h.Connect(), two = h.Connect();
  h.Create(one, {.name = "r"});
  h.JoinByName(two, "r");
  h.Forget();
  h.now += 6000;
  // A heartbeat is answered with one, and it restarts the sender's silence at 6000 ms. The other
  // connection's silence still runs from the start.
  h.Simple(one, MessageKind::Heartbeat);
  EXPECT_EQ(h.Take(one).Kinds(), std::vector<MessageKind>{MessageKind::Heartbeat});
  h.now += 3999;  // two has been silent 9999 ms
  h.service.Tick(h.now);
  EXPECT_TRUE(h.closed.empty());
  h.now += 1;
  h.service.Tick(h.now);
  // At 10000 ms of silence the connection is closed. The other one has been quiet for 4000 ms and
  // stays, and it hears the departure as an ordinary leave.
  EXPECT_EQ(h.closed, std::set<ConnId>{two});
  EXPECT_EQ(h.Take(one).Of(MessageKind::ActorLeft).size(), 1u);
}

TEST(RoomRules, JoinByNameIsRateLimited) {
  Harness h;
  const ConnId guest = h.Connect();
  // No such room exists, so NoSuchRoom shows that a request was looked up and RateLimited that it
  // wasn't. The tries fall at 0, 100 and 500 ms, and only the middle one is held back.
  h.JoinByName(guest, "later");
  h.now += 100;
  h.JoinByName(guest, "later");
  h.now += 400;
  h.JoinByName(guest, "later");
  EXPECT_EQ(h.Take(guest).Refusals(),
            (std::vector<Refusal>{Refusal::NoSuchRoom, Refusal::RateLimited, Refusal::NoSuchRoom}));
}

TEST(RoomRules, StatsCountPlayersRoomsAndSeats) {
  Harness h;
  const ConnId one = h.Connect(), two = h.Connect();
  // In no room, yet counted as a player: the reply says 3 players, 1 room and 2 seats taken.
  h.Connect();
  h.Create(one, {.name = "r"});
  h.JoinByName(two, "r");
  h.Simple(two, MessageKind::StatsRequest);
  const auto stats = h.Take(two).Of(MessageKind::Stats);
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0][0].Number(), 3);
  EXPECT_EQ(stats[0][1].Number(), 1);
  EXPECT_EQ(stats[0][2].Number(), 2);
}
