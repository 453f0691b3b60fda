#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Core {

// The read-only face of a CustomArray that an owner hands out while it
// keeps the array itself. Sort belongs here: a holder of the view may
// reorder the items.
template <typename T>
class IReadOnlyCustomArray {
 public:
  virtual ~IReadOnlyCustomArray() = default;
  virtual int Count() const = 0;
  virtual T Last() const = 0;
  virtual std::shared_ptr<std::vector<T>> Array() const = 0;
  virtual T Item(int index) const = 0;
  virtual std::shared_ptr<const std::vector<T>> Enumerable() const = 0;
  virtual T Find(const std::function<bool(const T&)>& comparison) const = 0;
  virtual bool Exists(const std::function<bool(const T&)>& comparison) const = 0;
  virtual void Sort(std::function<int(const T&, const T&)> on_comparer) = 0;
};

}  // namespace Core
