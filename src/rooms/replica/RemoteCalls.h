// Remote calls by name and argument types. Sending checks the call against its row of the call
// table; every received call is checked again against the same row with the sender the service
// stamped on it, and one that fails is dropped and counted. A handler is found by its row, so
// two handlers may share a name when their argument types differ.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "rooms/protocol/Codec.h"

namespace rooms::replica {

class RoomSession;

// One call as it arrived: views into the frame, valid only during the handler.
struct ReceivedCall {
  int32_t sender = 0;  // the actor the service stamped
  const protocol::CallEntry* entry = nullptr;
  std::span<const protocol::Value> args;
};

class RemoteCalls {
 public:
  using Handler = std::function<void(const ReceivedCall&)>;

  explicit RemoteCalls(RoomSession& session) : m_session(session) {}

  // Registers the handler of the row with that name and those argument types, replacing one held
  // before. False, and logged, when the table has no such row.
  bool On(std::string_view name, std::initializer_list<protocol::ArgType> types, Handler handler);
  void Off(std::string_view name, std::initializer_list<protocol::ArgType> types);

  // Sends a call to the room. False without sending outside a room, and (logged) for a call of
  // no row or a target other than its row's.
  bool Send(std::string_view name, protocol::Target target, std::span<const protocol::CallArg> args);

  // A relayed call from the session's dispatch, checked and handed to its handler.
  void Receive(const protocol::Message& relay, int32_t masterActor);
  // A relayed call that did not even decode against its row.
  void RefuseOnReceipt(std::string_view name, protocol::Refusal reason);

  uint64_t RefusedOnReceipt() const { return m_refused; }
  uint64_t Unhandled() const { return m_unhandled; }

 private:
  static size_t RowOf(const protocol::CallEntry& entry);
  const protocol::CallEntry* Row(std::string_view name, std::initializer_list<protocol::ArgType> types) const;

  RoomSession& m_session;
  std::vector<Handler> m_handlers = std::vector<Handler>(protocol::CallTable().size());  // by table row
  uint64_t m_refused = 0;
  uint64_t m_unhandled = 0;
};

}  // namespace rooms::replica
