#pragma once

#include <functional>
#include <unordered_set>
#include <utility>

#include "engine/core/Ref.h"
#include "util/MirelObjectPool.h"

// One kind of plate piece in its pool: batches of `count` made by the
// factory when the pool runs dry. A piece is handed out once until it comes
// back; pushing a piece that is already in the pool is refused (two plates
// would otherwise share it), and pieces destroyed while pooled are skipped.
template <class T>
class HeadInfoPiecePool {
 public:
  using Factory = std::function<T*()>;

  HeadInfoPiecePool(int count, Factory factory) : pool_(count, Watch(std::move(factory))) {}
  HeadInfoPiecePool(const HeadInfoPiecePool&) = delete;
  HeadInfoPiecePool& operator=(const HeadInfoPiecePool&) = delete;

  // A live piece, or none when the factory makes none.
  T* Pop() {
    for (int tries = pool_.Count() + 1; tries > 0; --tries) {
      Entry entry = pool_.pop();
      pooled_.erase(entry.first);
      if (T* live = entry.second.Get()) return live;
    }
    return nullptr;
  }

  // False (and nothing kept) for none or a piece already pooled.
  bool Push(T* piece) {
    if (!piece || !pooled_.insert(piece).second) return false;
    pool_.push(Entry(piece, engine::Ref<T>(piece)));
    return true;
  }

  bool IsPooled(const T* piece) const { return pooled_.count(piece) > 0; }
  int Count() const { return pool_.Count(); }
  void Clear() {
    pool_.clear();
    pooled_.clear();
  }

 private:
  using Entry = std::pair<const T*, engine::Ref<T>>;

  typename MirelObjectPool<Entry>::Func Watch(Factory factory) {
    return [this, factory = std::move(factory)] {
      T* made = factory();
      if (made) pooled_.insert(made);
      return Entry(made, engine::Ref<T>(made));
    };
  }

  std::unordered_set<const T*> pooled_;
  MirelObjectPool<Entry> pool_;
};
