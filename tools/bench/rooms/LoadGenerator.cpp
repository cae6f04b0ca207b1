// Boost.Beast's WebSocket lives in this one translation unit: it takes long to compile.
#include "LoadGenerator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "MatchTraffic.h"
#include "rooms/protocol/Codec.h"

namespace roomsbench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using rooms::protocol::Message;
using rooms::protocol::MessageKind;
using Clock = std::chrono::steady_clock;

constexpr auto kWaitPoll = std::chrono::milliseconds(50);
constexpr int64_t kHeartbeatUs = rooms::protocol::kHeartbeatMs * 1000;
constexpr int64_t kDrainUs = 1500000;       // then the generator waits this long for the closes
constexpr auto kFormedPoll = std::chrono::milliseconds(100);

const Clock::time_point kEpoch = Clock::now();

int64_t NowUs() { return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - kEpoch).count(); }
Clock::time_point AtUs(int64_t us) { return kEpoch + std::chrono::microseconds(us); }

// What every thread reads: the schedule, set once every room is formed.
struct Schedule {
  std::atomic<int> ready{0};
  std::atomic<int64_t> startUs{0};  // 0 until the traffic begins
  int64_t windowStartUs = 0;
  int64_t windowEndUs = 0;
  int64_t stopUs = 0;
  bool InWindow(int64_t us) const { return us >= windowStartUs && us < windowEndUs; }
};

struct Client {
  explicit Client(asio::io_context& events) : socket(events) {}
  websocket::stream<beast::tcp_stream> socket;
  beast::flat_buffer buffer;
  int32_t actor = 0;
  bool master = false;
  bool closing = false;
};

// One thread's clients and figures; nothing here is shared with another thread.
struct Worker {
  Worker(const LoadRequest& request, Schedule& schedule)
      : request(request), schedule(schedule), server(asio::ip::make_address("127.0.0.1"), uint16_t(request.port)) {}
  const LoadRequest& request;
  Schedule& schedule;
  const tcp::endpoint server;
  asio::io_context events{1};
  LoadFigures figures;
  std::thread thread;
};

asio::awaitable<bool> Write(Client& client, const std::vector<uint8_t>& frame) {
  beast::error_code error;
  co_await client.socket.async_write(asio::buffer(frame), asio::redirect_error(asio::use_awaitable, error));
  co_return !error;
}

