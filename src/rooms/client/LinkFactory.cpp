#include "rooms/client/LinkFactory.h"

#include "rooms/client/InProcessService.h"
#include "rooms/client/SessionLink.h"
#include "rooms/client/SocketLink.h"

namespace rooms::client {

std::unique_ptr<Link> OpenLink(const LinkRequest& request) {
  InProcessService* const service = request.inProcess;
  auto openInProcess = [service](int64_t nowMs) { return service ? service->Connect(nowMs) : OpenUnreachableLink(); };
  const Greeting greeting{.nickname = request.nickname, .clientVersion = request.clientVersion};
  if (request.url.empty()) return std::make_unique<SessionLink>(openInProcess(request.nowMs), greeting, request.nowMs);
  SessionLink::Opener fallback;
  if (request.fallBackInProcess && service) fallback = openInProcess;
  return std::make_unique<SessionLink>(OpenSocketLink(request.url), greeting, request.nowMs, std::move(fallback));
}

std::unique_ptr<Link> RoomLinkFactory::Open(std::string nickname, int64_t nowMs) const {
  LinkRequest request = m_where;
  request.nickname = std::move(nickname);
  request.nowMs = nowMs;
  return OpenLink(request);
}

}  // namespace rooms::client
