/*
 * Decides from a call's row whether its sender may send it. CheckSender holds the rule, and
 * CheckReceivedCall applies it to a relayed call, taking the sender from the message and comparing
 * it with the master the client knows.
 */
#include "rooms/protocol/Permission.h"

namespace rooms::protocol {

Refusal CheckSender(const CallView& call, int32_t senderActor, bool senderIsMaster) {
  if (!call.entry) return Refusal::UnknownCall;  // a call that did not decode has no row to check against
  const CallEntry& entry = *call.entry;
  switch (entry.sender) {
    case Sender::Anyone:
      return Refusal::None;
    case Sender::Master:
      return senderIsMaster ? Refusal::None : Refusal::NotMaster;
    case Sender::Owner: {
      // The row says where the character id sits, by argument and element, both from 0; element 0
      // of a scalar is its value.
      const int32_t id = call.args[entry.owner.arg].At(entry.owner.element);
      return OwnsCharacter(id, senderActor, senderIsMaster) ? Refusal::None : Refusal::NotOwner;
    }
  }
  // A sender rule outside the cases above is refused, not let through.
  return Refusal::NotOwner;
}

Refusal CheckReceivedCall(const Message& relay, int32_t masterActor) {
  // The null test comes first because Kind() dereferences entry.
  if (!relay.entry || relay.Kind() != MessageKind::CallRelay || !relay.call.entry) return Refusal::UnknownMessage;
  const int32_t sender = relay[0].Number();
  return CheckSender(relay.call, sender, sender == masterActor);
}

}  // namespace rooms::protocol
