#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "util/IReadOnlyCustomArray.h"

namespace Core {

// A growable array whose storage grows to exactly the needed length and
// never keeps spare slots, so after appends only the storage (Array,
// Enumerable) is exactly the item list. The storage is shared by reference:
// writes through Array() are seen by the array until its length changes,
// which allocates a new storage (an earlier one keeps its old contents).
// Indexed reads go by the storage, not by Count, and give T{} past its end.
// Slots that fall out of Count keep their values; only Clear resets them.
template <typename T>
class CustomArray : public IReadOnlyCustomArray<T> {
 public:
  using Comparison = std::function<bool(const T&)>;
  using CompareFunc = std::function<int(const T&, const T&)>;

  // The ordering a Sort goes by: the last function given; without one every
  // two items compare equal.
  class Comparer {
   public:
    Comparer& SetOnCompare(CompareFunc on_compare) {
      _onCompare = std::move(on_compare);
      return *this;
    }
    int Compare(const T& x, const T& y) const { return _onCompare ? _onCompare(x, y) : 0; }

   private:
    CompareFunc _onCompare;
  };

  CustomArray() : _array(std::make_shared<std::vector<T>>()) {}
  // A copy gets storage of its own.
  CustomArray(const CustomArray& o)
      : _count(o._count), _array(std::make_shared<std::vector<T>>(*o._array)), _comparer(o._comparer) {}
  CustomArray& operator=(const CustomArray& o) {
    if (this != &o) {
      _count = o._count;
      _array = std::make_shared<std::vector<T>>(*o._array);
      _comparer = o._comparer;
    }
    return *this;
  }
  // A moved-from array is empty and usable.
  CustomArray(CustomArray&& o) : CustomArray() { Swap(o); }
  CustomArray& operator=(CustomArray&& o) {
    if (this != &o) {
      CustomArray taken(std::move(o));
      Swap(taken);
    }
    return *this;
  }
  explicit CustomArray(int repository) : CustomArray() { SetStorageSize(repository); }
  template <std::ranges::range R>
    requires(!std::is_integral_v<std::remove_cvref_t<R>>)
  explicit CustomArray(const R& collection) : CustomArray() {
    AddRange(collection);
  }

  int Count() const override { return _count; }
  int StorageSize() const { return static_cast<int>(_array->size()); }
  T Last() const override { return _count < 1 ? T{} : (*_array)[static_cast<std::size_t>(_count - 1)]; }
  std::shared_ptr<std::vector<T>> Array() const override { return _array; }
  std::shared_ptr<const std::vector<T>> Enumerable() const override { return _array; }

  // Slot `index` of the storage, also between Count and StorageSize - 1;
  // T{} past the storage. A negative index is an error.
  T Item(int index) const override {
    if (index < 0) throw std::out_of_range("CustomArray index " + std::to_string(index));
    if (_array->empty() || index >= StorageSize()) return T{};
    return (*_array)[static_cast<std::size_t>(index)];
  }
  T operator[](int index) const { return Item(index); }

  T Find(const Comparison& comparison) const override {
    int i = IndexOf(comparison);
    return i < 0 ? T{} : (*_array)[static_cast<std::size_t>(i)];
  }
  bool Exists(const Comparison& comparison) const override { return IndexOf(comparison) >= 0; }
  int IndexOf(const Comparison& comparison) const {
    if (!comparison) return -1;
    for (int i = 0; i < _count; ++i)
      if (comparison((*_array)[static_cast<std::size_t>(i)])) return i;
    return -1;
  }

  // Equality is asked of the item, the element as argument.
  bool Contains(const T& item) const {
    for (int i = 0; i < _count; ++i)
      if (item == (*_array)[static_cast<std::size_t>(i)]) return true;
    return false;
  }

  // Both start at M{} (0 for numbers), not at the first value: Min over
  // 3, 5, 7 is 0 and Max over -4, -2 is 0. The housing filter rows build
  // their synthetic entries from exactly these results.
  template <typename M>
  M Min(const std::function<M(const T&)>& comparison) const {
    M result{};
    for (int i = 0; i < _count; ++i) {
      M value = comparison ? comparison((*_array)[static_cast<std::size_t>(i)]) : M{};
      if (result > value) result = value;
    }
    return result;
  }
  template <typename M>
  M Max(const std::function<M(const T&)>& comparison) const {
    M result{};
    for (int i = 0; i < _count; ++i) {
      M value = comparison ? comparison((*_array)[static_cast<std::size_t>(i)]) : M{};
      if (result < value) result = value;
    }
    return result;
  }

