#pragma once

template <typename T>
class ClassPool;

// What ClassPool<T> asks of its items: Reset clears the item's data when it
// comes back; SetPool tells it the pool that handed it out.
template <typename T>
class IClassPoolingItem {
 public:
  virtual ~IClassPoolingItem() = default;
  virtual void Reset() = 0;
  virtual void SetPool(ClassPool<T>& pool) = 0;
};
