#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RecyclingItemPool;
class RecyclingListItem;

// The rows (cells) a recycling view shows, each with the item index it
// shows, in the order they were made; the one virtualisation step of every
// recycling view (the list, the grid and the common scroll view's ring):
// as the view scrolls it covers a window of item indexes, the rows of items
// that left it leave, and each item that came in is given a row and bound.
class RecyclingShownItems {
 public:
  // Where a row of an item that left the window goes (back to a pool, or
  // nowhere for a view that keeps its rows).
  using Leave = std::function<void(RecyclingListItem* item)>;
  // True for an item known to take no row.
  using Skip = std::function<bool(int index)>;
  // The row of an item that came into the window, bound to it; null when
  // the item takes no row.
  using Make = std::function<RecyclingListItem*(int index)>;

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

  // Covers the items first..last: rows outside it (and entries whose row is
  // gone) leave through `leave`, newest first; then each item of
  // first..last without a row, and not skipped, is offered to `make` in
  // item index order, and the row it answers is shown for that index.
  void Cover(int first, int last, const Leave& leave, const Skip& skip, const Make& make);
  // The same with the rows that leave going back to `pool`.
  void Cover(int first, int last, RecyclingItemPool& pool, const Skip& skip, const Make& make);

 private:
  std::vector<Shown> shown_;
};

}  // namespace engine
