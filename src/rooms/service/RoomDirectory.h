// The live rooms of every service behind one server, by name: which service holds each room and
// what join random matches on. Services on different threads share one directory and keep it up
// to date as rooms fill, empty, open and close; every member takes its lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "rooms/protocol/Codec.h"

namespace rooms::service {

struct RoomListing {
  int home = 0;                // the service that holds the room
  bool visible = true;
  bool open = true;
  bool hasSeat = true;
  int32_t maxPlayers = 0;
  int32_t members = 0;
  std::vector<protocol::Property> props;
  std::vector<std::string> matchKeys;
  uint64_t age = 0;            // creation order over all services: lower is older
};

struct DirectoryTotals {
  int32_t online = 0;          // connections past their hello, on every service
  int32_t rooms = 0;
  int32_t inRooms = 0;
};

class RoomDirectory {
 public:
  struct Claimed {
    std::string name;
    uint64_t age = 0;
  };
  // Takes `name` for a new room, or makes one up when it is empty; nothing when the name is live.
  std::optional<Claimed> Claim(std::string name, RoomListing listing);
  void Update(const std::string& name, int32_t members, bool open, bool hasSeat);
  void Release(const std::string& name);  // the room is gone and its name free

  std::optional<int> HomeOf(const std::string& name) const;
  struct Pick {
    std::string name;
    int home = 0;
  };
  // The visible, open room with a seat whose matching properties equal every expected pair and
  // whose size is `maxPlayers`: the fullest, then the oldest.
  std::optional<Pick> PickRandom(const std::vector<protocol::Property>& expected, int32_t maxPlayers) const;

  void CountOnline(int delta);
  void CountInRooms(int delta);
  DirectoryTotals Totals() const;

 private:
  mutable std::mutex m_mutex;
  std::unordered_map<std::string, RoomListing> m_rooms;
  uint64_t m_made = 0;
  int32_t m_online = 0;
  int32_t m_inRooms = 0;
};

}  // namespace rooms::service
