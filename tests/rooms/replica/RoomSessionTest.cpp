// Rooms through the session: joining every way, the refusals a player meets, the master passing
// on, the heartbeat, and a session that is offline taking every call without harm.
#include "rooms/replica/Devices.h"

namespace rooms::testing {
namespace {

using protocol::MessageKind;
using protocol::Property;
using protocol::Refusal;
using replica::SessionState;

// Runs several player sessions against one service and checks what each of them sees. A test makes
// a request through a session, calls Step so that requests and answers travel, then reads the
// session's state and the device's heard list, which holds the names of its events in order.
// Comparing that whole list also proves that no extra event arrived. Requests return false at once
// when the session itself turns them down, while a refusal by the service comes later as an event.
// Some tests hand a session its own link to count frames or to keep silent.
const std::vector<Property> kTenPlayerProps = {{"mode", "0"}, {"version", 200}, {"debug", "0"}};

TEST_F(DevicesTest, CreateJoinByNameAndJoinRandomFillOneRoom) {
  Device& one = Add("One");
  Device& two = Add("Two");
  Device& three = Add("Three");
  EXPECT_EQ(one.heard, std::vector<std::string>{"connected"});
  EXPECT_EQ(one.session.State(), SessionState::InLobby);
  EXPECT_FALSE(one.session.IsMasterClient()) << "a device outside a room is not master";

  ASSERT_TRUE(one.session.CreateRoom(
      {.name = "hall", .maxPlayers = 10, .props = kTenPlayerProps, .matchKeys = {"mode", "version", "debug"}}));
  // The room must exist before the other two ask for it, so the create request gets a step of its
  // own.
  Step();
  ASSERT_TRUE(two.session.JoinRoom("hall"));
  ASSERT_TRUE(three.session.JoinRandom({.expected = kTenPlayerProps, .maxPlayers = 10}));
  Step();

  // Every device must hold the same picture of the room. Actor numbers follow the order of
  // joining, so Two is actor 2 on all three devices.
  for (Device* d : {&one, &two, &three}) {
    EXPECT_TRUE(d->session.InRoom());
    EXPECT_EQ(d->session.RoomName(), "hall");
    EXPECT_EQ(d->session.PlayerCount(), 3);
    EXPECT_EQ(d->session.MasterActor(), 1);
    EXPECT_EQ(d->session.RoomProperties(), kTenPlayerProps);
    ASSERT_NE(d->session.FindActor(2), nullptr);
    EXPECT_EQ(d->session.FindActor(2)->nickname, "Two");
  }
  EXPECT_EQ(one.session.MyActor(), 1);
  EXPECT_EQ(three.session.MyActor(), 3);
  EXPECT_TRUE(one.session.IsMasterClient());
  EXPECT_FALSE(two.session.IsMasterClient());
  // A player's own arrival is "joined" and a later arrival is "entered". Three came last, so it
  // hears of nobody entering; the players already there are part of the room it joins.
  EXPECT_EQ(one.heard, (std::vector<std::string>{"connected", "joined", "entered Two", "entered Three"}));
  EXPECT_EQ(three.heard, (std::vector<std::string>{"connected", "joined"}));
  EXPECT_FALSE(two.session.CreateRoom({.name = "other"})) << "room requests need the lobby";
}

TEST_F(DevicesTest, EachRefusedRoomRequestIsAJoinFailureWithItsReason) {
  Device& host = Add("Host");
  Device& guest = Add("Guest");
  host.session.CreateRoom({.name = "taken", .maxPlayers = 2, .props = kTenPlayerProps, .matchKeys = {"mode"}});
  Step();
  // The request is kept as a function so that it is made inside the loop, after the guest's heard
  // list has been cleared.
  struct Case {
    const char* what;
    std::function<bool()> ask;
    MessageKind request;
    Refusal reason;
  };
  const Case cases[] = {
      {"absent name", [&] { return guest.session.JoinRoom("nowhere"); }, MessageKind::JoinRoom, Refusal::NoSuchRoom},
      {"taken name", [&] { return guest.session.CreateRoom({.name = "taken"}); }, MessageKind::CreateRoom,
       Refusal::NameTaken},
      {"no match", [&] { return guest.session.JoinRandom({.expected = {{"mode", "1"}}, .maxPlayers = 2}); },
       MessageKind::JoinRandom, Refusal::NoMatch},
      {"same value, other type", [&] { return guest.session.JoinRandom({.expected = {{"mode", 0}}, .maxPlayers = 2}); },
       MessageKind::JoinRandom, Refusal::NoMatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    guest.heard.clear();
    ASSERT_TRUE(c.ask());
    // The first request is still waiting for its answer. Were this second one sent, it would find
    // a real room with a free place, and the guest would end up joined instead of back in the
    // lobby.
    EXPECT_FALSE(guest.session.JoinRoom("taken")) << "one request at a time";
    Step(40);  // past the service's limit on joins by name
    EXPECT_EQ(guest.heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(guest.lastFailure.request, c.request);
    EXPECT_EQ(guest.lastFailure.reason, c.reason);
    EXPECT_EQ(guest.session.State(), SessionState::InLobby);
  }

  // Closing is the master's: a guest's try is refused here, before it is sent.
  ASSERT_TRUE(host.session.SetRoomOpen(false));
  Step();
  EXPECT_FALSE(host.session.RoomOpen());
  // The room still has one of its two places free and the name is right, so the closed flag is
  // what stops this join.
  guest.session.JoinRoom("taken");
  Step();
  EXPECT_EQ(guest.lastFailure.reason, Refusal::RoomClosed);
}

TEST_F(DevicesTest, OnlyTheMasterClosesOrKicksAndAKickedPlayerIsBackInTheLobby) {
  RoomOfThree();
  // Devices are counted from 0 and actors from 1: D(1) is actor 2, and Kick(3) is aimed at D(2).
  EXPECT_FALSE(D(1).session.SetRoomOpen(false));
  EXPECT_FALSE(D(1).session.Kick(3));
  EXPECT_FALSE(D(0).session.Kick(1)) << "never itself";
  EXPECT_FALSE(D(0).session.Kick(9)) << "nobody of that number";
  EXPECT_EQ(D(0).session.RefusedByService(), 0u);
  ASSERT_TRUE(D(0).session.Kick(3));
  Step();
  // The kicked player hears "kicked" alone, while the others hear an ordinary "left". It keeps its
  // connection, so it lands in the lobby with its view of the room emptied.
  EXPECT_EQ(D(2).heard, std::vector<std::string>{"kicked"});
  EXPECT_EQ(D(2).session.State(), SessionState::InLobby);
  EXPECT_EQ(D(2).session.PlayerCount(), 0);
  EXPECT_EQ(D(1).heard, std::vector<std::string>{"left Three"});
  EXPECT_EQ(D(1).session.PlayerCount(), 2);
}

TEST_F(DevicesTest, WhenTheMastersSessionClosesTheLowestActorLeftBecomesMaster) {
  RoomOfThree();
  D(0).session.Disconnect();
  // Checked before any step: the session gives up being master at once, without waiting for the
  // service.
  EXPECT_FALSE(D(0).session.IsMasterClient());
  Step();
  EXPECT_EQ(D(0).heard, std::vector<std::string>{"disconnected"});
  EXPECT_EQ(D(0).lastDisconnection.link.code, client::LinkCloseCode::ClosedByGame);
  EXPECT_EQ(D(0).session.State(), SessionState::Offline);
  // Actors 2 and 3 remain, so 2 takes over. Both must hear of the departure before they hear of
  // the new master.
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(D(i).heard, (std::vector<std::string>{"left One", "master 2"}));
    EXPECT_EQ(D(i).session.MasterActor(), 2);
  }
  EXPECT_TRUE(D(1).session.IsMasterClient());
  EXPECT_FALSE(D(2).session.IsMasterClient());
}

TEST_F(DevicesTest, LeavingDropsWhatTheOldRoomStillSendsAndAllowsANewRoom) {
  RoomOfThree();
  // The handler writes to the same heard list as the events, so a call let through from the old
  // room would show up in the comparison below.
  D(1).session.Calls().On("ReceiveStartGame", {}, [&](const replica::ReceivedCall&) { D(1).heard.push_back("call"); });
  D(0).session.Call("ReceiveStartGame", protocol::Target::All);  // in flight while Two leaves
  ASSERT_TRUE(D(1).session.Leave());
  // No step has run since Leave, yet the session already counts as outside the room and accepts a
  // new room request.
  EXPECT_FALSE(D(1).session.InRoom());
  EXPECT_TRUE(D(1).session.CreateRoom({.name = "next"}));
  Step();
  EXPECT_EQ(D(1).heard, (std::vector<std::string>{"out", "joined"}));
  EXPECT_EQ(D(1).session.RoomName(), "next");
  EXPECT_TRUE(D(1).session.IsMasterClient());
}

// A player who leaves a room to make one of its own, well into a run: out of the room, the old
// link closed, a new one opened and greeted at once, and the room made on it stays.
TEST_F(DevicesTest, LeavingAndConnectingAgainLateInARunMakesARoomThatStays) {
  RoomOfThree();
  Step(700);  // past the silence limit on the clock
  Device& two = D(1);
  ASSERT_TRUE(two.session.Leave());
  Step();
  two.session.Disconnect();
  Step();
  ASSERT_EQ(two.session.State(), SessionState::Offline);
  two.heard.clear();
  // The new link opens late on the clock, so its silence has to be measured from now. Counting
  // from zero or from the old link's last frame would end it at once.
  two.session.Connect(service.Connect(now));
  Step();
  ASSERT_TRUE(two.session.CreateRoom({.name = "own"}));
  // Long enough for a late drop to show: it would add another event after "joined".
  Step(120);
  EXPECT_EQ(two.heard, (std::vector<std::string>{"connected", "joined"}));
  EXPECT_TRUE(two.session.IsMasterClient());
}

// The waiting room asks for the open flag every frame; only a change goes out.
TEST_F(DevicesTest, TheOpenFlagGoesOutOnlyWhenItChanges) {
  // Passes everything on to the link it owns and counts each frame sent, whatever its kind.
  struct CountingLink : client::Link {
    explicit CountingLink(std::unique_ptr<client::Link> inner) : inner(std::move(inner)) {}
    client::LinkState State() const override { return inner->State(); }
    void Send(std::span<const uint8_t> frame) override {
      ++sent;
      inner->Send(frame);
    }
    void Drain(int64_t nowMs, client::FrameSink& sink) override { inner->Drain(nowMs, sink); }
    void Close() override { inner->Close(); }
    client::LinkClose CloseReason() const override { return inner->CloseReason(); }
    std::unique_ptr<client::Link> inner;
    int sent = 0;
  };
  Device& host = Add("Host");
  auto link = std::make_unique<CountingLink>(service.Connect(now));
  // The reference is taken before the link is moved into the session, which owns it from then on.
  // It may be read only while the session keeps that link.
  CountingLink& counted = *link;
  host.session.Connect(std::move(link));
  Step();
  ASSERT_TRUE(host.session.CreateRoom({.name = "wait"}));
  Step();
  const int before = counted.sent;
  // A new room is already open, so the first round sends nothing. The first false sends one frame,
  // the second none, and the last true one more: 2 frames for 120 calls. Heartbeats would be
  // counted too, so the run has to stay short.
  for (bool open : {true, false, false, true}) {
    for (int frame = 0; frame < 30; ++frame) {
      ASSERT_TRUE(host.session.SetRoomOpen(open));
      Step();
    }
    EXPECT_EQ(host.session.RoomOpen(), open);
  }
  EXPECT_EQ(counted.sent - before, 2) << "closed once, opened once";
}

TEST_F(DevicesTest, TheHeartbeatKeepsAQuietSessionInItsRoomAndSilenceEndsIt) {
  RoomOfThree();
  Step(900);  // over 14 s of nothing but heartbeats
  EXPECT_TRUE(D(0).session.InRoom());
  EXPECT_EQ(D(0).session.PlayerCount(), 3);

  // A service that stops answering: its links stay open but say nothing.
  replica::RoomSession lonely({.options = {.nickname = "Lone", .silenceMs = 10000}});
  // One entry for each disconnection, so the final comparison checks that there was exactly one as
  // well as that it was marked silent.
  std::vector<bool> closed;
  lonely.SetEvents({.disconnected = [&](const replica::Disconnection& d) {
    closed.push_back(d.silent);
    EXPECT_EQ(d.TextId(), 302) << "a silent service is a lost connection to the player";
  }});
  // Reports itself open until the session closes it, so only the session's own silence limit can
  // end the connection. The close code then reads ClosedByGame, which is why the silent flag is
  // needed to tell this from a wanted disconnect.
  struct MuteLink : client::Link {
    client::LinkState State() const override { return closedHere ? client::LinkState::Closed : client::LinkState::Open; }
    void Send(std::span<const uint8_t>) override {}
    void Drain(int64_t, client::FrameSink&) override {}
    void Close() override { closedHere = true; }
    client::LinkClose CloseReason() const override {
      return client::CloseOf(closedHere ? client::LinkCloseCode::ClosedByGame : client::LinkCloseCode::None);
    }
    bool closedHere = false;
  };
  lonely.Connect(std::make_unique<MuteLink>());
  // The clock is driven by hand and never goes past 10000, so the limit must take effect by the
  // time it is reached.
  for (int64_t t = 0; t <= 10000; t += kFrameMs) lonely.Dispatch(t);
  EXPECT_EQ(closed, std::vector<bool>{true});
  EXPECT_EQ(lonely.State(), SessionState::Offline);
}

TEST_F(DevicesTest, AnotherVersionIsRefusedWithItsReason) {
  replica::RoomSession stale({.options = {.clientVersion = 199, .nickname = "Old"}});
  replica::Disconnection got;
  stale.SetEvents({.disconnected = [&](const replica::Disconnection& d) { got = d; }});
  stale.Connect(service.Connect(now));
  // One dispatch, a frame later, must bring both the refusal and the close. The code is
  // ClosedByService here, unlike the ClosedByGame of a session that disconnects by itself.
  stale.Dispatch(now + kFrameMs);
  EXPECT_EQ(got.refusal, Refusal::VersionMismatch);
  EXPECT_EQ(got.link.code, client::LinkCloseCode::ClosedByService);
  EXPECT_EQ(got.TextId(), 303) << "the player is asked to update the game";
  EXPECT_EQ(stale.State(), SessionState::Offline);
}

TEST_F(DevicesTest, EveryCallWhileOfflineIsASilentNoOp) {
  replica::RoomSession offline({});
  int events = 0;
  // Both events feed one counter, so zero at the end also shows that Disconnect on a session that
  // never connected reports nothing.
  offline.SetEvents({.connected = [&] { ++events; }, .disconnected = [&](const replica::Disconnection&) { ++events; }});
  offline.Dispatch(0);
  EXPECT_FALSE(offline.CreateRoom({}));
  EXPECT_FALSE(offline.JoinRoom("r"));
  EXPECT_FALSE(offline.JoinRandom({}));
  EXPECT_FALSE(offline.Leave());
  EXPECT_FALSE(offline.SetRoomOpen(true));
  EXPECT_FALSE(offline.Kick(2));
  EXPECT_FALSE(offline.Call("ReceiveTimeData", protocol::Target::All, protocol::CallArg::Byte(3)));
  EXPECT_EQ(offline.Instantiate("Player", {}, {}), nullptr);
  EXPECT_FALSE(offline.IsMasterClient());
  EXPECT_EQ(offline.MyActor(), 0);
  EXPECT_EQ(offline.PlayerCount(), 0);
  offline.Disconnect();
  offline.Dispatch(16);
  EXPECT_EQ(events, 0);

  // In the lobby, room sends are no-ops too.
  Device& lobby = Add("Lobby");
  // This session is connected but has no room, so the call must fail for want of a room and not
  // for want of a link.
  EXPECT_FALSE(lobby.session.Call("ReceiveStartGame", protocol::Target::All));
  EXPECT_EQ(lobby.session.Instantiate("Player", {}, {}), nullptr);
  Step();
  EXPECT_EQ(lobby.session.RefusedByService(), 0u);
}

}  // namespace
}  // namespace rooms::testing
