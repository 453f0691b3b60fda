/*
 * Stores items first in, first out in a buffer that does not grow. Items enter at the tail and
 * leave at the head, and both indices wrap at the capacity. The separate count tells a full queue
 * from an empty one, as head and tail are equal in both cases.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

// A ring buffer of fixed capacity. A full queue drops what is added, with a
// warning.
template <typename T>
class FixedSizeQueue {
 public:
  // A capacity below 1 becomes 1, which also keeps the modulo from dividing by zero.
  explicit FixedSizeQueue(int maxSize) : _buffer(maxSize > 0 ? maxSize : 1), _maxSize(maxSize > 0 ? maxSize : 1) {}

  bool IsFull() const { return _count == _maxSize; }
  bool IsEmpty() const { return _count == 0; }
  int Count() const { return _count; }

  void Enqueue(const T& item) {
    if (IsFull()) {
      engine::Log::Warning("arcade", "Queue Overflow {0}", _maxSize);
      return;
    }
    _buffer[_tail] = item;
    // With capacity 3, a tail of 2 wraps to 0.
    _tail = (_tail + 1) % _maxSize;
    ++_count;
  }
  T Dequeue() {
    if (IsEmpty()) throw std::logic_error("Queue is empty.");
    T item = _buffer[_head];
    _head = (_head + 1) % _maxSize;
    --_count;
    return item;
  }
  bool TryDequeue(T& item) {
    if (IsEmpty()) {
      // The caller's item is reset, so it does not keep an old value after a failed call.
      item = T{};
      return false;
    }
    item = Dequeue();
    return true;
  }
  void Clear() {
    _head = 0;
    _tail = 0;
    _count = 0;
  }

 private:
  std::vector<T> _buffer;
  int _head = 0;
  int _tail = 0;
  int _count = 0;
  int _maxSize;
};
