// The codec against its tables: every call row survives a round trip and is found by its own
// name and types; broken frames are refused, never read past their end.
#include <gtest/gtest.h>

#include "rooms/ValidCalls.h"
#include "rooms/protocol/Permission.h"

using namespace rooms::protocol;
using rooms::testing::ValidArgs;

namespace {

// Builds frames with the writer or byte by byte, decodes them, and compares the fields or the
// refusal. A decoded call points at its row in the call table, and the sender checks work from
// that row. Decoded values are views into the frame, so the frame is kept in a variable wherever
// values are read afterwards. Steps that need a good decode are guarded by an ASSERT.
std::vector<uint8_t> Frame(std::initializer_list<uint8_t> bytes) { return bytes; }

}  // namespace

TEST(Codec, EveryCallRowRoundTripsToItself) {
  // Held by reference because the entry check below compares addresses; a copy of the row would
  // never match.
  for (const CallEntry& row : CallTable()) {
    SCOPED_TRACE(std::string(row.name));
    const auto args = ValidArgs(row, 2);
    const auto frame = EncodeCall(row.name, args);
    Message message;
    ASSERT_EQ(Decode(frame, message), Refusal::None);
    EXPECT_EQ(message.call.entry, &row);  // overloads are told apart by their types
    ASSERT_EQ(message.call.argCount, args.size());
    for (size_t i = 0; i < args.size(); ++i) {
      const Value& value = message.call.args[i];
      if (args[i].type == ArgType::StringArray) EXPECT_EQ(value.Texts(), args[i].texts);
      else EXPECT_EQ(value.Numbers(), args[i].numbers);
    }
  }
}

TEST(Codec, MessagesCarryNegativeNumbersTextsAndTypedProperties) {
  const std::vector<Property> props = {{"mode", std::string("0")}, {"version", 200}, {"rank", -3}};
  const std::vector<std::string> keys = {"mode", "version"};
  std::vector<uint8_t> bytes;
  // Fields must follow the row's order, and the indexes below count them from 0: the 10 is the
  // fourth field, so it is m[3], and the properties are m[4].
  MessageWriter(bytes, MessageKind::CreateRoom).Text("ルーム").Number(1).Number(0).Number(10).Props(props).Texts(keys).Finish();
  Message m;
  ASSERT_EQ(Decode(bytes, m), Refusal::None);
  EXPECT_EQ(m[0].Text(), "ルーム");
  EXPECT_EQ(m[3].Number(), 10);
  EXPECT_EQ(m[4].Props(), props);
  EXPECT_EQ(m[5].Texts(), keys);

  // The same buffer is used again, so the writer has to start it afresh: bytes left from the first
  // message would make the decode fail. INT32_MIN is the edge case for signs, since its positive
  // counterpart does not fit an int32_t.
  MessageWriter(bytes, MessageKind::Position).Number(20001).Number(-1500).Number(0).Number(INT32_MIN).Number(0).Number(90000).Number(0).Finish();
  ASSERT_EQ(Decode(bytes, m), Refusal::None);
  EXPECT_EQ(m[1].Number(), -1500);
  EXPECT_EQ(m[3].Number(), INT32_MIN);
}

TEST(Codec, WriterRefusesFieldsOutOfTheRowsOrder) {
  std::vector<uint8_t> bytes;
  // Kick has one numeric field. A text is refused as it is added, and finishing with the field
  // still missing is refused too.
  EXPECT_THROW(MessageWriter(bytes, MessageKind::Kick).Text("x"), std::logic_error);
  EXPECT_THROW(MessageWriter(bytes, MessageKind::Kick).Finish(), std::logic_error);
  EXPECT_THROW(MessageWriter(bytes, MessageKind::SetOpen).Number(256), std::logic_error);  // not a byte
}

TEST(Codec, BrokenFramesAreRefused) {
  // A call is laid out as kind, name length, name, argument count, then a type tag and data for
  // each argument. In the array row below, 0xFF 0xFF claims 65535 elements while two bytes remain.
  const uint8_t call = uint8_t(MessageKind::Call);
  // Kick's field takes two bytes, so a whole frame has three: {kick, 2} stops one short and {kick,
  // 2, 0, 0} has one left over.
  const uint8_t kick = uint8_t(MessageKind::Kick);
  const struct {
    const char* what;
    std::vector<uint8_t> frame;
    Refusal expected;
  } cases[] = {
      {"empty", {}, Refusal::Malformed},
      {"kind no row has", Frame({0xEE}), Refusal::UnknownMessage},
      {"short cut off", Frame({kick, 2}), Refusal::Malformed},
      {"bytes after the last field", Frame({kick, 2, 0, 0}), Refusal::Malformed},
      {"string longer than the frame", Frame({uint8_t(MessageKind::JoinRoom), 9, 'a'}), Refusal::Malformed},
      {"array count beyond the frame", Frame({call, 1, 'X', 1, uint8_t(ArgType::IntArray), 0xFF, 0xFF, 1, 2}),
       Refusal::Malformed},
      {"argument of a type calls do not carry", Frame({call, 1, 'X', 1, uint8_t(ArgType::Props), 0}),
       Refusal::Malformed},
      {"more arguments than any call", Frame({call, 1, 'X', 200}), Refusal::Malformed},
      {"property of an unknown tag", Frame({uint8_t(MessageKind::JoinRandom), 1, 1, 'k', 7, 1, 2, 3, 4, 10}),
       Refusal::Malformed},
      {"value out of its field's range", Frame({uint8_t(MessageKind::SetOpen), 2}), Refusal::OutOfRange},
      {"over the size limit", std::vector<uint8_t>(kMaxMessageBytes + 1, call), Refusal::TooLarge},
  };
  for (const auto& c : cases) {
    Message m;
    EXPECT_EQ(Decode(c.frame, m), c.expected) << c.what;
  }
}

