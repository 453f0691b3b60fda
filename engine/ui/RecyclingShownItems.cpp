/*
 * Keeps the list of shown rows in step with a moving window of item indexes. Cover first sends
 * away what no longer belongs, then asks for what is missing, so a pool can hand the freed rows
 * straight out again.
 */
#include "engine/ui/RecyclingShownItems.h"

#include <algorithm>

#include "engine/ui/RecyclingItemPool.h"
#include "engine/ui/RecyclingListItem.h"

namespace engine {

void RecyclingShownItems::Add(int index, RecyclingListItem* item) { shown_.push_back(Shown{index, item}); }

RecyclingListItem* RecyclingShownItems::Find(int index) const {
  for (const Shown& sh : shown_)
    if (sh.index == index) return sh.item.Get();
  return nullptr;
}

std::vector<RecyclingListItem*> RecyclingShownItems::InIndexOrder() const {
  // Sorts a copy, since shown_ itself stays in the order the rows were made.
  std::vector<Shown> sorted = shown_;
  std::sort(sorted.begin(), sorted.end(), [](const Shown& a, const Shown& b) { return a.index < b.index; });
  std::vector<RecyclingListItem*> out;
  for (const Shown& sh : sorted)
    if (RecyclingListItem* item = sh.item.Get()) out.push_back(item);
  return out;
}

void RecyclingShownItems::RecycleAt(std::size_t at, RecyclingItemPool& pool) {
  if (RecyclingListItem* item = shown_[at].item.Get()) pool.Give(item);
  shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(at));
}

void RecyclingShownItems::Cover(int first, int last, const Leave& leave, const Skip& skip, const Make& make) {
  for (std::size_t i = shown_.size(); i-- > 0;) {
    const int index = shown_[i].index;
    // An entry whose row was destroyed is dropped even inside the window, so its item is offered
    // again below.
    if (index >= first && index <= last && shown_[i].item) continue;
    if (RecyclingListItem* item = shown_[i].item.Get(); item && leave) leave(item);
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!make) return;
  for (int k = first; k <= last; ++k) {
    if ((skip && skip(k)) || Find(k)) continue;
    if (RecyclingListItem* item = make(k)) {
      // Set once `make` has answered, so while it runs the row does not yet carry index k.
      item->itemIndex_ = k;
      Add(k, item);
    }
  }
}

void RecyclingShownItems::Cover(int first, int last, RecyclingItemPool& pool, const Skip& skip, const Make& make) {
  Cover(first, last, [&pool](RecyclingListItem* item) { pool.Give(item); }, skip, make);
}

}  // namespace engine
