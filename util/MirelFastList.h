#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "util/ArrayPool.h"

// A list over a buffer borrowed from the shared array pool, for lists that
// are filled and emptied every frame without allocating. Clear, RemoveAt and
// RemoveAll leave the slots beyond Count as they were; a buffer goes back to
// the pool uncleared. Views and iterators are valid while the list neither
// grows nor is disposed.
template <typename T>
class MirelFastList {
 public:
  // Borrows a buffer of at least `capacity` elements.
  explicit MirelFastList(int capacity) : _buffer(ArrayPool<T>::Shared().Rent(static_cast<std::size_t>(std::max(capacity, 1)))), _held(true) {}
  ~MirelFastList() { Dispose(); }
  MirelFastList(const MirelFastList&) = delete;
  MirelFastList& operator=(const MirelFastList&) = delete;

  int Count() const { return _count; }
  bool IsEmpty() const { return _count == 0; }
  int Capacity() const { return _held ? static_cast<int>(_buffer.size()) : 0; }
  // The whole buffer, the tail beyond Count included; none without a buffer.
  std::vector<T>* GetRawArray() { return _held ? &_buffer : nullptr; }

  T& operator[](int index) {
    Check(index);
    return _buffer[static_cast<std::size_t>(index)];
  }
  const T& operator[](int index) const {
    Check(index);
    return _buffer[static_cast<std::size_t>(index)];
  }

  void Add(const T& item) {
    if (!_held) {
      _buffer = ArrayPool<T>::Shared().Rent(128);
      _held = true;
    }
    if (static_cast<std::size_t>(_count) == _buffer.size()) Grow();
    _buffer[static_cast<std::size_t>(_count++)] = item;
  }

  void RemoveAt(int index) {
    Check(index);
    auto first = _buffer.begin() + index;
    std::move(first + 1, _buffer.begin() + _count, first);
    --_count;
  }

  void Clear() { _count = 0; }

  // Sorts the first Count elements by a three-way comparison (negative, 0,
  // positive); equal elements may change places.
  void Sort(const std::function<int(const T&, const T&)>& comparison) {
    if (_count < 2 || !comparison) return;
    // stable_sort stays in bounds even with an inconsistent comparison.
    std::stable_sort(_buffer.begin(), _buffer.begin() + _count,
                     [&comparison](const T& a, const T& b) { return comparison(a, b) < 0; });
  }
  // The same with a comparer object offering int Compare(a, b).
  template <typename Comparer>
    requires requires(const Comparer& c, const T& a) { { c.Compare(a, a) } -> std::convertible_to<int>; }
  void Sort(const Comparer& comparer) {
    Sort(std::function<int(const T&, const T&)>([&comparer](const T& a, const T& b) { return comparer.Compare(a, b); }));
  }

  std::span<T> AsSpan() { return std::span<T>(_buffer.data(), static_cast<std::size_t>(_count)); }
  std::span<const T> AsSpan() const { return std::span<const T>(_buffer.data(), static_cast<std::size_t>(_count)); }
  T* begin() { return _buffer.data(); }
  T* end() { return _buffer.data() + _count; }
  const T* begin() const { return _buffer.data(); }
  const T* end() const { return _buffer.data() + _count; }

  // Walks the first Count elements: MoveNext, then Current.
  class Enumerator {
   public:
    explicit Enumerator(MirelFastList& list) : _span(list.AsSpan()) {}
    bool MoveNext() { return ++_index < static_cast<int>(_span.size()); }
    T& Current() const { return _span[static_cast<std::size_t>(_index)]; }

   private:
    std::span<T> _span;
    int _index = -1;
  };
  Enumerator GetEnumerator() { return Enumerator(*this); }

  // Copies into `cache`, resized to exactly Count only when its length differs.
  std::vector<T>& ToArrayNoAlloc(std::vector<T>& cache) const {
    if (cache.size() != static_cast<std::size_t>(_count)) cache.resize(static_cast<std::size_t>(_count));
    std::copy_n(_buffer.begin(), _count, cache.begin());
    return cache;
  }

  int FindIndex(const std::function<bool(const T&)>& match) const {
    Require(match);
    for (int i = 0; i < _count; ++i)
      if (match(_buffer[static_cast<std::size_t>(i)])) return i;
    return -1;
  }
  bool Exists(const std::function<bool(const T&)>& match) const { return FindIndex(match) >= 0; }

  // Keeps the order of the others; returns how many went.
  int RemoveAll(const std::function<bool(const T&)>& match) {
    Require(match);
    int i = 0;
    for (int j = 0; j < _count; ++j) {
      if (!match(_buffer[static_cast<std::size_t>(j)])) {
        if (i != j) _buffer[static_cast<std::size_t>(i)] = std::move(_buffer[static_cast<std::size_t>(j)]);
        ++i;
      }
    }
    int removed = _count - i;
    _count = i;
    return removed;
  }

  void Dispose() {
    if (!_held) return;
    ArrayPool<T>::Shared().Return(std::move(_buffer));
    _buffer = std::vector<T>();
    _held = false;
    _count = 0;
  }

 private:
  void Check(int index) const {
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(_count))
      throw std::out_of_range("MirelFastList index " + std::to_string(index));
  }
  static void Require(const std::function<bool(const T&)>& match) {
    if (!match) throw std::invalid_argument("match");
  }
  void Grow() {
    std::vector<T> bigger = ArrayPool<T>::Shared().Rent(_buffer.size() * 2);
    std::copy_n(_buffer.begin(), _count, bigger.begin());
    ArrayPool<T>::Shared().Return(std::move(_buffer));
    _buffer = std::move(bigger);
  }

  std::vector<T> _buffer;
  int _count = 0;
  bool _held = false;
};
