#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// A queue with many writers and one reader. Items go through an overflow
// list into a ring of 1024 slots (at most 1023 held); the reader takes from
// the ring without a lock and takes the writers' lock only to refill an
// empty ring. Order is first in, first out.
//
// Optional limits on the items and bytes held make Push refuse an item
// (kFull) instead of growing without bound; a forced push (for the few
// status items that must get through) may pass the soft limits by a small
// fixed slack, never more.
template <typename T>
class MWSRQueue {
 public:
  static constexpr std::size_t _max_size = 1024;

  enum class PushResult { kPushed, kFull };

  struct Limits {
    std::size_t maxItems = 0;  // 0: no limit
    std::size_t maxBytes = 0;  // 0: no limit
    std::size_t forcedSlack = 256;
  };

  MWSRQueue() : ring_(_max_size) {}
  MWSRQueue(const MWSRQueue&) = delete;
  MWSRQueue& operator=(const MWSRQueue&) = delete;

  void SetLimits(const Limits& limits) {
    std::lock_guard lock(lock_);
    limits_ = limits;
  }

  // Any thread.
  PushResult Push(T item, std::size_t bytes = 0, bool force = false) {
    std::lock_guard lock(lock_);
    const std::size_t held = size_.load(std::memory_order_acquire) + overflow_.size();
    const std::size_t slack = force ? limits_.forcedSlack : 0;
    if (limits_.maxItems != 0 && held >= limits_.maxItems + slack) return PushResult::kFull;
    if (!force && limits_.maxBytes != 0 && bytes_.load(std::memory_order_relaxed) + bytes > limits_.maxBytes) {
      return PushResult::kFull;
    }
    overflow_.push_back(Slot{std::move(item), bytes});
    bytes_.fetch_add(bytes, std::memory_order_relaxed);
    MoveLocked();
    return PushResult::kPushed;
  }

  // The reader only.
  std::optional<T> Pop() {
    if (size_.load(std::memory_order_acquire) == 0) {
      std::lock_guard lock(lock_);
      MoveLocked();
      if (size_.load(std::memory_order_acquire) == 0) return std::nullopt;
    }
    size_.fetch_sub(1, std::memory_order_acq_rel);
    ++first_;
    std::optional<Slot>& cell = ring_[first_ % _max_size];
    Slot slot = std::move(*cell);
    cell.reset();
    bytes_.fetch_sub(slot.bytes, std::memory_order_relaxed);
    return std::optional<T>(std::move(slot.item));
  }

  // Items in the ring, and items waiting behind it as last counted.
  std::size_t Size() const { return size_.load(std::memory_order_acquire); }
  std::size_t ExtraSize() const { return extra_size_.load(std::memory_order_acquire); }
  std::size_t Count() const { return Size() + ExtraSize(); }
  std::size_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }

  // The reader only: drops everything.
  void Clear() {
    Retain([](const T&) { return false; });
  }

  // The reader only: keeps, in order, the items for which keep(item) holds.
  template <typename Keep>
  void Retain(Keep keep) {
    std::lock_guard lock(lock_);
    std::deque<Slot> kept;
    while (size_.load(std::memory_order_acquire) > 0) {
      size_.fetch_sub(1, std::memory_order_acq_rel);
      ++first_;
      std::optional<Slot>& cell = ring_[first_ % _max_size];
      if (keep(cell->item)) kept.push_back(std::move(*cell));
      cell.reset();
    }
    for (Slot& s : overflow_) {
      if (keep(s.item)) kept.push_back(std::move(s));
    }
    overflow_ = std::move(kept);
    std::size_t bytes = 0;
    for (const Slot& s : overflow_) bytes += s.bytes;
    bytes_.store(bytes, std::memory_order_relaxed);
    MoveLocked();
  }

 private:
  struct Slot {
    T item;
    std::size_t bytes = 0;
  };

  // Under the lock: overflow items into the ring while it has room.
  void MoveLocked() {
    while (!overflow_.empty() && size_.load(std::memory_order_acquire) < _max_size - 1) {
      ++last_;
      ring_[last_ % _max_size].emplace(std::move(overflow_.front()));
      overflow_.pop_front();
      size_.fetch_add(1, std::memory_order_acq_rel);
    }
    extra_size_.store(overflow_.size(), std::memory_order_release);
  }

  std::vector<std::optional<Slot>> ring_;
  std::size_t first_ = 0;  // reader side
  std::size_t last_ = 0;   // writer side, under the lock
  std::atomic<std::size_t> size_{0};
  std::atomic<std::size_t> extra_size_{0};
  std::atomic<std::size_t> bytes_{0};
  std::deque<Slot> overflow_;
  Limits limits_;
  std::mutex lock_;
};
