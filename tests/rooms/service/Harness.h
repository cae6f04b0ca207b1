// A service driven in-process: devices are connection ids, the clock is a number, and every frame
// the service sends is kept per connection for the test to read.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rooms/protocol/Codec.h"
#include "rooms/service/Service.h"

namespace rooms::testing {

using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;
using protocol::Property;
using protocol::Refusal;
using service::ConnId;

// The defaults describe a visible, open room of ten, so most tests set only the name. Create sends
// the fields in the message's order, with visible and open ahead of maxPlayers, which is not the
// order here.
struct RoomRequest {
  std::string name;
  int32_t maxPlayers = 10;
  std::vector<Property> props{};
  std::vector<std::string> matchKeys{};
  bool visible = true;
  bool open = true;
};

// The harness is both ends of the service: Push hands it a frame, and what it sends in answer
// comes back through Send and Close. There is no thread here, so a test pushes and then reads with
// Take.
class Harness : public service::Outbox {
 public:
  // The service receives the harness before inbox and closed are constructed, and outlives them on
  // the way down, so it must not send or close from its own constructor or destructor.
  explicit Harness(service::ServiceOptions options = {}) : service(*this, std::move(options)) {}

  // The bytes are copied because the span is only a view of the sender's buffer.
  void Send(ConnId conn, std::span<const uint8_t> frame) override { inbox[conn].emplace_back(frame.begin(), frame.end()); }
  // Only the id is noted: the service hears of no disconnect in return, and a later Push for this
  // connection still reaches it.
  void Close(ConnId conn) override { closed.insert(conn); }

  // A device that has said hello.
  ConnId Connect(std::string nickname = "Player", int32_t version = 200) {
    // Ids count up from 1 and are not reused, so 0 can stand for no device. Whatever the service
    // answers to the hello stays in the inbox until Take or Forget.
    const ConnId conn = nextConn++;
    service.OnConnect(conn, now);
    std::vector<uint8_t> bytes;
    Push(conn, MessageWriter(bytes, MessageKind::Hello).Number(protocol::kProtocolVersion).Text("arrowfall")
                   .Number(version).Text(nickname).Finish());
    return conn;
  }
  // Each frame arrives at `now`, which moves only when a test changes it; adding to it is how a
  // test lets time pass between frames.
  void Push(ConnId conn, std::span<const uint8_t> frame) { service.OnMessage(conn, frame, now); }

  void Create(ConnId conn, const RoomRequest& room) {
    std::vector<uint8_t> bytes;
    Push(conn, MessageWriter(bytes, MessageKind::CreateRoom).Text(room.name).Number(room.visible).Number(room.open)
                   .Number(room.maxPlayers).Props(room.props).Texts(room.matchKeys).Finish());
  }
  void JoinByName(ConnId conn, std::string_view name) {
    std::vector<uint8_t> bytes;
    Push(conn, MessageWriter(bytes, MessageKind::JoinRoom).Text(name).Finish());
  }
  void JoinRandom(ConnId conn, const std::vector<Property>& props, int32_t maxPlayers) {
    std::vector<uint8_t> bytes;
    Push(conn, MessageWriter(bytes, MessageKind::JoinRandom).Props(props).Number(maxPlayers).Finish());
  }
  void Simple(ConnId conn, MessageKind kind) {
    std::vector<uint8_t> bytes;
    Push(conn, MessageWriter(bytes, kind).Finish());
  }
  void WithNumber(ConnId conn, MessageKind kind, int32_t value) {
    std::vector<uint8_t> bytes;
    Push(conn, MessageWriter(bytes, kind).Number(value).Finish());
  }
  void Call(ConnId conn, std::string_view name, std::vector<protocol::CallArg> args) {
    Push(conn, protocol::EncodeCall(name, args));
  }
  // x is the first of six numbers after the owner flag; the other five are sent as 0.
  void CreateObject(ConnId conn, int32_t id, bool roomOwned = false, int32_t x = 0) {
    std::vector<uint8_t> bytes;
    MessageWriter out(bytes, MessageKind::CreateObject);
    out.Number(id).Text("Player").Number(roomOwned).Number(x);
    for (int i = 0; i < 5; ++i) out.Number(0);
    Push(conn, out.Finish());
  }
  void Move(ConnId conn, int32_t id, int32_t x) {
    std::vector<uint8_t> bytes;
    MessageWriter out(bytes, MessageKind::Position);
    out.Number(id).Number(x);
    for (int i = 0; i < 5; ++i) out.Number(0);
    Push(conn, out.Finish());
  }

  // The frames a connection got since the last look, decoded; the look empties its inbox. The
  // messages are views into the frames, which every filtered copy keeps alive.
  struct Received {
    std::shared_ptr<const std::vector<std::vector<uint8_t>>> frames;
    std::vector<Message> messages;

    size_t size() const { return messages.size(); }
    // at() throws on an index past the end, so a missing message fails the test rather than
    // reading outside the list.
    const Message& operator[](size_t i) const { return messages.at(i); }
    auto begin() const { return messages.begin(); }
    auto end() const { return messages.end(); }
    std::vector<MessageKind> Kinds() const {
      std::vector<MessageKind> kinds;
      for (const Message& m : messages) kinds.push_back(m.Kind());
      return kinds;
    }
    Received Of(MessageKind kind) const {
      Received out{frames, {}};
      for (const Message& m : messages)
        if (m.Kind() == kind) out.messages.push_back(m);
      return out;
    }
    std::vector<Refusal> Refusals() const {
      std::vector<Refusal> out;
      // The loop keeps the whole temporary from Of alive while it runs, and with it the frames
      // that the messages view.
      for (const Message& m : Of(MessageKind::Refused).messages) out.push_back(static_cast<Refusal>(m[0].Number()));
      return out;
    }
  };
  Received Take(ConnId conn) {
    // The frames move into shared storage before any is decoded, because the messages will point
    // into them. A connection that has received nothing gets an empty entry and an empty result.
    auto frames = std::make_shared<std::vector<std::vector<uint8_t>>>(std::move(inbox[conn]));
    inbox[conn].clear();
    Received got{frames, {}};
    for (const auto& frame : *frames) {
      Message m;
      EXPECT_EQ(protocol::Decode(frame, m), Refusal::None) << "the service sent a frame its own table refuses";
      // A frame that fails to decode is still added after the failure is recorded, so messages and
      // frames keep the same count and order.
      got.messages.push_back(m);
    }
    return got;
  }
  // Empties every connection's inbox but leaves `closed` as it was.
  void Forget() { inbox.clear(); }

  service::Service service;
  std::map<ConnId, std::vector<std::vector<uint8_t>>> inbox;
  std::set<ConnId> closed;
  // In milliseconds: tests add 1000 for one second.
  int64_t now = 1000;
  ConnId nextConn = 1;
};

// A room "r" of three: actor 1 (the master), 2 and 3, their arrivals already read.
struct Room3 {
  Harness h;
  // Members are initialised in the order they are declared, so h exists before the devices
  // connect, and they get ids 1, 2 and 3. Creating and joining in that same order makes each id
  // equal to its actor number.
  ConnId one = h.Connect("One"), two = h.Connect("Two"), three = h.Connect("Three");
  Room3() {
    h.Create(one, {.name = "r"});
    h.JoinByName(two, "r");
    h.JoinByName(three, "r");
    h.Forget();
  }
};

}  // namespace rooms::testing