TEST(Codec, CallsAreFoundByNameAndTypes) {
  Message m;
  // The encoder accepts a name the table lacks; it is the decoder that refuses it.
  EXPECT_EQ(Decode(EncodeCall("ReceiveCheat", {}), m), Refusal::UnknownCall);
  // The name has a row, but for a short and not an int. That is told apart from an unknown name.
  const CallArg wrongType[] = {CallArg::Int(2)};
  EXPECT_EQ(Decode(EncodeCall("ReceiveArrowHold", wrongType), m), Refusal::WrongTypes);
  const CallArg settings[] = {CallArg::Ints({1, 0, 1, 0, 0})};
  ASSERT_EQ(Decode(EncodeCall("ReceiveRoomPlayerNumOK", settings), m), Refusal::None);
  // Two rows share this name, and the argument count shows which one was picked.
  EXPECT_EQ(m.call.entry->args.count, 1);
  ASSERT_EQ(Decode(EncodeCall("ReceiveRoomPlayerNumOK", {}), m), Refusal::None);
  EXPECT_EQ(m.call.entry->args.count, 0);
}

TEST(Codec, ReceiptCheckUsesTheRowsSenderRule) {
  // A relayed call as a client gets it: the service's stamp, then the call.
  auto relay = [](int32_t sender, std::string_view name, std::vector<CallArg> args) {
    std::vector<uint8_t> bytes;
    MessageWriter(bytes, MessageKind::CallRelay).Number(sender).Call(name, args).Finish();
    return bytes;
  };
  const struct {
    int32_t sender;
    std::string_view name;
    std::vector<CallArg> args;
    Refusal expected;
  } cases[] = {
      {1, "ReceiveStartGame", {}, Refusal::None},
      {2, "ReceiveStartGame", {}, Refusal::NotMaster},
      {2, "ReceiveArrowHold", {CallArg::Short(2)}, Refusal::None},
      {2, "ReceiveArrowHold", {CallArg::Short(3)}, Refusal::NotOwner},
      {2, "ReceiveArrowHold", {CallArg::Short(1001)}, Refusal::NotOwner},
      {1, "ReceiveArrowHold", {CallArg::Short(1001)}, Refusal::None},
      {2, "ReceiveSendOuen", {CallArg::Shorts({1, 2, 0})}, Refusal::None},  // the sender is element 1
      {2, "ReceiveSendOuen", {CallArg::Shorts({0, 1, 0})}, Refusal::NotOwner},
      // A quick message speaks for the sender's own character, or for a bot from the master.
      {2, "ReceiveTextMsg", {CallArg::Shorts({2, 0})}, Refusal::None},
      {2, "ReceiveTextMsg", {CallArg::Shorts({3, 0})}, Refusal::NotOwner},
      {2, "ReceiveTextMsg", {CallArg::Shorts({1001, 0})}, Refusal::NotOwner},
      {1, "ReceiveTextMsg", {CallArg::Shorts({1001, 0})}, Refusal::None},
  };
  for (const auto& c : cases) {
    const auto bytes = relay(c.sender, c.name, c.args);
    Message m;
    // A wrong sender is no decoding error, so every frame must pass here and a refusal can come
    // only from the check that follows.
    ASSERT_EQ(Decode(bytes, m), Refusal::None) << c.name;
    // The 1 is the master's actor number, so ReceiveStartGame passes from 1 and gives NotMaster
    // from 2. The same number lets actor 1 speak for 1001, while actor 2 gets NotOwner for it.
    EXPECT_EQ(CheckReceivedCall(m, 1), c.expected) << c.name << " from " << c.sender;
  }
}

TEST(Codec, AMessageThatDidNotDecodeIsRefusedByTheReceiptCheck) {
  // An empty Message has no row to check against, so the check must refuse it before it looks for
  // a sender.
  EXPECT_EQ(CheckReceivedCall(Message{}, 1), Refusal::UnknownMessage);
  EXPECT_EQ(CheckSender(CallView{}, 2, false), Refusal::UnknownCall);
}
