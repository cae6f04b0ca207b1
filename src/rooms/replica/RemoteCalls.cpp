/*
 * Matches calls to rows of the call table, both ways. A row's position in the table is the index
 * into m_handlers, which On and Off fill and Receive reads; a received call is checked, then
 * either refused and counted, counted as unhandled, or run under guard.
 */
#include "rooms/replica/RemoteCalls.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "rooms/protocol/Permission.h"
#include "rooms/replica/RoomSession.h"

namespace rooms::replica {

using protocol::ArgType;
using protocol::CallEntry;
using protocol::Refusal;

// Pointer distance from the table's start, so the entry must be the table's own element and not a
// copy.
size_t RemoteCalls::RowOf(const CallEntry& entry) { return static_cast<size_t>(&entry - protocol::CallTable().data()); }

const CallEntry* RemoteCalls::Row(std::string_view name, std::initializer_list<ArgType> types) const {
  return protocol::FindCall(name, {types.begin(), types.size()});
}

bool RemoteCalls::On(std::string_view name, std::initializer_list<ArgType> types, Handler handler) {
  const CallEntry* entry = Row(name, types);
  if (!entry) {
    engine::log::Error("calls: no call \"" + std::string(name) + "\" takes those argument types");
    return false;
  }
  // The slot exists for every row from the start, so registering never resizes the vector.
  m_handlers[RowOf(*entry)] = std::move(handler);
  return true;
}

void RemoteCalls::Off(std::string_view name, std::initializer_list<ArgType> types) {
  if (const CallEntry* entry = Row(name, types)) m_handlers[RowOf(*entry)] = nullptr;
}

bool RemoteCalls::Send(std::string_view name, protocol::Target target, std::span<const protocol::CallArg> args) {
  if (!m_session.InRoom()) return false;
  ArgType types[protocol::kMaxArgs];
  // Keeps the loop below inside the fixed array.
  if (args.size() > protocol::kMaxArgs) return false;
  for (size_t i = 0; i < args.size(); ++i) types[i] = args[i].type;
  const CallEntry* entry = protocol::FindCall(name, {types, args.size()});
  // The lookup goes by name and types alone, so the target is compared here.
  if (!entry || entry->target != target) {
    engine::log::Error("calls: \"" + std::string(name) + "\" is not a call of these argument types and target");
    return false;
  }
  std::vector<uint8_t>& out = m_session.OutBuffer();
  m_session.SendFrame(protocol::MessageWriter(out, protocol::MessageKind::Call).Call(name, args).Finish());
  return true;
}

void RemoteCalls::RefuseOnReceipt(std::string_view name, Refusal reason) {
  ++m_refused;
  engine::log::Warning("calls: dropped \"" + std::string(name) + "\": " + std::string(protocol::RefusalName(reason)));
}

void RemoteCalls::Receive(const protocol::Message& relay, int32_t masterActor) {
  // Checked before the handler lookup, so a call that fails counts as refused even when no handler
  // is set.
  if (Refusal r = protocol::CheckReceivedCall(relay, masterActor); r != Refusal::None)
    return RefuseOnReceipt(relay.call.name, r);
  const Handler& handler = m_handlers[RowOf(*relay.call.entry)];
  if (!handler) {
    ++m_unhandled;
    return;
  }
  const ReceivedCall call{.sender = relay[0].Number(),
                          .entry = relay.call.entry,
                          .args = {relay.call.args, relay.call.argCount}};
  // A failing handler ends itself only; the room plays on.
  engine::RunGuarded("remote call", [&] { handler(call); });
}

}  // namespace rooms::replica
