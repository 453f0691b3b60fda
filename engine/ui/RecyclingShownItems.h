#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RecyclingItemPool;
class RecyclingListItem;

// The rows a recycling list or grid view shows, each with the item index it
// shows, in the order they were made. Rows leave back to the view's pool.
class RecyclingShownItems {
 public:
  struct Shown {
    int index;
    Ref<RecyclingListItem> item;
  };

  const std::vector<Shown>& entries() const { return shown_; }
  std::size_t size() const { return shown_.size(); }
  bool empty() const { return shown_.empty(); }
  void Add(int index, RecyclingListItem* item);
  // Forgets the rows without pooling them (their pool is being cleared).
  void Clear() { shown_.clear(); }

  // The shown row of an item index, or null.
  RecyclingListItem* Find(int index) const;
  // The live rows in item index order.
  std::vector<RecyclingListItem*> InIndexOrder() const;

  // Entry `at` goes back to the pool (when its row still lives).
  void RecycleAt(std::size_t at, RecyclingItemPool& pool);
  // Rows outside first..last, and entries whose row is gone, go back to the
  // pool, newest first.
  void RecycleOutside(int first, int last, RecyclingItemPool& pool);

 private:
  std::vector<Shown> shown_;
};

}  // namespace engine
