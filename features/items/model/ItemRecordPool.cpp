/*
 * Recycles large blocks by exact size: Give appends to kept_, Take searches it from the newest
 * entry back, and keptBytes_ follows both.
 */
#include "features/items/model/ItemRecordPool.h"

#include <new>

ItemRecordPool::~ItemRecordPool() {
  for (const auto& [bytes, p] : kept_) ::operator delete(p, bytes);
}

void* ItemRecordPool::Take(std::size_t bytes) {
  if (bytes < kSmallestKept) return ::operator new(bytes);
  for (std::size_t i = kept_.size(); i-- > 0;) {
    if (kept_[i].first != bytes) continue;
    void* p = kept_[i].second;
    // The last entry fills the gap, so nothing else moves; the order of kept_ carries no meaning.
    kept_[i] = kept_.back();
    kept_.pop_back();
    keptBytes_ -= bytes;
    return p;
  }
  return ::operator new(bytes);
}

void ItemRecordPool::Give(void* p, std::size_t bytes) {
  if (bytes < kSmallestKept || keptBytes_ + bytes > kKeptBytes) {
    ::operator delete(p, bytes);
    return;
  }
  try {
    kept_.emplace_back(bytes, p);
  } catch (const std::bad_alloc&) {
    ::operator delete(p, bytes);  // a block's end cannot fail
    return;
  }
  keptBytes_ += bytes;
}
