// The server on loopback: a real socket, a real folder, raw requests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "rooms/server/HttpServer.h"
#include "rooms/server/StaticFiles.h"

namespace fs = std::filesystem;
using rooms::server::HttpServer;

namespace {

struct Reply {
  int status = 0;
  std::string head, body;
  bool Has(const std::string& header) const { return head.find(header) != std::string::npos; }
};

// Sends one raw request and reads until the server closes, or gives up after a few seconds.
Reply Send(uint16_t port, const std::string& request) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  timeval timeout{5, 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string raw;
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    char chunk[4096];
    for (ssize_t n; (n = ::recv(socket, chunk, sizeof chunk, 0)) > 0;) raw.append(chunk, n);
  }
  close(socket);
  Reply reply;
  const size_t split = raw.find("\r\n\r\n");
  if (split == std::string::npos || raw.size() < 12) return reply;
  reply.status = std::stoi(raw.substr(9, 3));
  reply.head = raw.substr(0, split);
  reply.body = raw.substr(split + 4);
  return reply;
}

std::string Get(const std::string& target, const std::string& method = "GET") {
  return method + " " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class HttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("arrowfall-server-" + std::to_string(std::random_device{}()));
    site_ = folder_ / "site";
    fs::create_directories(site_ / "sub");
    Write(site_ / "index.html", "<!doctype html><title>Arrowfall</title>");
    Write(site_ / "arrowfall.wasm", std::string("\0asm\1\0\0\0", 8));
    Write(site_ / "sub" / "index.html", "sub page");
    Write(folder_ / "secret.txt", "not for the web");
    fs::create_symlink(folder_ / "secret.txt", site_ / "leak.txt");
    fs::create_directory_symlink(folder_, site_ / "up");

    server_ = std::make_unique<HttpServer>(rooms::server::HttpServerOptions{.root = site_, .bindAddress = "127.0.0.1", .port = 0});
    port_ = server_->Port();
    thread_ = std::thread([this] { server_->Run(); });
  }
  void TearDown() override {
    server_->Stop();
    thread_.join();
    server_.reset();
    fs::remove_all(folder_);
  }

  fs::path folder_, site_;
  std::unique_ptr<HttpServer> server_;
  uint16_t port_ = 0;
  std::thread thread_;
};

TEST_F(HttpServerTest, ServesThePageAndTheGameWithTheirTypes) {
  const Reply page = Send(port_, Get("/?scene=Title&lang=ja"));
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(page.Has("Content-Type: text/html")) << page.head;
  EXPECT_EQ(page.body, "<!doctype html><title>Arrowfall</title>");

  const Reply wasm = Send(port_, Get("/arrowfall.wasm"));
  EXPECT_EQ(wasm.status, 200);
  EXPECT_TRUE(wasm.Has("Content-Type: application/wasm")) << "browsers compile wasm while it streams only with this type";
  EXPECT_EQ(wasm.body.size(), 8u);

  const Reply head = Send(port_, Get("/arrowfall.wasm", "HEAD"));
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.Has("Content-Length: 8"));
  EXPECT_EQ(head.body, "");

  EXPECT_EQ(Send(port_, Get("/sub/")).body, "sub page");
}

TEST_F(HttpServerTest, RefusesWhatIsMissingOrOutsideTheFolder) {
  const struct {
    const char* target;
    int status;
  } cases[] = {
      {"/missing.js", 404},
      {"/../secret.txt", 400},
      {"/sub/../../secret.txt", 400},
      {"/%2e%2e/secret.txt", 400},
      {"/%2E%2E%2Fsecret.txt", 400},
      {"/.hidden", 400},
      {"/bad%zzescape", 400},
      {"/nul%00.html", 400},
      {"/sub\\..\\..\\secret.txt", 400},
      {"http://localhost/index.html", 400},
      {"/leak.txt", 404},        // a link to a file outside
      {"/up/secret.txt", 404},   // a link to a folder outside
      {"//etc/passwd", 404},     // stays below the folder
      {"/sub", 404},             // a folder is not a file
  };
  for (const auto& c : cases) {
    const Reply reply = Send(port_, Get(c.target));
    EXPECT_EQ(reply.status, c.status) << c.target;
    EXPECT_EQ(reply.body.find("not for the web"), std::string::npos) << c.target;
  }
}

TEST_F(HttpServerTest, CapsRequestsAndRefusesWhatItDoesNotServe) {
  const std::string hugeHeader = "GET / HTTP/1.1\r\nHost: localhost\r\nX-Pad: " + std::string(20000, 'a') + "\r\n\r\n";
  EXPECT_EQ(Send(port_, hugeHeader).status, 413);

  const std::string hugeBody = "POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'b');
  EXPECT_EQ(Send(port_, hugeBody).status, 413);

  const Reply post = Send(port_, "POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
  EXPECT_EQ(post.status, 405);
  EXPECT_TRUE(post.Has("Allow: GET, HEAD"));

  const Reply upgrade = Send(port_,
                             "GET /rooms HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                             "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
  EXPECT_EQ(upgrade.status, 501) << "the room endpoint's place answers until the service is there";

  EXPECT_EQ(Send(port_, "NONSENSE\r\n\r\n").status, 0) << "garbage is dropped without an answer";
  EXPECT_EQ(Send(port_, Get("/")).status, 200) << "and the server serves on";
}

TEST(HttpServerStart, SaysWhyItCannotStart) {
  try {
    HttpServer server({.root = "/no/such/folder/for/arrowfall", .bindAddress = "127.0.0.1", .port = 0});
    FAIL() << "started without a folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
  }
}

TEST(StaticFiles, KnowsTheTypesTheGameShips) {
  EXPECT_EQ(rooms::server::ContentTypeFor("a/arrowfall.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(rooms::server::ContentTypeFor("manifest.webmanifest"), "application/manifest+json");
  EXPECT_EQ(rooms::server::ContentTypeFor("icon.svg"), "image/svg+xml");
  EXPECT_EQ(rooms::server::ContentTypeFor("README"), "application/octet-stream");
}

}  // namespace
