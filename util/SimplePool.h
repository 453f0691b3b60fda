#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

// A stack pool of T objects made with T's parameterless constructor, in
// batches of the capacity (20 unless given): at construction and whenever
// Pop finds the stack empty. Objects are shared-owned so that a holder keeps
// the object it was given; Push takes anything back without checks.
template <typename T>
class SimplePool {
 public:
  SimplePool() : SimplePool(20) {}
  explicit SimplePool(int capacity) : _capacity(capacity) {
    _stack.reserve(20);
    Refill();
  }

  // With a capacity of 0 or less an empty pool fails.
  std::shared_ptr<T> Pop() {
    if (_stack.empty()) Refill();
    if (_stack.empty()) throw std::logic_error("Stack empty.");
    std::shared_ptr<T> obj = std::move(_stack.back());
    _stack.pop_back();
    return obj;
  }

  void Push(std::shared_ptr<T> obj) { _stack.push_back(std::move(obj)); }
  void Clear() { _stack.clear(); }
  int Count() const { return static_cast<int>(_stack.size()); }

 private:
  void Refill() {
    for (int i = 0; i < _capacity; ++i) _stack.push_back(std::make_shared<T>());
  }

  int _capacity;
  std::vector<std::shared_ptr<T>> _stack;
};
