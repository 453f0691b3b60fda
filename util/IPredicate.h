#pragma once

// A reusable search predicate: callers keep one object, set its search key
// and pass it to ListExtensions::FindPred, so a search creates no callable.
template <typename T>
class IPredicate {
 public:
  virtual ~IPredicate() = default;
  virtual bool Invoke(const T& obj) const = 0;
};
