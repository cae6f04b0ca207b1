#include "rooms/protocol/Permission.h"

namespace rooms::protocol {

Refusal CheckSender(const CallView& call, int32_t senderActor, bool senderIsMaster) {
  if (!call.spec) return Refusal::UnknownCall;  // a call that did not decode has no row to check against
  const CallSpec& spec = *call.spec;
  switch (spec.sender) {
    case Sender::Anyone:
      return Refusal::None;
    case Sender::Master:
      return senderIsMaster ? Refusal::None : Refusal::NotMaster;
    case Sender::Owner: {
      const int32_t id = call.args[spec.owner.arg].At(spec.owner.element);
      return OwnsCharacter(id, senderActor, senderIsMaster) ? Refusal::None : Refusal::NotOwner;
    }
  }
  return Refusal::NotOwner;
}

Refusal CheckReceivedCall(const Message& relay, int32_t masterActor) {
  if (!relay.spec || relay.Kind() != MessageKind::CallRelay || !relay.call.spec) return Refusal::UnknownMessage;
  const int32_t sender = relay[0].Number();
  return CheckSender(relay.call, sender, sender == masterActor);
}

}  // namespace rooms::protocol
