#pragma once
// A first-in first-out queue with a ceiling: a push onto a full queue drops the oldest entry and
// counts it, so a flood from one peer costs memory once and shows in the count.
#include <cstddef>
#include <cstdint>
#include <deque>

namespace game {

template <class T>
class BoundedQueue {
 public:
  explicit BoundedQueue(size_t capacity) : m_capacity(capacity) {}

  void Enqueue(T value) {
    if (m_items.size() >= m_capacity) {
      m_items.pop_front();
      ++m_dropped;
    }
    m_items.push_back(std::move(value));
  }
  T Dequeue() {
    T front = std::move(m_items.front());
    m_items.pop_front();
    return front;
  }
  size_t Count() const { return m_items.size(); }
  bool Empty() const { return m_items.empty(); }
  void Clear() { m_items.clear(); }
  const T& Peek(size_t i) const { return m_items[i]; }
  uint64_t Dropped() const { return m_dropped; }

 private:
  std::deque<T> m_items;
  size_t m_capacity;
  uint64_t m_dropped = 0;
};

}  // namespace game
