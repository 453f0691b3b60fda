#pragma once

#include <compare>
#include <stdexcept>
#include <utility>
#include <vector>

// A binary min-heap in array form over T's own three-way comparison.
// Equal elements never pass each other when sifting, so the queue gives no
// first-in first-out order among them.
template <typename T>
  requires std::three_way_comparable<T>
class PriorityQueue {
 public:
  void Enqueue(T item) {
    data.push_back(std::move(item));
    std::size_t c = data.size() - 1;
    while (c > 0) {
      std::size_t p = (c - 1) / 2;
      if ((data[c] <=> data[p]) >= 0) break;
      std::swap(data[c], data[p]);
      c = p;
    }
  }

  // The smallest element; an empty queue fails.
  T Dequeue() {
    if (data.empty()) throw std::out_of_range("PriorityQueue is empty");
    T result = std::move(data.front());
    data.front() = std::move(data.back());
    data.pop_back();
    if (data.empty()) return result;
    std::size_t last = data.size() - 1;
    std::size_t p = 0;
    for (;;) {
      std::size_t c = 2 * p + 1;
      if (c > last) break;
      if (c + 1 <= last && (data[c + 1] <=> data[c]) < 0) c = c + 1;
      if ((data[p] <=> data[c]) <= 0) break;
      std::swap(data[p], data[c]);
      p = c;
    }
    return result;
  }

  const T& Peek() const {
    if (data.empty()) throw std::out_of_range("PriorityQueue is empty");
    return data.front();
  }

  int Count() const { return static_cast<int>(data.size()); }

  bool IsConsistent() const {
    for (std::size_t p = 0; p < data.size(); ++p) {
      std::size_t l = 2 * p + 1, r = 2 * p + 2;
      if (l < data.size() && (data[p] <=> data[l]) > 0) return false;
      if (r < data.size() && (data[p] <=> data[r]) > 0) return false;
    }
    return true;
  }

 private:
  std::vector<T> data;
};
