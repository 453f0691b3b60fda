#pragma once

#include <functional>
#include <vector>

#include "util/IPredicate.h"

// Searches and removals over lists.
class ListExtensions {
 public:
  // The first element (by index) the predicate accepts, or T{}.
  template <typename T>
  static T FindPred(const std::vector<T>& list, const IPredicate<T>& pred) {
    int i = FindPredIndex(list, pred);
    return i < 0 ? T{} : list[static_cast<std::size_t>(i)];
  }
  template <typename T>
  static int FindPredIndex(const std::vector<T>& list, const IPredicate<T>& pred) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)
      if (pred.Invoke(list[i])) return static_cast<int>(i);
    return -1;
  }

  // A new list of the elements `match` holds for, in order, which are then
  // removed from `list`; `match` sees every element twice (collect, remove).
  template <typename T>
  static std::vector<T> PopAll(std::vector<T>& list, const std::function<bool(const T&)>& match) {
    std::vector<T> popped;
    for (const T& e : list)
      if (match(e)) popped.push_back(e);
    std::vector<T> kept;
    for (T& e : list)
      if (!match(e)) kept.push_back(std::move(e));
    list = std::move(kept);
    return popped;
  }
};

// The same helpers under their second name.
using ListExtensionMethods = ListExtensions;
