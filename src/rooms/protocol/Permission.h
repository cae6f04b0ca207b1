// Who may send a call: the service's check before relaying and a client's check on receipt use
// the same rule from the call's row.
#pragma once

#include <cstdint>

#include "rooms/protocol/Codec.h"

namespace rooms::protocol {

// NotMaster, NotOwner or None for a decoded call from `senderActor`.
Refusal CheckSender(const CallView& call, int32_t senderActor, bool senderIsMaster);

// A client's check of a relayed call (a decoded CallRelay) against the master it knows.
Refusal CheckReceivedCall(const Message& relay, int32_t masterActor);

}  // namespace rooms::protocol
