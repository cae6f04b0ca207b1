// Boost.Beast lives in this one translation unit: it takes long to compile.
#include "rooms/server/HttpServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "rooms/server/CachePolicy.h"
#include "rooms/server/RoomSocket.h"
#include "rooms/server/StaticFiles.h"

namespace rooms::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
namespace fs = std::filesystem;

// A page load sends small requests; anything bigger is not for us.
constexpr size_t kMaxHeaderBytes = 8 * 1024;
constexpr size_t kMaxBodyBytes = 16 * 1024;
// A connection that sends nothing for this long is closed, so idle sockets cannot pile up.
constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr std::string_view kServerName = "arrowfall";

using Request = http::request<http::string_body>;

template <class Body>
void Finish(http::response<Body>& response, const Request& request, std::string_view contentType) {
  response.set(http::field::server, kServerName);
  response.set(http::field::content_type, contentType);
  response.set(http::field::cache_control, kAlwaysRevalidate);
  response.keep_alive(request.keep_alive());
}

// What every answer about a file carries, a full one or "not modified": how long to keep it, its
// validator, and that the bytes sent depend on the codings the client takes.
template <class Body>
void FinishFile(http::response<Body>& response, const Request& request, const fs::path& file, const StoredCopy& copy,
                const std::string& tag) {
  Finish(response, request, ContentTypeFor(file));
  response.set(http::field::cache_control, CacheControlFor(file));
  response.set(http::field::vary, "Accept-Encoding");
  if (!tag.empty()) response.set(http::field::etag, tag);
  if (!copy.coding.empty()) response.set(http::field::content_encoding, copy.coding);
}

std::string_view HeaderText(const Request& request, http::field field) {
  const auto value = request[field];
  return std::string_view(value.data(), value.size());
}

http::response<http::string_body> TextResponse(const Request& request, http::status status, std::string text) {
  http::response<http::string_body> response{status, request.version()};
  Finish(response, request, "text/plain; charset=utf-8");
  if (status == http::status::method_not_allowed) response.set(http::field::allow, "GET, HEAD");
  response.body() = request.method() == http::verb::head ? std::string() : std::move(text);
  response.prepare_payload();
  return response;
}

asio::awaitable<void> WriteText(beast::tcp_stream& stream, const Request& request, http::status status,
                                std::string text) {
  auto response = TextResponse(request, status, std::move(text));
  co_await http::async_write(stream, response, asio::use_awaitable);
}

// Answers one request; false when the connection should close after it.
asio::awaitable<bool> Answer(beast::tcp_stream& stream, const Request& request, const fs::path& root) {
  if (beast::websocket::is_upgrade(request)) {
    co_await WriteText(stream, request, http::status::not_found, "The room service is at /rooms.\n");
    co_return false;
  }
  if (request.method() != http::verb::get && request.method() != http::verb::head) {
    co_await WriteText(stream, request, http::status::method_not_allowed, "Only GET and HEAD are served.\n");
    co_return request.keep_alive();
  }

  const ServedFile file = root.empty() ? ServedFile{.result = Lookup::NotFound}
                                       : FindServedFile(root, std::string_view(request.target().data(), request.target().size()));
  if (file.result == Lookup::BadTarget) {
    co_await WriteText(stream, request, http::status::bad_request, "Bad path.\n");
    co_return false;
  }
  StoredCopy copy;
  http::file_body::value_type body;
  beast::error_code error;
  if (file.result == Lookup::Found) {
    copy = ChooseStoredCopy(root, file.path, HeaderText(request, http::field::accept_encoding));
    body.open(copy.path.c_str(), beast::file_mode::scan, error);
  }
  if (file.result == Lookup::NotFound || error) {
    co_await WriteText(stream, request, http::status::not_found, "Not found.\n");
    co_return request.keep_alive();
  }

  const std::string tag = EntityTagOf(copy.path);
  if (IfNoneMatchHolds(HeaderText(request, http::field::if_none_match), tag)) {
    http::response<http::empty_body> response{http::status::not_modified, request.version()};
    FinishFile(response, request, file.path, copy, tag);
    co_await http::async_write(stream, response, asio::use_awaitable);
  } else if (request.method() == http::verb::head) {
    http::response<http::empty_body> response{http::status::ok, request.version()};
    FinishFile(response, request, file.path, copy, tag);
    response.content_length(body.size());
    co_await http::async_write(stream, response, asio::use_awaitable);
  } else {
    http::response<http::file_body> response{std::piecewise_construct, std::make_tuple(std::move(body)),
                                             std::make_tuple(http::status::ok, request.version())};
    FinishFile(response, request, file.path, copy, tag);
    response.prepare_payload();
    co_await http::async_write(stream, response, asio::use_awaitable);
  }
  co_return request.keep_alive();
}

