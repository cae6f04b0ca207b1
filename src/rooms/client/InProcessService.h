// A room service inside the game's own process, stepped on the game's clock: no socket and no
// thread, so a headless match repeats exactly. Each Connect() is one player's link to it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "rooms/client/Link.h"
#include "rooms/service/Service.h"

namespace rooms::client {

class InProcessService {
 public:
  explicit InProcessService(service::ServiceOptions options = {});
  ~InProcessService();
  InProcessService(const InProcessService&) = delete;
  InProcessService& operator=(const InProcessService&) = delete;

  // A new link, open at once. It stays usable after the service is gone: it reads Closed then.
  std::unique_ptr<Link> Connect(int64_t nowMs);

  // Times out silent links. Links call it from Drain; a host with no link may call it itself.
  void Tick(int64_t nowMs);
  service::ServiceStats Stats() const { return m_service.Stats(); }

 private:
  class InProcessLink;
  // Frames waiting for the link's next drain. A drained frame's buffer is kept for a later one,
  // so steady traffic allocates nothing.
  struct Mailbox {
    std::vector<std::vector<uint8_t>> frames;
    std::vector<std::vector<uint8_t>> spare;
    bool closed = false;
  };
  class Router : public service::Outbox {
   public:
    explicit Router(InProcessService& owner) : m_owner(owner) {}
    void Send(service::ConnId conn, std::span<const uint8_t> frame) override;
    void Close(service::ConnId conn) override;

   private:
    InProcessService& m_owner;
  };

  Router m_router{*this};
  service::Service m_service;
  std::unordered_map<service::ConnId, std::shared_ptr<Mailbox>> m_mailboxes;
  service::ConnId m_nextConn = 1;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // read by links that outlive us
};

}  // namespace rooms::client
