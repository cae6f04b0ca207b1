// A room client on a bare loopback socket that, once the server has answered its upgrade, writes
// and never reads, with a small receive buffer so that what the server sends it soon backs up.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rooms/protocol/Messages.h"
#include "rooms/server/ClientFrames.h"

namespace rooms::testing {

class RawRoomClient {
 public:
  static constexpr int kReceiveBuffer = 4096;
  static constexpr uint8_t kBinary = 0x2, kPing = 0x9;

  explicit RawRoomClient(uint16_t port) : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Set before connecting, so the window the server sees is small from the start.
    setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    m_ok = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const std::string upgrade = "GET " + std::string(protocol::kRoomsPath) +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                                "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    Write({reinterpret_cast<const uint8_t*>(upgrade.data()), upgrade.size()});
    m_ok = m_ok && ReadAnswer();
  }
  ~RawRoomClient() { ::close(m_fd); }
  RawRoomClient(const RawRoomClient&) = delete;
  RawRoomClient& operator=(const RawRoomClient&) = delete;

  // False once a write failed (the server ended the connection, or it would not take more).
  bool Ok() const { return m_ok; }
  void Send(std::span<const uint8_t> message) { Write(ClientFrame(kFinalFrame | kBinary, {message.begin(), message.end()})); }
  void Ping(std::vector<uint8_t> payload) { Write(ClientFrame(kFinalFrame | kPing, std::move(payload))); }

 private:
  // The server's answer to the upgrade, byte by byte so that nothing after it is taken; a client
  // may send frames only once it has it.
  bool ReadAnswer() {
    std::string answer;
    for (char c; answer.find("\r\n\r\n") == std::string::npos;) {
      if (::recv(m_fd, &c, 1, 0) != 1) return false;
      answer += c;
    }
    return answer.rfind("HTTP/1.1 101", 0) == 0;
  }

  void Write(std::span<const uint8_t> bytes) {
    while (m_ok && !bytes.empty()) {
      const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      m_ok = sent > 0;
      if (m_ok) bytes = bytes.subspan(size_t(sent));
    }
  }

  int m_fd;
  bool m_ok = false;
};

}  // namespace rooms::testing
