// The generator's clients speak WebSocket on bare sockets: the upgrade by hand, then frames
// written whole (masked with a zero key, which leaves the payload as it is) and read many to a
// read, so that ten thousand of them cost the generator little next to the server.
#include "LoadGenerator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include "MatchTraffic.h"
#include "rooms/protocol/Codec.h"

namespace roomsbench {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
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

// WebSocket framing, as much of it as a client of our server needs.
constexpr uint8_t kFinalBinary = 0x82, kFinalClose = 0x88;
constexpr uint8_t kOpMask = 0x0f, kOpBinary = 0x2, kOpClose = 0x8;
constexpr uint8_t kMaskBit = 0x80, kLength16 = 126;
constexpr size_t kReadChunk = 4096;
constexpr std::string_view kHeadersEnd = "\r\n\r\n";

struct Client {
  explicit Client(asio::io_context& events) : socket(events) {}
  tcp::socket socket;
  std::vector<uint8_t> in = std::vector<uint8_t>(kReadChunk);  // bytes read, from `start` to `end`
  size_t start = 0;
  size_t end = 0;
  std::vector<uint8_t> out;  // the frame being written
  int32_t actor = 0;
  bool master = false;
  bool closing = false;
};

// One masked frame of `payload` in the client's write buffer.
void Frame(Client& client, uint8_t first, std::span<const uint8_t> payload) {
  std::vector<uint8_t>& out = client.out;
  out.clear();
  out.push_back(first);
  if (payload.size() < kLength16) {
    out.push_back(uint8_t(kMaskBit | payload.size()));
  } else {
    out.insert(out.end(), {uint8_t(kMaskBit | kLength16), uint8_t(payload.size() >> 8), uint8_t(payload.size())});
  }
  out.insert(out.end(), 4, 0);  // the mask key
  out.insert(out.end(), payload.begin(), payload.end());
}

asio::awaitable<bool> WriteOut(Client& client) {
  ErrorCode error;
  co_await asio::async_write(client.socket, asio::buffer(client.out), asio::redirect_error(asio::use_awaitable, error));
  co_return !error;
}

// More bytes into the read buffer, after what is still to be taken.
asio::awaitable<bool> ReadMore(Client& client) {
  if (client.start > 0) {
    std::copy(client.in.begin() + long(client.start), client.in.begin() + long(client.end), client.in.begin());
    client.end -= client.start;
    client.start = 0;
  }
  if (client.in.size() - client.end < kReadChunk / 2) client.in.resize(client.in.size() * 2);
  ErrorCode error;
  const size_t got = co_await client.socket.async_read_some(
      asio::buffer(client.in.data() + client.end, client.in.size() - client.end),
      asio::redirect_error(asio::use_awaitable, error));
  client.end += got;
  co_return !error;
}

// The next binary message's payload, viewed in the read buffer until the next read; none once the
// server closes or the connection ends.
asio::awaitable<std::optional<std::span<const uint8_t>>> NextMessage(Client& client) {
  for (;;) {
    const uint8_t* at = client.in.data() + client.start;
    const size_t have = client.end - client.start;
    if (have >= 2) {
      size_t header = 2;
      size_t length = at[1] & 0x7f;
      if (length > kLength16) co_return std::nullopt;  // never this large from our server
      if (length == kLength16) {
        header = 4;
        length = have >= header ? size_t(at[2]) << 8 | at[3] : 0;
      }
      if (have >= header && have >= header + length) {
        client.start += header + length;
        const uint8_t op = at[0] & kOpMask;
        if (op == kOpClose) co_return std::nullopt;
        if (op == kOpBinary) co_return std::span<const uint8_t>(at + header, length);
        continue;  // pongs and the rest: nothing to read in them
      }
    }
    if (!co_await ReadMore(client)) co_return std::nullopt;
  }
}

asio::awaitable<bool> Upgrade(Client& client, unsigned port) {
  const std::string request = "GET " + std::string(rooms::protocol::kRoomsPath) + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                              std::to_string(port) +
                              "\r\nConnection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
  ErrorCode error;
  co_await asio::async_write(client.socket, asio::buffer(request), asio::redirect_error(asio::use_awaitable, error));
  if (error) co_return false;
  for (;;) {
    const std::string_view seen(reinterpret_cast<const char*>(client.in.data()), client.end);
    if (const size_t headers = seen.find(kHeadersEnd); headers != std::string_view::npos) {
      client.start = headers + kHeadersEnd.size();  // frames may follow at once
      co_return seen.substr(0, 12) == "HTTP/1.1 101";
    }
    if (!co_await ReadMore(client)) co_return false;
  }
}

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

asio::awaitable<bool> Write(Client& client, std::span<const uint8_t> message) {
  Frame(client, kFinalBinary, message);
  co_return co_await WriteOut(client);
}

// Reads messages until one of `kind`; decoded into `out`, whose views last until the next read.
asio::awaitable<bool> ReadUntil(Client& client, MessageKind kind, Message& out) {
  for (;;) {
    const auto payload = co_await NextMessage(client);
    if (!payload) co_return false;
    if (rooms::protocol::Decode(*payload, out) != rooms::protocol::Refusal::None) continue;
    if (out.Kind() == kind) co_return true;
    if (out.Kind() == MessageKind::Refused) co_return false;
  }
}

// Connects, greets, sends the room request and waits to be in the room with a character.
asio::awaitable<bool> Enter(Worker& worker, Client& client, std::vector<uint8_t> roomRequest, int serial) {
  ErrorCode error;
  co_await client.socket.async_connect(worker.server, asio::redirect_error(asio::use_awaitable, error));
  if (error) co_return false;
  client.socket.set_option(tcp::no_delay(true));
  if (!co_await Upgrade(client, worker.request.port)) co_return false;
  Message message;
  if (!co_await Write(client, HelloFrame("load" + std::to_string(serial)))) co_return false;
  if (!co_await ReadUntil(client, MessageKind::Welcome, message)) co_return false;
  if (!co_await Write(client, roomRequest)) co_return false;
  if (!co_await ReadUntil(client, MessageKind::Joined, message)) co_return false;
  client.actor = message[1].Number();
  client.master = message[2].Number() == client.actor;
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
      const rooms::protocol::Value& rows = message[0];
      for (size_t row = 0; row + rooms::protocol::kPlacementRowValues <= rows.count; row += rooms::protocol::kPlacementRowValues) {
        if (schedule.InWindow(nowUs)) ++figures.positionsReceived;
        std::array<int32_t, 6> placement{};
        for (size_t i = 0; i < placement.size(); ++i) placement[i] = rows.At(row + 1 + i);
        const int64_t stamp = PositionStampUs(placement);
        if (schedule.InWindow(stamp)) figures.positionLatency.Add(nowUs - stamp);
      }
      break;
    }
    case MessageKind::Refused: ++figures.refusals; break;
    default: break;
  }
}

asio::awaitable<void> ReceiveAll(Worker& worker, std::shared_ptr<Client> client) {
  while (const auto payload = co_await NextMessage(*client)) {
    Message message;
    if (rooms::protocol::Decode(*payload, message) == rooms::protocol::Refusal::None) Receive(worker, message, NowUs());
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
  constexpr uint8_t kNormalClose[] = {0x03, 0xe8};
  Frame(*client, kFinalClose, kNormalClose);
  co_await WriteOut(*client);  // the server answers and ends the connection, which ends the reading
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
