#include "rooms/client/InProcessService.h"

#include <memory>
#include <string>
#include <utility>

namespace rooms::client {

// A link shares its mailbox with the service, so either side may go first.
class InProcessService::InProcessLink : public Link {
 public:
  // A link opened late in a run is on the run's clock from the start: what it sends before its
  // first drain (the hello) is heard at the time it was opened, not at time 0.
  InProcessLink(InProcessService& owner, service::ConnId conn, std::shared_ptr<Mailbox> mailbox,
                std::shared_ptr<bool> ownerAlive, int64_t openedMs)
      : m_owner(owner),
        m_conn(conn),
        m_mailbox(std::move(mailbox)),
        m_ownerAlive(std::move(ownerAlive)),
        m_lastMs(openedMs) {}

  ~InProcessLink() override { Close(); }

  LinkState State() const override { return Closed() ? LinkState::Closed : LinkState::Open; }

  // A frame is heard at the time of the last drain (or of opening, before the first one): the
  // service times the link's silence from it.
  void Send(std::span<const uint8_t> frame) override {
    if (Closed()) return;
    m_owner.m_service.OnMessage(m_conn, frame, m_lastMs);
  }

  void Drain(int64_t nowMs, FrameSink& sink) override {
    m_lastMs = nowMs;
    if (*m_ownerAlive) m_owner.Tick(nowMs);
    // A frame may send more on the way (to this link too): they are drained in the same call.
    Mailbox& box = *m_mailbox;
    for (size_t i = 0; i < box.frames.size(); ++i) {
      std::vector<uint8_t> frame = std::move(box.frames[i]);
      sink.OnFrame(frame);
      frame.clear();
      box.spare.push_back(std::move(frame));
    }
    box.frames.clear();
  }

  void Close() override {
    if (m_closedByUs) return;
    m_closedByUs = true;
    if (*m_ownerAlive && !m_mailbox->closed) {
      m_mailbox->closed = true;
      m_owner.m_mailboxes.erase(m_conn);
      m_owner.m_service.OnDisconnect(m_conn, m_lastMs);
    }
  }

  LinkClose CloseReason() const override {
    if (!Closed()) return {};
    if (m_closedByUs) return CloseOf(LinkCloseCode::ClosedByGame);
    return CloseOf(*m_ownerAlive ? LinkCloseCode::ClosedByService : LinkCloseCode::ServiceStopped);
  }

 private:
  bool Closed() const { return m_closedByUs || m_mailbox->closed || !*m_ownerAlive; }

  InProcessService& m_owner;
  service::ConnId m_conn;
  std::shared_ptr<Mailbox> m_mailbox;
  std::shared_ptr<bool> m_ownerAlive;
  int64_t m_lastMs;
  bool m_closedByUs = false;
};

InProcessService::InProcessService(service::ServiceOptions options) : m_service(m_router, std::move(options)) {}

InProcessService::~InProcessService() { *m_alive = false; }

std::unique_ptr<Link> InProcessService::Connect(int64_t nowMs) {
  const service::ConnId conn = m_nextConn++;
  auto mailbox = std::make_shared<Mailbox>();
  m_mailboxes.emplace(conn, mailbox);
  m_service.OnConnect(conn, nowMs);
  return std::make_unique<InProcessLink>(*this, conn, std::move(mailbox), m_alive, nowMs);
}

void InProcessService::Tick(int64_t nowMs) { m_service.Tick(nowMs); }

void InProcessService::Router::Send(service::ConnId conn, std::span<const uint8_t> frame) {
  auto it = m_owner.m_mailboxes.find(conn);
  if (it == m_owner.m_mailboxes.end()) return;
  Mailbox& box = *it->second;
  std::vector<uint8_t> buffer;
  if (!box.spare.empty()) {
    buffer = std::move(box.spare.back());
    box.spare.pop_back();
  }
  buffer.assign(frame.begin(), frame.end());
  box.frames.push_back(std::move(buffer));
}

void InProcessService::Router::Close(service::ConnId conn) {
  auto it = m_owner.m_mailboxes.find(conn);
  if (it == m_owner.m_mailboxes.end()) return;
  it->second->closed = true;
  m_owner.m_mailboxes.erase(it);
}

}  // namespace rooms::client
