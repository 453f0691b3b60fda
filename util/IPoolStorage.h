#pragma once

namespace Core::ObjectPool {

class PoolObject;

// What a pooled item's PoolObject calls to go back to the storage that
// made it.
class IPoolStorage {
 public:
  virtual ~IPoolStorage() = default;
  virtual void Push(PoolObject* pool_object) = 0;
};

}  // namespace Core::ObjectPool
