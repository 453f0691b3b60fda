#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A pool whose objects are made asynchronously. Pop hands an idle object to
// its callback at once, or queues the callback until a creation completes;
// a batch of `count` creations starts when a Pop finds nothing idle and
// nothing pending. Clear releases every object the pool ever received and
// ends the pool for good: creations completing later are released at once.
// T is a handle type whose "none" is T{}. Completion callbacks are expected
// on the thread that uses the pool; one that arrives after the pool is gone
// releases its object.
template <typename T>
class MirelAsyncObjectPool {
 public:
  using CreateFunc = std::function<void(std::function<void(T)>)>;
  using ReleaseFunc = std::function<void(T)>;

  MirelAsyncObjectPool(int count, CreateFunc create_fn, ReleaseFunc release_fn)
      : state_(std::make_shared<State>()) {
    state_->_count = count;
    state_->_create_fn = std::move(create_fn);
    state_->_release_fn = std::move(release_fn);
    StartBatch(state_->_count);
  }
  ~MirelAsyncObjectPool() { state_->alive = false; }

  MirelAsyncObjectPool(const MirelAsyncObjectPool&) = delete;
  MirelAsyncObjectPool& operator=(const MirelAsyncObjectPool&) = delete;

  void Pop(std::function<void(T)> returnFunc) {
    State& s = *state_;
    if (s._remain_allocating_count <= 0 && s._objects.empty()) StartBatch(s._count);
    if (s._objects.empty()) {
      s._lstReturnFunc.push_back(std::move(returnFunc));
      return;
    }
    T obj = std::move(s._objects.back());
    s._objects.pop_back();
    if (returnFunc) returnFunc(std::move(obj));
  }

  // Back on the idle stack; waiting callbacks are not served from here.
  void Push(T obj) { state_->_objects.push_back(std::move(obj)); }

  void Clear() {
    State& s = *state_;
    s._isReleased = true;
    std::vector<T> made = std::move(s._releaseObjects);
    s._releaseObjects.clear();
    s._objects.clear();
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
      if (s._release_fn) s._release_fn(*it);
    }
  }

  int Count() const { return static_cast<int>(state_->_objects.size()); }
  int RemainAllocatingCount() const { return state_->_remain_allocating_count; }

 private:
  struct State {
    int _count = 0;
    int _remain_allocating_count = 0;
    bool _isReleased = false;
    bool alive = true;
    CreateFunc _create_fn;
    ReleaseFunc _release_fn;
    std::deque<std::function<void(T)>> _lstReturnFunc;
    std::vector<T> _objects;
    std::vector<T> _releaseObjects;

    void Complete(T r) {
      --_remain_allocating_count;
      if (_isReleased || !alive) {
        if (_release_fn) _release_fn(std::move(r));
        return;
      }
      _releaseObjects.push_back(r);
      if (!_lstReturnFunc.empty()) {
        auto callback = std::move(_lstReturnFunc.front());
        _lstReturnFunc.pop_front();
        if (callback) callback(std::move(r));
      } else {
        _objects.push_back(std::move(r));
      }
    }
  };

  // The pending count covers the whole batch up front; when the create
  // function fails, the creations that never started are taken off again so
  // that later Pops can start new batches, and the failure passes on.
  void StartBatch(int n) {
    if (n <= 0 || !state_->_create_fn) return;
    state_->_remain_allocating_count += n;
    std::weak_ptr<State> weak = state_;
    ReleaseFunc orphanRelease = state_->_release_fn;
    for (int i = 0; i < n; ++i) {
      try {
        state_->_create_fn([weak, orphanRelease](T r) {
          if (auto s = weak.lock()) {
            s->Complete(std::move(r));
          } else if (orphanRelease) {
            orphanRelease(std::move(r));
          }
        });
      } catch (...) {
        state_->_remain_allocating_count -= n - i;
        throw;
      }
    }
  }

  std::shared_ptr<State> state_;
};