// Reads frames until one of `kind`; decoded into `out`, whose views last until the next read.
asio::awaitable<bool> ReadUntil(Client& client, MessageKind kind, Message& out) {
  for (;;) {
    client.buffer.consume(client.buffer.size());
    beast::error_code error;
    co_await client.socket.async_read(client.buffer, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return false;
    const auto* bytes = static_cast<const uint8_t*>(client.buffer.cdata().data());
    if (rooms::protocol::Decode({bytes, client.buffer.size()}, out) != rooms::protocol::Refusal::None) continue;
    if (out.Kind() == kind) co_return true;
    if (out.Kind() == MessageKind::Refused) co_return false;
  }
}

// Connects, greets, sends the room request and waits to be in the room with a character.
asio::awaitable<bool> Enter(Worker& worker, Client& client, std::vector<uint8_t> roomRequest, int serial) {
  beast::error_code error;
  auto& stream = beast::get_lowest_layer(client.socket);
  co_await stream.async_connect(worker.server, asio::redirect_error(asio::use_awaitable, error));
  if (error) co_return false;
  stream.socket().set_option(tcp::no_delay(true));
  client.socket.binary(true);
  const std::string host = "127.0.0.1:" + std::to_string(worker.request.port);
  co_await client.socket.async_handshake(host, std::string(rooms::protocol::kRoomsPath),
                                         asio::redirect_error(asio::use_awaitable, error));
  if (error) co_return false;
  Message message;
  if (!co_await Write(client, HelloFrame("load" + std::to_string(serial)))) co_return false;
  if (!co_await ReadUntil(client, MessageKind::Welcome, message)) co_return false;
  if (!co_await Write(client, roomRequest)) co_return false;
  if (!co_await ReadUntil(client, MessageKind::Joined, message)) co_return false;
  client.actor = message[1].Number();
  client.master = message[2].Number() == client.actor;
  client.buffer.consume(client.buffer.size());
  co_return co_await Write(client, CreateCharacterFrame(client.actor));
}

void Receive(Worker& worker, const Message& message, int64_t nowUs) {
  const Schedule& schedule = worker.schedule;
  LoadFigures& figures = worker.figures;
  switch (message.Kind()) {
    case MessageKind::CallRelay: {
      if (schedule.InWindow(nowUs)) ++figures.callsReceived;
      if (message.call.name != RateOf(kStampedCall).name) break;
      const auto& shot = message.call.args[0];
      const int64_t stamp = CallStampUs(shot.At(2), shot.At(5), nowUs);
      if (schedule.InWindow(stamp)) figures.callLatency.Add(nowUs - stamp);
      break;
    }
    case MessageKind::PositionRelay: {
      if (schedule.InWindow(nowUs)) ++figures.positionsReceived;
      std::array<int32_t, 6> placement{};
      for (size_t i = 0; i < placement.size(); ++i) placement[i] = message[1 + i].Number();
      const int64_t stamp = PositionStampUs(placement);
      if (schedule.InWindow(stamp)) figures.positionLatency.Add(nowUs - stamp);
      break;
    }
    case MessageKind::Refused: ++figures.refusals; break;
    default: break;
  }
}

asio::awaitable<void> ReceiveAll(Worker& worker, std::shared_ptr<Client> client) {
  for (;;) {
    client->buffer.consume(client->buffer.size());
    beast::error_code error;
    co_await client->socket.async_read(client->buffer, asio::redirect_error(asio::use_awaitable, error));
    if (error) break;
    Message message;
    const auto* bytes = static_cast<const uint8_t*>(client->buffer.cdata().data());
    if (rooms::protocol::Decode({bytes, client->buffer.size()}, message) == rooms::protocol::Refusal::None)
      Receive(worker, message, NowUs());
  }
  if (!client->closing) ++worker.figures.clientsLost;
}

// One periodic send: its period and the next time it is due.
struct Due {
  int64_t periodUs;
  int64_t nextUs;
  int call;  // an index of kMatchCalls, or -1 for the placement
};

std::vector<Due> ScheduleOf(const Client& client, int64_t startUs, std::mt19937& random) {
  std::uniform_real_distribution<double> phase(0.0, 1.0);
  std::vector<Due> dues;
  const auto periodic = [&](double periodSeconds, int call) {
    const auto period = static_cast<int64_t>(periodSeconds * 1e6);
    dues.push_back({period, startUs + static_cast<int64_t>(phase(random) * double(period)), call});
  };
  periodic(1.0 / kPositionsPerSecond, -1);
  for (size_t i = 0; i < std::size(kMatchCalls); ++i)
    if (!kMatchCalls[i].masterOnly || client.master) periodic(kMatchCalls[i].periodSeconds, int(i));
  return dues;
}

// Heartbeats until the traffic begins, then the match traffic until the stop.
asio::awaitable<void> SendAll(Worker& worker, std::shared_ptr<Client> client, int serial) {
  Schedule& schedule = worker.schedule;
  LoadFigures& figures = worker.figures;
  asio::steady_timer timer(worker.events);
  int64_t lastBeatUs = NowUs();
  while (schedule.startUs.load() == 0) {
    timer.expires_after(kWaitPoll);
    co_await timer.async_wait(asio::use_awaitable);
    if (NowUs() - lastBeatUs < kHeartbeatUs) continue;
    lastBeatUs = NowUs();
    if (!co_await Write(*client, HeartbeatFrame())) co_return;
  }
  std::mt19937 random(static_cast<uint32_t>(serial));
  std::vector<Due> dues = ScheduleOf(*client, schedule.startUs.load(), random);
  const int roomSize = worker.request.clientsPerRoom;
  for (;;) {
    const auto next = std::min_element(dues.begin(), dues.end(), [](const Due& a, const Due& b) { return a.nextUs < b.nextUs; });
    if (next->nextUs >= schedule.stopUs) break;
    timer.expires_at(AtUs(next->nextUs));
    co_await timer.async_wait(asio::use_awaitable);
    const int64_t nowUs = NowUs();
    for (Due& due : dues) {
      if (due.nextUs > nowUs) continue;
      for (; due.nextUs + due.periodUs <= nowUs; due.nextUs += due.periodUs) ++figures.sendsSkipped;
      due.nextUs += due.periodUs;
      const bool isCall = due.call >= 0;
      const auto frame = isCall ? CallFrame(kMatchCalls[due.call].call, client->actor, roomSize, nowUs)
                                : PositionFrame(client->actor, nowUs);
      if (!co_await Write(*client, frame)) co_return;
      if (schedule.InWindow(nowUs)) ++(isCall ? figures.callsSent : figures.positionsSent);
    }
  }
  client->closing = true;
  beast::error_code ignored;
  co_await client->socket.async_close(websocket::close_code::normal, asio::redirect_error(asio::use_awaitable, ignored));
}

asio::awaitable<void> Play(Worker& worker, std::shared_ptr<Client> client, int serial) {
  worker.schedule.ready.fetch_add(1);
  asio::co_spawn(worker.events, ReceiveAll(worker, client), asio::detached);
  co_await SendAll(worker, client, serial);
}

asio::awaitable<void> RunJoiner(Worker& worker, std::string room, int serial) {
  auto client = std::make_shared<Client>(worker.events);
  if (co_await Enter(worker, *client, JoinRoomFrame(room), serial)) co_await Play(worker, client, serial);
}

// The creator forms the room; the others join by name once it exists.
asio::awaitable<void> RunRoom(Worker& worker, int room) {
  const std::string name = "load-" + std::to_string(room);
  const int size = worker.request.clientsPerRoom;
  const int first = room * size;
  auto creator = std::make_shared<Client>(worker.events);
  if (!co_await Enter(worker, *creator, CreateRoomFrame(name, size), first)) co_return;
  for (int i = 1; i < size; ++i) asio::co_spawn(worker.events, RunJoiner(worker, name, first + i), asio::detached);
  co_await Play(worker, creator, first);
}

void WaitUntilUs(int64_t us) { std::this_thread::sleep_until(AtUs(us)); }

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

void WaitForRooms(const LoadRequest& request, const Schedule& schedule) {
  const int everybody = request.rooms * request.clientsPerRoom;
  const int64_t deadline = NowUs() + static_cast<int64_t>(request.setupTimeoutSeconds * 1e6);
  while (schedule.ready.load() < everybody && NowUs() < deadline) std::this_thread::sleep_for(kFormedPoll);
}

}  // namespace

