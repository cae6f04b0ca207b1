/*
 * Renders the message, call and refusal tables as two texts, a Markdown page and a fuzzer
 * dictionary. Small helpers each turn one part of a rule into a phrase, from a range through a
 * count to a whole argument, and the two public functions walk the tables and join those phrases
 * into rows. Rows keep the order of the tables and nothing but the tables and constants goes in,
 * so equal tables give equal text, which comparing the page with a stored copy relies on.
 */
#include "rooms/protocol/Document.h"

#include <fmt/format.h>

#include "rooms/protocol/Calls.h"
#include "rooms/protocol/Messages.h"
#include "rooms/protocol/Refusal.h"

namespace rooms::protocol {
namespace {

std::string Interval(int32_t lo, int32_t hi) { return lo == hi ? fmt::format("{}", lo) : fmt::format("{}..{}", lo, hi); }

// A range may hold two intervals, and a bound at the limit of int32_t counts as open. With lo 1
// and hi INT32_MAX the text is ">= 1"; with 0 and 1 it is "0..1"; with lo equal to hi it is the
// single number.
std::string RangeText(const ValueRange& range) {
  // Tested first, because a range open at both ends would otherwise match the INT32_MIN case and
  // print a meaningless upper bound.
  if (range.IsAll()) return "any";
  std::string text = range.lo == INT32_MIN ? fmt::format("<= {}", range.hi)
                     : range.hi == INT32_MAX ? fmt::format(">= {}", range.lo)
                                             : Interval(range.lo, range.hi);
  // The second interval counts only when it is not empty; lo2 above hi2 means there is none.
  if (range.lo2 <= range.hi2) text += " or " + Interval(range.lo2, range.hi2);
  return text;
}

std::string Count(const ArgRule& arg) {
  // maxCount counts elements, not rows, hence the division: a stride of 7 and a maxCount of 224
  // read as "at most 32 rows". A fixed length skips this branch and is given in elements.
  if (arg.stride > 1 && arg.minCount != arg.maxCount)
    return fmt::format("rows of {}, at most {} rows", arg.stride, arg.maxCount / arg.stride);
  return arg.minCount == arg.maxCount ? fmt::format("exactly {}", arg.maxCount)
                                      : fmt::format("{} to {}", arg.minCount, arg.maxCount);
}

// One argument or field in a table cell: type, length and value ranges.
std::string ArgText(const ArgRule& arg) {
  std::string text(TypeName(arg.type));
  // Props is no array type but has an entry count all the same, so it is named here beside
  // IsArray.
  if (IsArray(arg.type) || arg.type == ArgType::Props) text += " (" + Count(arg) + ")";
  if (arg.maxChars) text += fmt::format(", at most {} characters", arg.maxChars);
  if (IsNumeric(arg.type)) {
    // Ranges given per position win over the one range shared by all elements. They print in
    // order, as in "[0..1; 5..9]", and an unbounded position still prints "any" so that the others
    // keep their places; an unbounded shared range prints nothing.
    if (!arg.ranges.empty()) {
      std::string elements;
      for (size_t i = 0; i < arg.ranges.size(); ++i) elements += (i ? "; " : "") + RangeText(arg.ranges[i]);
      text += " [" + elements + "]";
    } else if (!arg.each.IsAll()) {
      text += " " + RangeText(arg.each);
    }
  }
  return text;
}

std::string SenderText(const CallEntry& call) {
  switch (call.sender) {
    case Sender::Anyone: return "anyone";
    case Sender::Master: return "master";
    // Argument and element numbers count from 0, the same indexes CheckSender reads with. The
    // element is named only when the argument has ranges per position, that is, when its elements
    // differ in meaning.
    case Sender::Owner: return call.args.items[call.owner.arg].ranges.empty()
                                   ? fmt::format("owner of argument {}", call.owner.arg)
                                   : fmt::format("owner of argument {} element {}", call.owner.arg, call.owner.element);
  }
  return "";
}

// This is a fmt format string: its two empty brace pairs take kMaxMessageBytes and
// kProtocolVersion, in that order, and a literal brace would have to be doubled. The prose around
// them is fixed, so a change of the frame layout has to be written here by hand.
constexpr std::string_view kHead = R"(# The room protocol

Made from the tables in `src/rooms/protocol` (`Messages.cpp`, `Calls.cpp`, `Refusal.h`); a test fails
when this page differs from them. Regenerate it with `build/native/tools/protocol-doc/arrowfall-protocol-doc > docs/protocol.md`.

## Frames

One WebSocket binary frame is one message: its kind as one byte, then its fields in order, nothing after.
Numbers are little-endian: byte (unsigned), short (16-bit), int (32-bit). An array is a 16-bit count and
its elements; a string is an 8-bit byte count and UTF-8; a string array a 16-bit count and its strings.
Properties are an 8-bit count, then per property its key (a string), a tag (0 int, 1 string) and the value.
A call is its name (a string), an 8-bit argument count, then per argument its type's number (the order of
the type names below, from 0) and its value. A frame holds at most {} bytes. The hello carries protocol
version {}; another version, application or client version is refused at once.

Types: byte, short, int, byte[], short[], int[], string[] (the types calls carry), then string, props, call.
)";

}  // namespace

