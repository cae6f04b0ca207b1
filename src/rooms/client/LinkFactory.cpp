/*
 * Turns a link request into a link. An empty url goes straight to the in-process service, while a
 * url opens a socket, with that service behind it only when the request asks and the service
 * exists.
 */
#include "rooms/client/LinkFactory.h"

#include "rooms/client/FallbackLink.h"
#include "rooms/client/InProcessService.h"
#include "rooms/client/SocketLink.h"

namespace rooms::client {

std::unique_ptr<Link> OpenLink(const LinkRequest& request) {
  InProcessService* const service = request.inProcess;
  auto openInProcess = [service](int64_t nowMs) { return service ? service->Connect(nowMs) : OpenUnreachableLink(); };
  if (request.url.empty()) return openInProcess(request.nowMs);
  std::unique_ptr<Link> socket = OpenSocketLink(request.url);
  if (!request.fallBackInProcess || !service) return socket;
  return std::make_unique<FallbackLink>(std::move(socket), openInProcess);
}

std::unique_ptr<Link> RoomLinkFactory::Open(int64_t nowMs) const {
  // Copied because opening is const: each link gets the current time while m_where stays as given.
  LinkRequest request = m_where;
  request.nowMs = nowMs;
  return OpenLink(request);
}

}  // namespace rooms::client
