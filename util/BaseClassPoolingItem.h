#pragma once

#include <memory>

#include "util/ClassPool.h"
#include "util/IClassPoolingItem.h"

// Base of ClassPool items that return themselves: Push() hands the item back
// to the pool that last popped it (nothing when it was never popped or that
// pool is gone). The pool stays known after a push, so a second Push()
// reaches the pool and is ignored there.
template <typename T>
class BaseClassPoolingItem : public IClassPoolingItem<T> {
 public:
  void Reset() override { OnReset(); }
  void SetPool(ClassPool<T>& pool) override {
    _pool = &pool;
    _poolAlive = pool.AliveToken();
  }

  void Push() {
    auto alive = _poolAlive.lock();
    if (!_pool || !alive || !*alive) return;
    _pool->Push(static_cast<const T*>(this));
  }

 protected:
  virtual void OnReset() = 0;

 private:
  ClassPool<T>* _pool = nullptr;
  std::weak_ptr<bool> _poolAlive;
};
