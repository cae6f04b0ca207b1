#pragma once
// How much of a room connection's outgoing traffic the server holds before it gives up on it.
#include <cstddef>

namespace rooms::server {

// A full room of ten sends each player about 6 KB a second: nine others' placements 15 times a
// second (28 bytes each, in one frame a room tick) and some twenty calls. A player who has not
// taken 64 KB of it is ten seconds behind, the silence after which either end gives a link up anyway.
inline constexpr size_t kMaxQueuedRoomBytes = 64 * 1024;
// What the kernel may hold of a room connection's unsent bytes (it doubles this for its own
// bookkeeping). A room needs little, and left to grow it would hide megabytes of a stalled
// client's backlog from the bound above.
inline constexpr int kRoomSocketSendBuffer = 16 * 1024;

}  // namespace rooms::server
