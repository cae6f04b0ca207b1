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

#include "rooms/server/CachePolicy.h"
#include "rooms/server/HttpServer.h"
#include "rooms/server/StaticFiles.h"

namespace fs = std::filesystem;
using rooms::server::HttpServer;

namespace {

// Sends raw HTTP text to a running server over loopback and checks the status, headers and body
// that come back. The fixture builds a fresh temporary folder with the site inside it and a file
// beside it that must not be served, then runs the server in a thread of its own. Tests usually
// build a request with Get, pass it to Send and look into the Reply, where status 0 means that no
// whole answer came. The last two tests need no running server: one checks a failed start, the
// other the content types.
struct Reply {
  int status = 0;
  std::string head, body;
  bool Has(const std::string& header) const { return head.find(header) != std::string::npos; }
};

// Sends one raw request and reads until the server closes, or gives up after a few seconds.
Reply Send(uint16_t port, const std::string& request) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  timeval timeout{5, 0};
  // Without a time limit a server that kept the connection open would hang the test. On timeout
  // recv returns a negative value, which ends the read loop just as a close does.
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string raw;
  // If the connection fails, raw stays empty and the caller gets the default Reply with status 0.
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    char chunk[4096];
    for (ssize_t n; (n = ::recv(socket, chunk, sizeof chunk, 0)) > 0;) raw.append(chunk, n);
  }
  close(socket);
  Reply reply;
  const size_t split = raw.find("\r\n\r\n");
  // In "HTTP/1.1 200" the code takes characters 9 to 11, so at least 12 are needed before it can
  // be cut out.
  if (split == std::string::npos || raw.size() < 12) return reply;
  reply.status = std::stoi(raw.substr(9, 3));
  // The head ends before the blank line, so its last header has no line break after it.
  reply.head = raw.substr(0, split);
  reply.body = raw.substr(split + 4);
  return reply;
}

// Each line in headers must bring its own line break; the blank line that ends the request is
// added here. "Connection: close" makes the server hang up after answering, which is what lets
// Send return without waiting for its timeout.
std::string Get(const std::string& target, const std::string& method = "GET", const std::string& headers = "") {
  return method + " " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + headers + "\r\n";
}

std::string HeaderValue(const Reply& reply, const std::string& name) {
  // The leading line break ties the match to the start of a header line, so "Tag" does not match
  // inside "ETag". It and the ": " make up the 4 characters skipped below. The name's case must
  // match exactly.
  const size_t at = reply.head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  const size_t start = at + name.size() + 4;
  // For the last header find returns npos, and the huge length that results makes substr run to
  // the end of the head.
  return reply.head.substr(start, reply.head.find("\r\n", start) - start);
}

// The stream is a temporary that closes at the end of the statement, so the text is on file before
// the next request. Existing content is replaced.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

const std::string kHashedWasm = "arrowfall.3f2a9c01bd.wasm";

class HttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps runs at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("arrowfall-server-" + std::to_string(std::random_device{}()));
    site_ = folder_ / "site";
    fs::create_directories(site_ / "sub");
    Write(site_ / "index.html", "<!doctype html><title>Arrowfall</title>");
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    Write(site_ / "arrowfall.wasm", std::string("\0asm\1\0\0\0", 8));
    Write(site_ / "sub" / "index.html", "sub page");
    // Lies beside the site, not in it. Tests search replies for this text to see whether anything
    // leaked.
    Write(folder_ / "secret.txt", "not for the web");
    fs::create_symlink(folder_ / "secret.txt", site_ / "leak.txt");
    fs::create_directory_symlink(folder_, site_ / "up");
    // The game's code as the build leaves it: named by its content, with its compressed copies.
    Write(site_ / kHashedWasm, "plain wasm");
    // The copies are not really compressed. Each has its own text, so the body of a reply tells
    // which file was sent.
    Write(site_ / (kHashedWasm + ".gz"), "gzip wasm");
    Write(site_ / (kHashedWasm + ".br"), "brotli wasm");
    Write(site_ / "page.js", "plain page");
    Write(site_ / "page.js.gz", "gzip page");
    fs::create_symlink(folder_ / "secret.txt", site_ / "page.js.br");  // a copy that leads out

    // Port 0 lets the system pick a free port. The real number is read from the server before its
    // thread starts.
    server_ = std::make_unique<HttpServer>(rooms::server::HttpServerOptions{.root = site_, .bindAddress = "127.0.0.1", .port = 0});
    port_ = server_->Port();
    thread_ = std::thread([this] { server_->Run(); });
  }
  void TearDown() override {
    // The order matters: Stop lets Run return, join waits for that, and only then may the server
    // the thread uses be destroyed. The folder goes last.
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
  // The query must play no part in finding the file: this is still the index page.
  const Reply page = Send(port_, Get("/?scene=Title&lang=ja"));
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(page.Has("Content-Type: text/html")) << page.head;
  EXPECT_EQ(page.body, "<!doctype html><title>Arrowfall</title>");

  const Reply wasm = Send(port_, Get("/arrowfall.wasm"));
  EXPECT_EQ(wasm.status, 200);
  EXPECT_TRUE(wasm.Has("Content-Type: application/wasm")) << "browsers compile wasm while it streams only with this type";
  EXPECT_EQ(wasm.body.size(), 8u);

  // HEAD gives the length the file would have, 8, but sends no body.
  const Reply head = Send(port_, Get("/arrowfall.wasm", "HEAD"));
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.Has("Content-Length: 8"));
  EXPECT_EQ(head.body, "");

  EXPECT_EQ(Send(port_, Get("/sub/")).body, "sub page");
}

