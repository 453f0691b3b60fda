#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "util/IClassPoolingItem.h"

// A pool that knows which objects it has handed out. Pop makes one new T
// when nothing is idle; Push takes back (and resets) only an object that
// this pool handed out and that was not returned since, so a second push,
// a foreign object or none are ignored. T has a parameterless constructor
// and implements IClassPoolingItem<T>.
template <typename T>
class ClassPool {
 public:
  ClassPool() : alive_(std::make_shared<bool>(true)) {}
  ~ClassPool() { *alive_ = false; }
  ClassPool(const ClassPool&) = delete;
  ClassPool& operator=(const ClassPool&) = delete;

  std::shared_ptr<T> Pop() {
    std::shared_ptr<T> obj;
    if (_pool.empty()) {
      obj = std::make_shared<T>();
    } else {
      obj = std::move(_pool.back());
      _pool.pop_back();
    }
    _activeObjects.push_back(obj);
    obj->SetPool(*this);
    return obj;
  }

  void Push(const T* obj) {
    if (!obj) return;
    auto it = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                           [obj](const std::shared_ptr<T>& a) { return a.get() == obj; });
    if (it == _activeObjects.end()) return;
    std::shared_ptr<T> item = std::move(*it);
    _activeObjects.erase(it);
    item->Reset();
    _pool.push_back(std::move(item));
  }
  void Push(const std::shared_ptr<T>& obj) { Push(obj.get()); }

  // Takes back and resets every handed-out object, in the order handed out.
  void AllPush() {
    std::vector<std::shared_ptr<T>> active = std::move(_activeObjects);
    _activeObjects.clear();
    for (auto& item : active) {
      item->Reset();
      _pool.push_back(std::move(item));
    }
  }

  // Forgets every object, idle and handed out; nothing is reset.
  void Clear() {
    _pool.clear();
    _activeObjects.clear();
  }

  int Count() const { return static_cast<int>(_pool.size()); }
  int ActiveCount() const { return static_cast<int>(_activeObjects.size()); }

  // Lets items tell whether their pool still exists.
  std::weak_ptr<bool> AliveToken() const { return alive_; }

 private:
  std::vector<std::shared_ptr<T>> _pool;
  std::vector<std::shared_ptr<T>> _activeObjects;
  std::shared_ptr<bool> alive_;
};
