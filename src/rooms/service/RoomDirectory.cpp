/*
 * Keeps one locked map of live rooms, from which services claim names, find a room's home and pick
 * a match. A room enters with Claim, is refreshed by Update and goes with Release; the counts of
 * people move separately, by the deltas callers pass. Answers are copies made under the lock, so a
 * room may fill or vanish before the caller acts on one, and the service holding it looks it up
 * again before joining.
 */
#include "rooms/service/RoomDirectory.h"

#include <algorithm>

namespace rooms::service {

using protocol::Property;

namespace {

// Every expected pair must be one of the room's matching properties, of the same type and value.
bool Matches(const RoomListing& room, const std::vector<Property>& expected, int32_t maxPlayers) {
  if (!room.visible || !room.open || !room.hasSeat || room.maxPlayers != maxPlayers) return false;
  for (const Property& want : expected) {
    if (std::find(room.matchKeys.begin(), room.matchKeys.end(), want.key) == room.matchKeys.end()) return false;
    auto have = std::find_if(room.props.begin(), room.props.end(), [&](const Property& p) { return p.key == want.key; });
    if (have == room.props.end() || !(*have == want)) return false;
  }
  return true;
}

}  // namespace

std::optional<RoomDirectory::Claimed> RoomDirectory::Claim(std::string name, RoomListing listing) {
  std::lock_guard lock(m_mutex);
  if (name.empty()) {
    // m_made numbers both names and ages, so in a new directory the first unnamed room is room-1
    // with age 2, and the next is room-3 with age 4. The loop passes over names that are already
    // live.
    do name = "room-" + std::to_string(++m_made);
    while (m_rooms.count(name));
  }
  if (m_rooms.count(name)) return std::nullopt;
  listing.age = ++m_made;
  // Read out before the listing is moved into the map.
  const uint64_t age = listing.age;
  m_rooms.emplace(name, std::move(listing));
  return Claimed{std::move(name), age};
}

void RoomDirectory::Update(const std::string& name, int32_t members, bool open, bool hasSeat) {
  std::lock_guard lock(m_mutex);
  auto it = m_rooms.find(name);
  if (it == m_rooms.end()) return;
  it->second.members = members;
  it->second.open = open;
  it->second.hasSeat = hasSeat;
}

void RoomDirectory::Release(const std::string& name) {
  std::lock_guard lock(m_mutex);
  m_rooms.erase(name);
}

std::optional<int> RoomDirectory::HomeOf(const std::string& name) const {
  std::lock_guard lock(m_mutex);
  auto it = m_rooms.find(name);
  if (it == m_rooms.end()) return std::nullopt;
  return it->second.home;
}

std::optional<RoomDirectory::Pick> RoomDirectory::PickRandom(const std::vector<Property>& expected,
                                                             int32_t maxPlayers) const {
  std::lock_guard lock(m_mutex);
  const std::pair<const std::string, RoomListing>* best = nullptr;
  for (const auto& entry : m_rooms) {
    const RoomListing& room = entry.second;
    if (!Matches(room, expected, maxPlayers)) continue;
    // Ages differ, so the result doesn't depend on the map's order: of rooms with 3, 3 and 1
    // members and ages 5, 2 and 1, the one aged 2 wins.
    if (!best || room.members > best->second.members ||
        (room.members == best->second.members && room.age < best->second.age))
      best = &entry;
  }
  if (!best) return std::nullopt;
  return Pick{best->first, best->second.home};
}

void RoomDirectory::CountOnline(int delta) {
  std::lock_guard lock(m_mutex);
  m_online += delta;
}

void RoomDirectory::CountInRooms(int delta) {
  std::lock_guard lock(m_mutex);
  m_inRooms += delta;
}

DirectoryTotals RoomDirectory::Totals() const {
  std::lock_guard lock(m_mutex);
  return {.online = m_online, .rooms = static_cast<int32_t>(m_rooms.size()), .inRooms = m_inRooms};
}

}  // namespace rooms::service
