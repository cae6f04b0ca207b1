/*
 * Translates between wire frames and messages: a kind byte, then the fields in the order of that
 * kind's row, with numbers in little-endian form. Decode first cuts the whole frame into views
 * with Reader, then checks counts, ranges and texts, so the checks only touch bytes known to be
 * there. Those views point into the frame, which must outlive the message. MessageWriter walks the
 * same row while writing and throws when a field is out of place. It checks that a number fits its
 * type, but the row's ranges are applied only when decoding.
 */
#include "rooms/protocol/Codec.h"

#include <cstring>
#include <stdexcept>

#include "rooms/protocol/Text.h"

namespace rooms::protocol {
namespace {

// The values are wire bytes, 0 for Int and 1 for String, so reordering them changes the format.
enum class PropTag : uint8_t { Int, String };

// Gives the size of one element, not of the array. Strings, props and calls also land in the
// default, so the result has meaning only for numeric types.
size_t ElementSize(ArgType type) {
  switch (type) {
    case ArgType::Byte: case ArgType::ByteArray: return 1;
    case ArgType::Short: case ArgType::ShortArray: return 2;
    default: return 4;
  }
}

// Bytes are unsigned and shorts are signed: FF reads as 255, but FF FF reads as -1. The four-byte
// case copies because p may be unaligned.
int32_t ReadNumberAt(const uint8_t* p, size_t size) {
  if (size == 1) return p[0];
  if (size == 2) return static_cast<int16_t>(uint16_t(p[0] | p[1] << 8));
  uint32_t v;
  std::memcpy(&v, p, 4);  // the wire and every target here are little-endian
  return static_cast<int32_t>(v);
}

// Bounds-checked reading of one frame; any overrun marks the frame malformed.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  bool Ok() const { return m_ok; }
  bool AtEnd() const { return m_pos == m_bytes.size(); }
  size_t Pos() const { return m_pos; }
  std::span<const uint8_t> Since(size_t start) const { return m_bytes.subspan(start, m_pos - start); }

  std::span<const uint8_t> Take(size_t n) {
    // Compares with what is left instead of adding to m_pos, so even SIZE_MAX cannot wrap around.
    // The failure sticks: after one overrun every later Take gives an empty span.
    if (!m_ok || n > m_bytes.size() - m_pos) {
      m_ok = false;
      return {};
    }
    auto out = m_bytes.subspan(m_pos, n);
    m_pos += n;
    return out;
  }
  // A failed read gives 0, just like a real zero, so callers must look at Ok before relying on it.
  uint32_t U8() { auto b = Take(1); return b.empty() ? 0 : b[0]; }
  uint32_t U16() { auto b = Take(2); return b.empty() ? 0 : uint32_t(b[0] | b[1] << 8); }
  std::string_view String() {
    // One length byte precedes the text, which limits a string to 255 bytes.
    auto b = Take(U8());
    return {reinterpret_cast<const char*>(b.data()), b.size()};
  }