TEST_F(HttpServerTest, RefusesWhatIsMissingOrOutsideTheFolder) {
  // Targets refused for their form get 400, even where no such file exists, as with "/.hidden".
  // Well-formed ones that lead to nothing servable get 404. Escapes have to be decoded before the
  // check, or "%2e%2e" would pass as an ordinary name.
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

  // The header is small and the announced length is honest, so it is the size of the body that
  // earns the 413.
  const std::string hugeBody = "POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'b');
  EXPECT_EQ(Send(port_, hugeBody).status, 413);

  // Two bytes are well under the cap, so this request gets as far as the check of its method.
  const Reply post = Send(port_, "POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
  EXPECT_EQ(post.status, 405);
  EXPECT_TRUE(post.Has("Allow: GET, HEAD"));

  // The handshake headers are all there, leaving the path as the reason for the refusal.
  const Reply upgrade = Send(port_,
                             "GET /lobby HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                             "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
  EXPECT_EQ(upgrade.status, 404) << "only /rooms upgrades";

  EXPECT_EQ(Send(port_, "NONSENSE\r\n\r\n").status, 0) << "garbage is dropped without an answer";
  EXPECT_EQ(Send(port_, Get("/")).status, 200) << "and the server serves on";
}

TEST_F(HttpServerTest, SendsTheBestCompressedCopyTheClientTakes) {
  // A weight of 0 rules a coding out and "*" stands for those not named: with "*;q=0.1, br;q=0"
  // brotli is barred, so gzip is sent. A weight that is not a number, as in "br;q=high", drops its
  // coding. Where brotli and gzip are equally welcome, brotli wins.
  const struct {
    const char* file;
    const char* accept;
    const char* coding;  // empty: the file itself
    const char* body;
  } cases[] = {
      {"/arrowfall.3f2a9c01bd.wasm", "", "", "plain wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "gzip, deflate, br", "br", "brotli wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "GZIP", "gzip", "gzip wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "br;q=0, gzip;q=0.5", "gzip", "gzip wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "br;q=0,gzip;q=0", "", "plain wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "*", "br", "brotli wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "*;q=0.1, br;q=0", "gzip", "gzip wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "br;q=high, identity", "", "plain wasm"},
      {"/arrowfall.3f2a9c01bd.wasm", "deflate", "", "plain wasm"},
      {"/page.js", "br, gzip", "gzip", "gzip page"},  // its brotli copy is a link out of the folder
      {"/index.html", "br, gzip", "", "<!doctype html><title>Arrowfall</title>"},  // no copies
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " with '" + c.accept + "'");
    // An empty entry sends no Accept-Encoding header at all, rather than one with an empty value.
    const std::string accept = *c.accept ? std::string("Accept-Encoding: ") + c.accept + "\r\n" : "";
    const Reply reply = Send(port_, Get(c.file, "GET", accept));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, c.body);
    // HeaderValue returns an empty string for a missing header, so an empty coding here demands
    // that none be named.
    EXPECT_EQ(HeaderValue(reply, "Content-Encoding"), c.coding);
    EXPECT_EQ(HeaderValue(reply, "Vary"), "Accept-Encoding") << "a shared cache must keep the copies apart";

    const Reply head = Send(port_, Get(c.file, "HEAD", accept));
    EXPECT_EQ(HeaderValue(head, "Content-Encoding"), c.coding);
    // The length must be that of the chosen copy: 11 for "brotli wasm", but 9 for "gzip wasm".
    EXPECT_EQ(HeaderValue(head, "Content-Length"), std::to_string(std::string(c.body).size()));
  }
  EXPECT_TRUE(Send(port_, Get("/" + kHashedWasm, "GET", "Accept-Encoding: br\r\n")).Has("Content-Type: application/wasm"))
      << "a compressed copy keeps its file's type";
}

TEST_F(HttpServerTest, KeepsNamedByContentForAYearAndRevalidatesTheRest) {
  // A name that holds a hash of the content can be kept for a year, 31536000 seconds, since
  // changed content gets a new name. The other files keep their names, so browsers must ask again
  // each time.
  const struct {
    const char* file;
    const char* cacheControl;
  } cases[] = {
      {"/arrowfall.3f2a9c01bd.wasm", "public, max-age=31536000, immutable"},
      {"/", "no-cache"},
      {"/page.js", "no-cache"},
  };
  for (const auto& c : cases) EXPECT_EQ(HeaderValue(Send(port_, Get(c.file)), "Cache-Control"), c.cacheControl) << c.file;

  using rooms::server::NamedByContent;
  // The hash is a part between dots with at least 8 hex digits in either case: "DEADBEEF" has 8
  // and passes, "1234abc" has 7 and does not. Folders before the name are ignored.
  EXPECT_TRUE(NamedByContent("arrowfall-data.0123456789abcdef.js"));
  EXPECT_TRUE(NamedByContent("site/arrowfall.DEADBEEF.data"));
  EXPECT_FALSE(NamedByContent("arrowfall.data")) << "no hash";
  EXPECT_FALSE(NamedByContent("arrowfall.1234abc.wasm")) << "too short to be a hash";
  EXPECT_FALSE(NamedByContent("arrowfall.facadeZZ.wasm")) << "not hex";
  EXPECT_FALSE(NamedByContent("files.json"));
}

TEST_F(HttpServerTest, AnswersAKnownTagWithNotModified) {
  const Reply first = Send(port_, Get("/page.js"));
  const std::string tag = HeaderValue(first, "ETag");
  ASSERT_EQ(tag.front(), '"') << first.head;
  const Reply gzip = Send(port_, Get("/page.js", "GET", "Accept-Encoding: gzip\r\n"));
  EXPECT_NE(HeaderValue(gzip, "ETag"), tag) << "each stored copy has its own tag";

  // The header may hold a weak tag, marked "W/", a list in which one match is enough, or "*" for
  // whatever is there. The tag is compared with that of the copy that would be sent, so
  // Accept-Encoding has a say in the result.
  const struct {
    std::string ifNoneMatch, accept;
    int status;
  } cases[] = {
      {tag, "", 304},
      {"W/" + tag, "", 304},
      {"\"other\", " + tag, "", 304},
      {"*", "", 304},
      {"\"other\"", "", 200},
      {tag, "gzip", 200},  // the plain file's tag does not vouch for the compressed copy
      {HeaderValue(gzip, "ETag"), "gzip", 304},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ifNoneMatch + " / " + c.accept);
    std::string headers = "If-None-Match: " + c.ifNoneMatch + "\r\n";
    if (!c.accept.empty()) headers += "Accept-Encoding: " + c.accept + "\r\n";
    const Reply reply = Send(port_, Get("/page.js", "GET", headers));
    EXPECT_EQ(reply.status, c.status);
    // The checks below are for a 304: no body, but still the headers a cache needs to refresh its
    // stored copy.
    if (c.status != 304) continue;
    EXPECT_EQ(reply.body, "");
    EXPECT_FALSE(HeaderValue(reply, "ETag").empty());
    EXPECT_EQ(HeaderValue(reply, "Cache-Control"), "no-cache");
    EXPECT_EQ(HeaderValue(reply, "Vary"), "Accept-Encoding");
  }

  // The new text is 14 bytes and the old one 10, so the two versions differ in size even if their
  // file times are the same. No Accept-Encoding is sent below, so the old gzip copy stays out of
  // it.
  Write(site_ / "page.js", "a rebuilt page");
  const Reply rebuilt = Send(port_, Get("/page.js", "GET", "If-None-Match: " + tag + "\r\n"));
  EXPECT_EQ(rebuilt.status, 200) << "a changed file is sent again";
  EXPECT_EQ(rebuilt.body, "a rebuilt page");
}

