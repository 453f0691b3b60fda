#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

// A first-in first-out queue that any thread may use; every operation holds
// the queue's lock for its whole run.
template <typename T>
class ConcurrentQueue {
 public:
  void Enqueue(T item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  std::optional<T> TryDequeue() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }
  // A copy of the head (T is a cheap handle where this is used).
  std::optional<T> TryPeek() const {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    return items_.front();
  }
  bool IsEmpty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<T> items_;
};