  CustomArray& Add(T item) {
    SetCount(_count + 1);
    (*_array)[static_cast<std::size_t>(_count - 1)] = std::move(item);
    return *this;
  }

  // Exactly n slots: the ones that fit are kept, new ones are T{}.
  CustomArray& SetStorageSize(int storage_size) {
    if (storage_size < 0) throw std::out_of_range("CustomArray storage size " + std::to_string(storage_size));
    Resize(storage_size);
    if (_count > storage_size) _count = storage_size;
    return *this;
  }

  // Appends every item of the collection, reserving the exact final length
  // once (also for an empty collection, giving up reserved slots). A
  // failure is logged and not passed on; items added before it stay. A
  // single-pass source cannot be walked twice and is refused the same way.
  template <typename R>
  void AddRange(R&& collection) {
    try {
      if constexpr (std::ranges::forward_range<R>) {
        auto n = std::ranges::distance(collection);
        Resize(_count + static_cast<int>(n));
        for (auto&& item : collection) Add(item);
      } else {
        throw std::invalid_argument("AddRange: the source cannot be rewound");
      }
    } catch (const std::exception& e) {
      engine::Log::Error("CustomArray", "AddRange failed: {}", e.what());
    }
  }

  // Every slot of the storage back to T{}; the storage keeps its length.
  void Clear() {
    std::fill(_array->begin(), _array->end(), T{});
    _count = 0;
  }

  // Index Count appends; an index past it would write beyond the storage
  // that the growth by one makes, so it changes nothing.
  void Insert(int index, T item) {
    if (index > _count) return;
    if (InsertReady(index, 1)) (*_array)[static_cast<std::size_t>(index)] = std::move(item);
  }

  // The items are copied out of the collection before anything moves, so a
  // copy that fails leaves the array as it was.
  template <std::ranges::range R>
  void InsertRange(int index, const R& collection) {
    std::vector<T> items(std::ranges::begin(collection), std::ranges::end(collection));
    if (index > _count) return;
    if (!InsertReady(index, static_cast<int>(items.size()))) return;
    std::move(items.begin(), items.end(), _array->begin() + index);
  }

  // The last equal item goes (equality asked of the element).
  void Remove(const T& item) {
    if (_count < 1) return;
    int found = -1;
    for (int i = 0; i < _count; ++i)
      if ((*_array)[static_cast<std::size_t>(i)] == item) found = i;
    if (found >= 0) RemoveAt(found);
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= _count) return;
    auto first = _array->begin() + index;
    std::move(first + 1, _array->begin() + _count, first);
    SetCount(_count - 1);
  }

  // The predicate sees the items from last to first.
  void RemoveAll(const Comparison& match) {
    if (!match) return;
    for (int i = _count - 1; i >= 0; --i)
      if (match((*_array)[static_cast<std::size_t>(i)])) RemoveAt(i);
  }

  // Sorts the first Count items by the function (an empty one compares all
  // as equal); equal items may change places.
  // The comparer keeps the function until the next Sort.
  void Sort(std::function<int(const T&, const T&)> on_comparer) override {
    _comparer.SetOnCompare(std::move(on_comparer));
    auto less = [this](const T& a, const T& b) { return _comparer.Compare(a, b) < 0; };
    // stable_sort stays in bounds even with an inconsistent comparison.
    std::stable_sort(_array->begin(), _array->begin() + _count, less);
  }

 private:
  void Swap(CustomArray& o) {
    std::swap(_count, o._count);
    std::swap(_array, o._array);
    std::swap(_comparer, o._comparer);
  }

  void SetCount(int value) {
    if (value != _count && value > StorageSize()) Resize(value);
    _count = value;
  }

  void Resize(int n) {
    auto next = std::make_shared<std::vector<T>>(static_cast<std::size_t>(n));
    std::size_t keep = std::min(_array->size(), next->size());
    std::copy_n(_array->begin(), keep, next->begin());
    _array = std::move(next);
  }

  bool InsertReady(int index, int length) {
    if (index < 0 || length < 1) return false;
    SetCount(_count + length);
    for (int i = _count - 1; i >= index + length; --i)
      (*_array)[static_cast<std::size_t>(i)] = (*_array)[static_cast<std::size_t>(i - length)];
    return true;
  }

  int _count = 0;
  std::shared_ptr<std::vector<T>> _array;
  Comparer _comparer;
};

}  // namespace Core
