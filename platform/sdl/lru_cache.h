#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace sdl {

// A map that keeps at most `capacity` entries, forgetting the one used longest ago when a new one
// comes in. The drawing code keeps rendered texts in it: the game draws the same few texts every
// frame, and a score that counts up makes a new text each frame, which must not grow the cache
// without end.
template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

  // The entry for `key`, now the most recently used; nullptr when there is none.
  Value* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  Value& insert(const Key& key, Value value) {
    if (auto* v = find(key)) return *v = std::move(value);
    if (order_.size() >= capacity_) {
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    order_.emplace_front(key, std::move(value));
    index_.emplace(key, order_.begin());
    return order_.front().second;
  }

  void clear() {
    index_.clear();
    order_.clear();
  }
  std::size_t size() const { return order_.size(); }

 private:
  std::size_t capacity_;
  std::list<std::pair<Key, Value>> order_;  // most recently used first
  std::map<Key, typename std::list<std::pair<Key, Value>>::iterator> index_;
};

}  // namespace sdl