TrafficTimes TrafficTimes::From(int64_t formedUs, const LoadRequest& request) {
  constexpr int64_t kStartDelayUs = 500000;  // after the last room formed, before the first send
  constexpr int64_t kTailUs = 1000000;        // sending goes on this long past the window
  TrafficTimes times{.startUs = formedUs + kStartDelayUs};
  times.windowStartUs = times.startUs + static_cast<int64_t>(request.warmupSeconds * 1e6);
  times.windowEndUs = times.windowStartUs + static_cast<int64_t>(request.seconds * 1e6);
  times.stopUs = times.windowEndUs + kTailUs;
  return times;
}

LoadFigures RunLoad(const LoadRequest& request, const LoadHooks& hooks) {
  Schedule schedule;
  std::vector<std::unique_ptr<Worker>> workers;
  for (int i = 0; i < std::max(1, request.threads); ++i) workers.push_back(std::make_unique<Worker>(request, schedule));
  for (int room = 0; room < request.rooms; ++room) {
    Worker& worker = *workers[size_t(room) % workers.size()];
    asio::co_spawn(worker.events, RunRoom(worker, room), asio::detached);
  }
  for (auto& worker : workers) worker->thread = std::thread([&events = worker->events] { events.run(); });

  WaitForRooms(request, schedule);
  const int ready = schedule.ready.load();
  Call(hooks.formed);
  const TrafficTimes times = TrafficTimes::From(NowUs(), request);
  schedule.windowStartUs = times.windowStartUs;
  schedule.windowEndUs = times.windowEndUs;
  schedule.stopUs = times.stopUs;
  schedule.startUs.store(times.startUs);  // publishes the times above to the senders

  WaitUntilUs(schedule.windowStartUs);
  Call(hooks.windowStart);
  WaitUntilUs(schedule.windowEndUs);
  Call(hooks.windowEnd);
  WaitUntilUs(schedule.stopUs + kDrainUs);
  for (auto& worker : workers) worker->events.stop();
  for (auto& worker : workers) worker->thread.join();

  LoadFigures total;
  total.clientsReady = ready;
  total.windowSeconds = request.seconds;
  for (const auto& worker : workers) {
    const LoadFigures& f = worker->figures;
    total.clientsLost += f.clientsLost;
    total.refusals += f.refusals;
    total.callsSent += f.callsSent;
    total.positionsSent += f.positionsSent;
    total.sendsSkipped += f.sendsSkipped;
    total.callsReceived += f.callsReceived;
    total.positionsReceived += f.positionsReceived;
    total.callLatency.Merge(f.callLatency);
    total.positionLatency.Merge(f.positionLatency);
  }
  return total;
}

}  // namespace roomsbench