// One connection: requests in turn until the client closes, goes quiet or breaks a limit.
asio::awaitable<void> Serve(tcp::socket socket, const fs::path& root, RoomSockets& rooms) {
  beast::tcp_stream stream(std::move(socket));
  beast::flat_buffer buffer;
  try {
    for (bool keepAlive = true; keepAlive;) {
      http::request_parser<http::string_body> parser;
      parser.header_limit(kMaxHeaderBytes);
      parser.body_limit(kMaxBodyBytes);
      stream.expires_after(kIdleTimeout);
      beast::error_code error;
      co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
      if (error == http::error::header_limit || error == http::error::body_limit) {
        Request tooLarge;
        tooLarge.version(11);
        tooLarge.keep_alive(false);
        co_await WriteText(stream, tooLarge, http::status::payload_too_large, "Request too large.\n");
        break;
      }
      if (error) break;  // closed, timed out or garbled: nothing to answer
      if (IsRoomsUpgrade(parser.get())) {
        rooms.Accept(std::move(stream), parser.release());  // the connection is the room service's now
        co_return;
      }
      keepAlive = co_await Answer(stream, parser.get(), root);
    }
  } catch (const boost::system::system_error&) {
    // The client went away mid-answer: nothing to do.
  }
  beast::error_code ignored;
  stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
}

// One event loop of the server and the rooms it holds.
struct RoomLoop {
  explicit RoomLoop(asio::io_context& events) : events(events) {}
  asio::io_context& events;
  std::unique_ptr<RoomSockets> rooms;
};

// Connections go to the loops in turn, each served on its loop from the first byte.
asio::awaitable<void> Listen(tcp::acceptor& acceptor, const fs::path& root, std::span<RoomLoop> loops) {
  for (size_t next = 0;; next = (next + 1) % loops.size()) {
    RoomLoop& loop = loops[next];
    beast::error_code error;
    tcp::socket socket = co_await acceptor.async_accept(loop.events, asio::redirect_error(asio::use_awaitable, error));
    if (error == asio::error::operation_aborted) co_return;
    if (error) {
      // Out of file descriptors, say: refuse this one and keep serving the others.
      std::fprintf(stderr, "server: accept failed: %s\n", error.message().c_str());
      continue;
    }
    asio::co_spawn(loop.events, Serve(std::move(socket), root, *loop.rooms), asio::detached);
  }
}

fs::path CanonicalFolder(const fs::path& folder) {
  std::error_code error;
  fs::path canonical = fs::canonical(folder, error);
  if (error || !fs::is_directory(canonical)) {
    throw std::runtime_error("the folder to serve, '" + folder.string() + "', does not exist");
  }
  return canonical;
}

}  // namespace

// Declared so that the first loop, whose accept may hold a socket of another loop, goes before them.
struct HttpServer::Impl {
  fs::path root;
  service::RoomDirectory directory;
  std::vector<std::unique_ptr<asio::io_context>> otherEvents;  // the loops past the first, which is `events`
  asio::io_context events{1};
  tcp::acceptor acceptor{events};
  asio::signal_set signals{events};
  std::vector<RoomLoop> loops;
  std::vector<std::thread> threads;
};

HttpServer::HttpServer(HttpServerOptions options) : impl_(std::make_unique<Impl>()) {
  if (!options.root.empty()) impl_->root = CanonicalFolder(options.root);
  const int loops = std::max(1, options.roomThreads);
  impl_->loops.emplace_back(impl_->events);
  for (int i = 1; i < loops; ++i) {
    impl_->otherEvents.push_back(std::make_unique<asio::io_context>(1));
    impl_->loops.emplace_back(*impl_->otherEvents.back());
  }
  std::vector<RoomSockets*> all;
  for (size_t home = 0; home < impl_->loops.size(); ++home) {
    RoomLoop& loop = impl_->loops[home];
    loop.rooms = std::make_unique<RoomSockets>(
        loop.events, RoomSocketOptions{.service = options.rooms, .maxQueuedBytes = options.maxQueuedRoomBytes},
        &impl_->directory, static_cast<int>(home));
    all.push_back(loop.rooms.get());
  }
  for (RoomLoop& loop : impl_->loops) loop.rooms->Connect(all);
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(options.bindAddress), options.port);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
  } catch (const boost::system::system_error& e) {
    throw std::runtime_error("cannot listen on " + options.bindAddress + " port " + std::to_string(options.port) +
                             ": " + e.code().message());
  }
  if (options.stopOnSignals) {
    impl_->signals.add(SIGINT);
    impl_->signals.add(SIGTERM);
    impl_->signals.async_wait([this](const beast::error_code& error, int) {
      if (!error) Stop();
    });
  }
  asio::co_spawn(impl_->events, Listen(impl_->acceptor, impl_->root, impl_->loops), asio::detached);
}

HttpServer::~HttpServer() {
  Stop();
  for (std::thread& thread : impl_->threads) thread.join();
  // The rooms go before their loops.
  for (RoomLoop& loop : impl_->loops) loop.rooms.reset();
}

uint16_t HttpServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

void HttpServer::Run() {
  // The other loops run until Stop(), idle or not; the first ends Run() when it stops.
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
  for (auto& events : impl_->otherEvents) {
    busy.push_back(asio::make_work_guard(*events));
    impl_->threads.emplace_back([&events = *events] { events.run(); });
  }
  impl_->events.run();
  Stop();
  for (std::thread& thread : impl_->threads) thread.join();
  impl_->threads.clear();
}

void HttpServer::Stop() {
  impl_->events.stop();
  for (auto& events : impl_->otherEvents) events->stop();
}

RoomServerStats HttpServer::RoomStats() const {
  RoomServerStats all;
  for (const RoomLoop& loop : impl_->loops) all.Add(loop.rooms->Stats());
  return all;
}

}  // namespace rooms::server