 private:
  std::span<const uint8_t> m_bytes;
  size_t m_pos = 0;
  bool m_ok = true;
};

// Steps over the properties only to find where they end and to refuse unknown tags. Value::Props
// later decodes the same bytes and relies on both.
void SkipProps(Reader& in, uint32_t count) {
  for (uint32_t i = 0; i < count && in.Ok(); ++i) {
    in.String();
    const uint32_t tag = in.U8();
    if (tag == uint32_t(PropTag::Int)) in.Take(4);
    else if (tag == uint32_t(PropTag::String)) in.String();
    else in.Take(SIZE_MAX);  // an unknown tag: malformed
  }
}

bool ReadValue(Reader& in, ArgType type, Value& out) {
  out.type = type;
  size_t start = in.Pos();
  switch (type) {
    case ArgType::Byte: case ArgType::Short: case ArgType::Int:
      out.count = 1;
      out.bytes = in.Take(ElementSize(type));
      break;
    case ArgType::ByteArray: case ArgType::ShortArray: case ArgType::IntArray:
      out.count = static_cast<uint16_t>(in.U16());
      // The count is in elements: three shorts take 2 bytes of count and 6 of data.
      out.bytes = in.Take(out.count * ElementSize(type));
      break;
    case ArgType::String: {
      const std::string_view text = in.String();
      out.count = 1;
      out.bytes = {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
      break;
    }
    case ArgType::StringArray:
      out.count = static_cast<uint16_t>(in.U16());
      // Moved past the count, so `bytes` holds just the strings and Value::Texts can walk them
      // from the first one.
      start = in.Pos();
      for (uint32_t i = 0; i < out.count && in.Ok(); ++i) in.String();
      out.bytes = in.Since(start);
      break;
    case ArgType::Props:
      // Properties have a one-byte count, where arrays use two.
      out.count = static_cast<uint16_t>(in.U8());
      start = in.Pos();
      SkipProps(in, out.count);
      out.bytes = in.Since(start);
      break;
    case ArgType::Call:
      return false;  // read by ReadCall
  }
  return in.Ok();
}

// Unlike a message's own fields, each argument carries a type tag, because the row is chosen by
// those types and is not known yet.
bool ReadCall(Reader& in, CallView& call) {
  const size_t start = in.Pos();
  call.name = in.String();
  call.argCount = static_cast<uint8_t>(in.U8());
  // Must come before the loop, which indexes the fixed args array by this count.
  if (call.argCount > kMaxArgs) return false;
  for (uint8_t i = 0; i < call.argCount; ++i) {
    const uint32_t tag = in.U8();
    // StringArray is the last type a call may carry; the single string, props and a nested call
    // come after it in ArgType and are refused.
    if (!in.Ok() || tag > uint32_t(ArgType::StringArray)) return false;
    if (!ReadValue(in, static_cast<ArgType>(tag), call.args[i])) return false;
  }
  // Keeps the whole encoded call, so MessageWriter can pass it on without encoding it again.
  call.bytes = in.Since(start);
  return in.Ok();
}

Refusal CheckValue(const Value& value, const ArgRule& entry) {
  if (IsArray(entry.type) || entry.type == ArgType::Props) {
    // The stride keeps rows whole: with rows of four, 8 numbers pass and 6 are BadLength.
    if (value.count < entry.minCount || value.count > entry.maxCount || value.count % entry.stride != 0)
      return Refusal::BadLength;
  }
  if (IsNumeric(entry.type)) {
    // A scalar has a count of 1, so single numbers and arrays share this loop.
    for (size_t i = 0; i < value.count; ++i)
      if (!entry.RangeAt(i).Contains(value.At(i))) return Refusal::OutOfRange;
    return Refusal::None;
  }
  // A maxChars of 0 turns the text check off for a single string.
  if (entry.type == ArgType::String) return entry.maxChars ? CheckText(value.Text(), entry.maxChars) : Refusal::None;
  if (entry.type == ArgType::StringArray) {
    Reader in(value.bytes);
    for (size_t i = 0; i < value.count; ++i)
      if (Refusal r = CheckText(in.String(), entry.maxChars); r != Refusal::None) return r;
  }
  if (entry.type == ArgType::Props) {
    for (const Property& prop : value.Props()) {
      if (Refusal r = CheckText(prop.key, kPropKeyChars); r != Refusal::None) return r;
      if (auto* text = std::get_if<std::string>(&prop.value))
        if (Refusal r = CheckText(*text, kPropTextChars); r != Refusal::None) return r;
    }
  }
  return Refusal::None;
}

// Collects the argument types, finds the row by name and types, then checks the values. The entry
// stays set even when a value is refused.
Refusal CheckCall(CallView& call) {
  ArgType types[kMaxArgs];
  for (uint8_t i = 0; i < call.argCount; ++i) types[i] = call.args[i].type;
  bool nameKnown = false;
  call.entry = FindCall(call.name, {types, call.argCount}, &nameKnown);
  if (!call.entry) return nameKnown ? Refusal::WrongTypes : Refusal::UnknownCall;
  // Indexing the row's items is in range because FindCall only matches rows with the same number
  // of arguments.
  for (uint8_t i = 0; i < call.argCount; ++i)
    if (Refusal r = CheckValue(call.args[i], call.entry->args.items[i]); r != Refusal::None) return r;
  return Refusal::None;
}

void PutU8(std::vector<uint8_t>& out, uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutI32(std::vector<uint8_t>& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}
void PutString(std::vector<uint8_t>& out, std::string_view text) {
  // The length goes out as one byte, so 256 would be cut to 0 and the text would be read as the
  // next fields.
  if (text.size() > UINT8_MAX) throw std::logic_error("a string over 255 bytes");
  PutU8(out, static_cast<uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}
void PutCount(std::vector<uint8_t>& out, size_t count) {
  if (count > UINT16_MAX) throw std::logic_error("an array over 65535 elements");
  PutU16(out, static_cast<uint32_t>(count));
}

void PutNumber(std::vector<uint8_t>& out, ArgType type, int32_t value) {
  // Checked before narrowing, which would otherwise drop the high bits silently: 70000 as a short
  // would go out as 4464.
  if (value < TypeMin(type) || value > TypeMax(type)) throw std::logic_error("a number that does not fit its type");
  const size_t size = ElementSize(type);
  if (size == 1) PutU8(out, static_cast<uint32_t>(value));
  else if (size == 2) PutU16(out, static_cast<uint16_t>(value));
  else PutI32(out, value);
}

void PutCallArg(std::vector<uint8_t>& out, const CallArg& arg) {
  PutU8(out, static_cast<uint32_t>(arg.type));
  // Tested first because IsArray is true for string arrays as well, and their elements are in
  // `texts`, not `numbers`.
  if (arg.type == ArgType::StringArray) {
    PutCount(out, arg.texts.size());
    for (const std::string& text : arg.texts) PutString(out, text);
  } else if (IsArray(arg.type)) {
    PutCount(out, arg.numbers.size());
    for (int32_t v : arg.numbers) PutNumber(out, arg.type, v);
  } else if (IsNumeric(arg.type) && arg.numbers.size() == 1) {
    PutNumber(out, arg.type, arg.numbers[0]);
  } else {
    throw std::logic_error("a call argument of a type calls do not carry");
  }
}

}  // namespace

std::string_view TypeName(ArgType type) {
  // Indexed by the enum's value, so the names must stay in ArgType's order.
  constexpr std::string_view kNames[] = {"byte",   "short",  "int",   "byte[]", "short[]",
                                         "int[]",  "string[]", "string", "props", "call"};
  return kNames[static_cast<size_t>(type)];
}
// Both this and IsNumeric compare enum positions: the numeric types, scalar then array, come first
// and StringArray follows them. A type added in the middle of ArgType can change their answers.
bool IsArray(ArgType type) { return type >= ArgType::ByteArray && type <= ArgType::StringArray; }
bool IsNumeric(ArgType type) { return type <= ArgType::IntArray; }
int32_t TypeMin(ArgType type) { return ElementSize(type) == 1 ? 0 : ElementSize(type) == 2 ? INT16_MIN : INT32_MIN; }
int32_t TypeMax(ArgType type) { return ElementSize(type) == 1 ? UINT8_MAX : ElementSize(type) == 2 ? INT16_MAX : INT32_MAX; }

// Does no bounds check; `i` must be below count.
int32_t Value::At(size_t i) const {
  const size_t size = ElementSize(type);
  return ReadNumberAt(bytes.data() + i * size, size);
}

std::string_view Value::Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::vector<std::string> Value::Texts() const {
  std::vector<std::string> out;
  Reader in(bytes);
  for (size_t i = 0; i < count; ++i) out.emplace_back(in.String());
  return out;
}

std::vector<int32_t> Value::Numbers() const {
  std::vector<int32_t> out;
  for (size_t i = 0; i < count; ++i) out.push_back(At(i));
  return out;
}

// Takes any tag other than String as an int and does not test for overruns, so it needs bytes that
// ReadValue has accepted.
std::vector<Property> Value::Props() const {
  std::vector<Property> out;
  Reader in(bytes);
  for (size_t i = 0; i < count; ++i) {
    Property prop{std::string(in.String()), 0};
    if (in.U8() == uint32_t(PropTag::String)) prop.value = std::string(in.String());
    else prop.value = ReadNumberAt(in.Take(4).data(), 4);
    out.push_back(std::move(prop));
  }
  return out;
}

Refusal Decode(std::span<const uint8_t> frame, Message& out) {
  // Clears what an earlier decode left. After a refusal the message may be partly filled, so only
  // None makes its fields usable.
  out = Message{};
  if (frame.size() > kMaxMessageBytes) return Refusal::TooLarge;
  if (frame.empty()) return Refusal::Malformed;
  out.entry = FindMessage(frame[0]);
  if (!out.entry) return Refusal::UnknownMessage;
  Reader in(frame.subspan(1));
  const auto fields = out.entry->fields.View();
  out.fieldCount = static_cast<uint8_t>(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    const bool read = fields[i].type == ArgType::Call ? ReadCall(in, out.call) : ReadValue(in, fields[i].type, out.fields[i]);
    if (!read) return Refusal::Malformed;
    // Stored as an ordinary field too, so the indexes in `fields` keep matching the row.
    if (fields[i].type == ArgType::Call) out.fields[i] = {.type = ArgType::Call, .count = 1, .bytes = out.call.bytes};
  }
  // Leftover bytes after the last field make the frame malformed, not merely longer than needed.
  if (!in.AtEnd()) return Refusal::Malformed;
  for (size_t i = 0; i < fields.size(); ++i) {
    const Refusal r = fields[i].type == ArgType::Call ? CheckCall(out.call) : CheckValue(out.fields[i], fields[i]);
    if (r != Refusal::None) return r;
  }
  return Refusal::None;
}

// Writes into the caller's vector and clears it first, so the capacity is reused but a span from
// an earlier Finish on that vector is no longer valid.
MessageWriter::MessageWriter(std::vector<uint8_t>& out, MessageKind kind) : m_out(out), m_spec(EntryOf(kind)) {
  m_out.clear();
  PutU8(m_out, static_cast<uint32_t>(kind));
}

// Steps to the row's next field if its type suits the caller. The count is tested first, so a
// surplus field throws instead of reading past the row.
const ArgRule& MessageWriter::Next(bool (*fits)(ArgType)) {
  if (m_next >= m_spec.fields.count || !fits(m_spec.fields.items[m_next].type))
    throw std::logic_error("a field out of its row's order: " + std::string(m_spec.name));
  return m_spec.fields.items[m_next++];
}

MessageWriter& MessageWriter::Number(int32_t value) {
  // The row decides the width, so the same call writes one, two or four bytes.
  const ArgRule& field = Next([](ArgType t) { return IsNumeric(t) && !IsArray(t); });
  PutNumber(m_out, field.type, value);
  return *this;
}

MessageWriter& MessageWriter::Numbers(std::span<const int32_t> values) {
  const ArgRule& field = Next([](ArgType t) { return IsNumeric(t) && IsArray(t); });
  PutCount(m_out, values.size());
  for (int32_t v : values) PutNumber(m_out, field.type, v);
  return *this;
}

MessageWriter& MessageWriter::Text(std::string_view text) {
  Next([](ArgType t) { return t == ArgType::String; });
  PutString(m_out, text);
  return *this;
}

MessageWriter& MessageWriter::Texts(std::span<const std::string> texts) {
  Next([](ArgType t) { return t == ArgType::StringArray; });
  PutCount(m_out, texts.size());
  for (const std::string& text : texts) PutString(m_out, text);
  return *this;
}

MessageWriter& MessageWriter::Props(std::span<const Property> props) {
  Next([](ArgType t) { return t == ArgType::Props; });
  if (props.size() > UINT8_MAX) throw std::logic_error("over 255 properties");
  PutU8(m_out, static_cast<uint32_t>(props.size()));
  for (const Property& prop : props) {
    PutString(m_out, prop.key);
    if (auto* text = std::get_if<std::string>(&prop.value)) {
      PutU8(m_out, uint32_t(PropTag::String));
      PutString(m_out, *text);
    } else {
      PutU8(m_out, uint32_t(PropTag::Int));
      PutI32(m_out, std::get<int32_t>(prop.value));
    }
  }
  return *this;
}

MessageWriter& MessageWriter::Call(std::string_view name, std::span<const CallArg> args) {
  Next([](ArgType t) { return t == ArgType::Call; });
  PutString(m_out, name);
  if (args.size() > kMaxArgs) throw std::logic_error("a call of too many arguments");
  PutU8(m_out, static_cast<uint32_t>(args.size()));
  for (const CallArg& arg : args) PutCallArg(m_out, arg);
  return *this;
}

// Copies the encoded bytes as they are, with no check, so the view must come from a successful
// read and its frame must still exist.
MessageWriter& MessageWriter::Call(const CallView& call) {
  Next([](ArgType t) { return t == ArgType::Call; });
  m_out.insert(m_out.end(), call.bytes.begin(), call.bytes.end());
  return *this;
}

// Throws if the row still has fields to come. The span views the caller's vector and lasts only
// until that vector is changed or destroyed.
std::span<const uint8_t> MessageWriter::Finish() {
  if (m_next != m_spec.fields.count) throw std::logic_error("a message missing fields: " + std::string(m_spec.name));
  return m_out;
}

std::vector<uint8_t> EncodeCall(std::string_view name, std::span<const CallArg> args) {
  std::vector<uint8_t> out;
  MessageWriter(out, MessageKind::Call).Call(name, args).Finish();
  return out;
}

}  // namespace rooms::protocol
