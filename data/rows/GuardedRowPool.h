#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_set>

// A first-in, first-out pool of blank rows: when it runs empty it makes a
// block of new rows. A row given back joins the end of the queue and is
// handed out again as it is (a lookup then fills it in place). A row that
// is already in the pool, or none, is refused, so that one row can never be
// handed to two callers. Main thread only.
template <class Row>
class GuardedRowPool {
 public:
  // `room`: how many rows the pool is made ready to hold before it grows.
  explicit GuardedRowPool(std::size_t block, std::size_t room = 0) : block_(block) { pooled_.reserve(room); }

  std::shared_ptr<Row> Take() {
    if (queue_.empty()) {
      for (std::size_t i = 0; i < block_; ++i) Put(std::make_shared<Row>());
    }
    std::shared_ptr<Row> row = std::move(queue_.front());
    queue_.pop_front();
    pooled_.erase(row.get());
    return row;
  }

  // False, and nothing changes, for none and for a row the pool holds.
  bool Give(std::shared_ptr<Row> row) {
    if (!row || pooled_.count(row.get())) return false;
    Put(std::move(row));
    return true;
  }

  std::size_t Count() const { return queue_.size(); }
  bool Holds(const Row* row) const { return pooled_.count(row) != 0; }
  void Clear() {
    queue_.clear();
    pooled_.clear();
  }

 private:
  void Put(std::shared_ptr<Row> row) {
    pooled_.insert(row.get());
    queue_.push_back(std::move(row));
  }

  std::size_t block_;
  std::deque<std::shared_ptr<Row>> queue_;
  std::unordered_set<const Row*> pooled_;
};