std::string ProtocolMarkdown() {
  std::string out = fmt::format(kHead, kMaxMessageBytes, kProtocolVersion);
  out += "\n## Messages\n\n| kind | message | direction | fields | what it does |\n|---|---|---|---|---|\n";
  for (const MessageEntry& message : MessageTable()) {
    std::string fields;
    // Fields are joined with a <br> tag, since a line break would end the Markdown table row.
    for (const ArgRule& field : message.fields.View())
      fields += fmt::format("{}`{}`: {}", fields.empty() ? "" : "<br>", field.name, ArgText(field));
    // Indexed by the number of the Direction, so the three texts must stay in the order ToServer,
    // ToClient, Both.
    constexpr std::string_view kDirections[] = {"to the service", "to a device", "both ways"};
    out += fmt::format("| {} | {} | {} | {} | {} |\n", static_cast<int>(message.kind), message.name,
                       kDirections[static_cast<int>(message.direction)], fields.empty() ? "none" : fields,
                       message.about);
  }
  out += "\n## Remote calls\n\nThe service stamps the sender's actor on every call it relays and relays each "
         "room's calls in one order. Character ids: a human's is its actor number; a bot's (1000 and up) "
         "belongs to the room master.\n\n| call | arguments | sender | target | queued | what it carries |\n"
         "|---|---|---|---|---|---|\n";
  for (const CallEntry& call : CallTable()) {
    std::string args;
    for (const ArgRule& arg : call.args.View()) args += (args.empty() ? "" : "<br>") + ArgText(arg);
    out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", call.name, args.empty() ? "none" : args,
                       SenderText(call), call.target == Target::All ? "all" : "others", call.queued ? "yes" : "no",
                       call.about);
  }
  out += "\n## Refusals\n\nThe service answers a refused request with `Refused`, counts it by reason, and the "
         "room plays on.\n\n| code | reason | when |\n|---|---|---|\n";
  // Starts at 1 to leave out None, which is code 0 and refuses nothing. The index printed is the
  // code itself.
  for (size_t i = 1; i < kRefusalCount; ++i) {
    const auto refusal = static_cast<Refusal>(i);
    out += fmt::format("| {} | {} | {} |\n", i, RefusalName(refusal), RefusalText(refusal));
  }
  return out;
}

std::string FuzzDictionary() {
  std::string out;
  // Kinds are written as the single byte that opens a frame: Heartbeat, kind 1, gives
  // kind_Heartbeat="\x01".
  for (const MessageEntry& message : MessageTable())
    out += fmt::format("kind_{}=\"\\x{:02x}\"\n", message.name, static_cast<int>(message.kind));
  // The length byte goes before the name, as strings are encoded in a frame, so one entry is a
  // complete encoded call name.
  for (const CallEntry& call : CallTable())
    out += fmt::format("call_{}=\"\\x{:02x}{}\"\n", call.name, call.name.size(), call.name);
  // Stops at StringArray, the last type a call can carry; the types after it occur only as message
  // fields.
  for (int type = 0; type <= static_cast<int>(ArgType::StringArray); ++type)
    out += fmt::format("type_{}=\"\\x{:02x}\"\n", type, type);
  // Two property openings, spelled out as encoded. The first is key length 4, "mode", tag 1 for a
  // string and a text length of 1, with the text itself left off. The second is key length 7,
  // "version", tag 0 for an int, then 200 as four little-endian bytes, c8 00 00 00.
  out += "props_mode=\"\\x04mode\\x01\\x01\"\nprops_version=\"\\x07version\\x00\\xc8\\x00\\x00\\x00\"\n";
  return out;
}

}  // namespace rooms::protocol
