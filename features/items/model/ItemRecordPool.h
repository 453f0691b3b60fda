#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The memory of an inventory's blocks of client records, kept for the next
// blocks when a block goes: a full list applied again after the records
// went (a new play scene, the same bag) takes back the memory its
// predecessor gave up, instead of large allocations that make the
// allocator sort through every small one freed since. It keeps pieces of
// kSmallestKept or more, at most kKeptBytes in all; other memory goes back
// to the allocator. The pool lives
// as long as its inventory or a block of it, whichever is the last (each
// block's allocator shares it). Main thread only.
class ItemRecordPool {
 public:
  // About 4,500 records: a full bag's.
  static constexpr std::size_t kKeptBytes = 2u << 20;
  // Smaller pieces (the few records of a push) are the allocator's to
  // reuse, as it does well.
  static constexpr std::size_t kSmallestKept = 16u << 10;

  // Allocates for std::allocate_shared from a shared pool.
  template <class T>
  class Allocator {
   public:
    using value_type = T;
    explicit Allocator(std::shared_ptr<ItemRecordPool> pool) : pool_(std::move(pool)) {}
    template <class U>
    Allocator(const Allocator<U>& other) : pool_(other.pool_) {}  // NOLINT: rebinding, as allocators convert

    T* allocate(std::size_t n) { return static_cast<T*>(pool_->Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { pool_->Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>& other) const {
      return pool_ == other.pool_;
    }

   private:
    template <class U>
    friend class Allocator;
    std::shared_ptr<ItemRecordPool> pool_;
  };

  ItemRecordPool() = default;
  ~ItemRecordPool();
  ItemRecordPool(const ItemRecordPool&) = delete;
  ItemRecordPool& operator=(const ItemRecordPool&) = delete;

  // Memory of `bytes`: a kept piece of that size, else a new one.
  void* Take(std::size_t bytes);
  // Memory that Take gave, kept while the pool has room.
  void Give(void* p, std::size_t bytes);
  std::size_t KeptBytes() const { return keptBytes_; }

 private:
  std::vector<std::pair<std::size_t, void*>> kept_;
  std::size_t keptBytes_ = 0;
};
