// The one encoder and decoder, both driven by the message and call tables. Decoding never
// allocates: a decoded message holds views into the frame's bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rooms/protocol/Calls.h"
#include "rooms/protocol/Messages.h"
#include "rooms/protocol/Refusal.h"

namespace rooms::protocol {

// A typed room property ("mode" = "0", "version" = 200).
struct Property {
  std::string key;
  std::variant<int32_t, std::string> value;
  bool operator==(const Property&) const = default;
};

// One decoded value: a view of its bytes in the frame.
struct Value {
  ArgType type = ArgType::Int;
  uint16_t count = 0;               // elements of an array, strings of a string array, properties
  std::span<const uint8_t> bytes;   // numbers back to back; a string's text; the entries of the rest

  int32_t At(size_t i) const;       // element i of a number or number array
  int32_t Number() const { return At(0); }
  std::string_view Text() const;    // a single string
  std::vector<std::string> Texts() const;
  std::vector<Property> Props() const;
  std::vector<int32_t> Numbers() const;
};

struct CallView {
  const CallEntry* entry = nullptr;
  std::string_view name;
  Value args[kMaxArgs];
  uint8_t argCount = 0;
  std::span<const uint8_t> bytes;   // the whole call as encoded, to relay unchanged
};

struct Message {
  const MessageEntry* entry = nullptr;
  Value fields[kMaxArgs];
  uint8_t fieldCount = 0;
  CallView call;                    // for a message with a call field

  MessageKind Kind() const { return entry->kind; }
  const Value& operator[](size_t i) const { return fields[i]; }
};

// Decodes one frame and checks it against its rows: shape, lengths, ranges, text. A call's row is
// found by name and argument types. On a refusal `out.entry` is still set when the kind was known.
Refusal Decode(std::span<const uint8_t> frame, Message& out);

// One argument of a call to encode.
struct CallArg {
  ArgType type;
  std::vector<int32_t> numbers{};   // one for a scalar
  std::vector<std::string> texts{};
  static CallArg Byte(int32_t v) { return {ArgType::Byte, {v}}; }
  static CallArg Short(int32_t v) { return {ArgType::Short, {v}}; }
  static CallArg Int(int32_t v) { return {ArgType::Int, {v}}; }
  static CallArg Bytes(std::vector<int32_t> v) { return {ArgType::ByteArray, std::move(v)}; }
  static CallArg Shorts(std::vector<int32_t> v) { return {ArgType::ShortArray, std::move(v)}; }
  static CallArg Ints(std::vector<int32_t> v) { return {ArgType::IntArray, std::move(v)}; }
  static CallArg Strings(std::vector<std::string> v) { return {ArgType::StringArray, {}, std::move(v)}; }
};

// Writes one message field by field, in its row's order; a field of the wrong type, a number
// that does not fit its type, or a missing field is a programming error (std::logic_error).
// The buffer is reused, so a steady sender allocates nothing.
class MessageWriter {
 public:
  MessageWriter(std::vector<uint8_t>& out, MessageKind kind);

  MessageWriter& Number(int32_t value);
  MessageWriter& Numbers(std::span<const int32_t> values);
  MessageWriter& Text(std::string_view text);
  MessageWriter& Texts(std::span<const std::string> texts);
  MessageWriter& Props(std::span<const Property> props);
  MessageWriter& Call(std::string_view name, std::span<const CallArg> args);
  MessageWriter& Call(const CallView& call);  // relays a decoded call byte for byte
  std::span<const uint8_t> Finish();

 private:
  const ArgRule& Next(bool (*fits)(ArgType));
  void WriteNumber(ArgType type, int32_t value);

  std::vector<uint8_t>& m_out;
  const MessageEntry& m_spec;
  uint8_t m_next = 0;
};

// A call message in one line, for clients and tests.
std::vector<uint8_t> EncodeCall(std::string_view name, std::span<const CallArg> args);

}  // namespace rooms::protocol
