#pragma once

#include <functional>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

// MirelObjectPool for use from several threads: pop, push and clear hold the
// write lock for their whole run (the refill's factory calls included),
// Count the read lock. The lock is not re-entrant, so a factory must not
// use its own pool. An empty pool with a batch size of 0 or less pops the
// empty value T{} instead of failing.
template <typename T>
class MirelObjectPool_ThreadSafe {
 public:
  using Func = std::function<T()>;

  MirelObjectPool_ThreadSafe(int _count, Func _fn) : count(_count), create_fn(std::move(_fn)) { Refill(); }

  T pop() {
    std::unique_lock lock(RWLock);
    if (objects.empty()) Refill();
    if (objects.empty()) return T{};
    T obj = std::move(objects.back());
    objects.pop_back();
    return obj;
  }

  void push(T obj) {
    std::unique_lock lock(RWLock);
    objects.push_back(std::move(obj));
  }

  void clear() {
    std::unique_lock lock(RWLock);
    objects.clear();
  }

  int Count() const {
    std::shared_lock lock(RWLock);
    return static_cast<int>(objects.size());
  }

 private:
  void Refill() {
    for (int i = 0; i < count; ++i) objects.push_back(create_fn());
  }

  int count;
  Func create_fn;
  mutable std::shared_mutex RWLock;
  std::vector<T> objects;
};