TEST_F(HttpServerTest, ACompressedCopyNeverLeadsOutOfTheFolder) {
  for (const char* target : {"/page.js", "/leak.txt", "/../secret.txt", "/%2e%2e/secret.txt"}) {
    const Reply reply = Send(port_, Get(target, "GET", "Accept-Encoding: br\r\n"));
    EXPECT_EQ(reply.body.find("not for the web"), std::string::npos) << target;
  }
  // Only brotli is accepted and that copy is a link out of the folder, so the server falls back to
  // the plain file instead of failing.
  EXPECT_EQ(Send(port_, Get("/page.js", "GET", "Accept-Encoding: br\r\n")).body, "plain page");
}

TEST(HttpServerStart, SaysWhyItCannotStart) {
  // The constructor itself must throw, before there is a port or a thread. An exception of another
  // type is not caught here and fails the test too.
  try {
    HttpServer server({.root = "/no/such/folder/for/arrowfall", .bindAddress = "127.0.0.1", .port = 0});
    FAIL() << "started without a folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
  }
}

TEST(StaticFiles, KnowsTheTypesTheGameShips) {
  // The type comes from the name alone; none of these files exist. A name without an extension
  // gets the general binary type.
  EXPECT_EQ(rooms::server::ContentTypeFor("a/arrowfall.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(rooms::server::ContentTypeFor("manifest.webmanifest"), "application/manifest+json");
  EXPECT_EQ(rooms::server::ContentTypeFor("icon.svg"), "image/svg+xml");
  EXPECT_EQ(rooms::server::ContentTypeFor("README"), "application/octet-stream");
}

}  // namespace
