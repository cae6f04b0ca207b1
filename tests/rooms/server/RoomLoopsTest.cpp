// A server whose rooms are spread over several event loops: connections land on the loops in
// turn, and players on different loops still meet in one room, by name or at random, hear its
// calls in one order and its positions, and share one set of room names and figures.
#include <algorithm>

#include "rooms/ForgedCalls.h"
#include "rooms/server/LoopbackRooms.h"

namespace rooms::testing {
namespace {

using protocol::Property;

class RoomLoopsTest : public LoopbackRooms {
 protected:
  static constexpr int kLoops = 3;
  server::HttpServerOptions Options() const override {
    server::HttpServerOptions options = LoopbackRooms::Options();
    options.roomThreads = kLoops;
    return options;
  }
  // The last Stats message a player heard: online, rooms, in rooms.
  static std::vector<int32_t> LastStats(const Player& player) {
    for (auto it = player.heard.frames.rbegin(); it != player.heard.frames.rend(); ++it) {
      Message m;
      if (protocol::Decode(*it, m) == Refusal::None && m.Kind() == MessageKind::Stats)
        return {m[0].Number(), m[1].Number(), m[2].Number()};
    }
    return {};
  }
};

TEST_F(RoomLoopsTest, PlayersOnEveryLoopMeetByNameAndShareItsNamesAndFigures) {
  Player& aoi = Join("Aoi");
  Player& ren = Join("Ren");
  Player& mio = Join("Mio");
  ASSERT_TRUE(Meet("hall", {&aoi, &ren, &mio}));
  Player* all[] = {&aoi, &ren, &mio};
  for (int32_t actor = 1; actor <= 3; ++actor) all[actor - 1]->Send(Call("ReceiveArrowHold", {CallArg::Short(actor)}));
  ASSERT_TRUE(PumpUntil([&] { return std::all_of(std::begin(all), std::end(all), [](Player* p) { return p->heard.callSenders.size() == 3; }); }));
  for (Player* player : all) EXPECT_EQ(player->heard.callSenders, aoi.heard.callSenders);

  // A name live on one loop is taken on every other; the figures count every loop.
  Player& sora = Join("Sora");
  ASSERT_TRUE(Greeted(sora));
  sora.Send(MessageWriter(bytes_, MessageKind::CreateRoom).Text("hall").Number(1).Number(1).Number(4).Props({}).Texts({}).Finish());
  ASSERT_TRUE(PumpUntil([&] { return !sora.heard.refusals.empty(); }));
  EXPECT_EQ(sora.heard.refusals, std::vector{Refusal::NameTaken});
  sora.Send(MessageWriter(bytes_, MessageKind::StatsRequest).Finish());
  ASSERT_TRUE(PumpUntil([&] { return sora.heard.Got(MessageKind::Stats); }));
  EXPECT_EQ(LastStats(sora), (std::vector<int32_t>{4, 1, 3}));

  players_.clear();
  StopServer();
  const server::RoomServerStats stats = server_->RoomStats();
  EXPECT_EQ(stats.connections, 4u);
  EXPECT_EQ(stats.service.relayedCalls, 3u);
}

TEST_F(RoomLoopsTest, JoinRandomFindsTheRoomOnAnotherLoopAndItsPositionsFollow) {
  const std::vector<Property> mode = {{.key = "mode", .value = 1}};
  Player& host = Join("Host");
  ASSERT_TRUE(Greeted(host));
  host.Send(MessageWriter(bytes_, MessageKind::CreateRoom).Text("").Number(1).Number(1).Number(10).Props(mode)
                .Texts(std::vector<std::string>{"mode"}).Finish());
  ASSERT_TRUE(PumpUntil([&] { return host.heard.Got(MessageKind::Joined); }));
  MessageWriter make(bytes_, MessageKind::CreateObject);
  make.Number(10001).Text("Player").Number(0);
  for (int i = 0; i < 6; ++i) make.Number(0);
  host.Send(make.Finish());

  std::vector<Player*> guests;
  for (int i = 1; i < kLoops + 1; ++i) {  // one on every other loop, and one back on the host's
    Player& guest = Join("Guest" + std::to_string(i));
    ASSERT_TRUE(Greeted(guest));
    guest.Send(MessageWriter(bytes_, MessageKind::JoinRandom).Props(mode).Number(10).Finish());
    ASSERT_TRUE(PumpUntil([&] { return guest.heard.Got(MessageKind::Joined) && guest.heard.Got(MessageKind::ObjectCreated); }));
    guests.push_back(&guest);
  }
  MessageWriter move(bytes_, MessageKind::Position);
  move.Number(10001).Number(4500);
  for (int v = 0; v < 5; ++v) move.Number(v);
  host.Send(move.Finish());
  ASSERT_TRUE(PumpUntil([&] { return std::all_of(guests.begin(), guests.end(), [](Player* p) { return p->heard.placements == 1; }); }));
  EXPECT_EQ(std::count(host.heard.kinds.begin(), host.heard.kinds.end(), MessageKind::ActorJoined), kLoops);
}

}  // namespace
}  // namespace rooms::testing
