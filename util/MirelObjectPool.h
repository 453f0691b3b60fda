#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

// A stack of idle objects made in batches by a factory. pop refills a whole
// batch when the stack is empty; push takes anything back without checks
// (an object pushed twice is handed out twice). Not thread-safe: see
// MirelObjectPool_ThreadSafe.
template <typename T>
class MirelObjectPool {
 public:
  using Func = std::function<T()>;

  MirelObjectPool(int _count, Func _fn) : count(_count), create_fn(std::move(_fn)) { Refill(); }

  // The top idle object; with a batch size of 0 or less an empty pool fails.
  T pop() {
    if (objects.empty()) Refill();
    if (objects.empty()) throw std::logic_error("Stack empty.");
    T obj = std::move(objects.back());
    objects.pop_back();
    return obj;
  }

  void push(T obj) { objects.push_back(std::move(obj)); }
  void clear() { objects.clear(); }
  int Count() const { return static_cast<int>(objects.size()); }

 private:
  // A factory error passes to the caller; objects made before it stay.
  void Refill() {
    for (int i = 0; i < count; ++i) objects.push_back(create_fn());
  }

  int count;
  Func create_fn;
  std::vector<T> objects;
};
