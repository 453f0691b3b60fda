#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Holds one value that arrives asynchronously. Actions given to Excute wait
// for the value; a value that arrives after the holder was cleared goes
// straight to the release function. T is a handle type whose "none" is its
// default value and that tests as false when none (pointer, shared_ptr,
// engine::Ref).
//
// The completion callback handed to the load function stays safe to call
// after the holder is gone: it then releases the value it brings.
template <typename T>
class MirelSafeAsyncClass {
 public:
  enum class LoadStateType { NOT_LOADED = 0, LOADING = 1, LOADED = 2 };
  using CreateFunc = std::function<void(std::function<void(T)>)>;
  using ReleaseFunc = std::function<void(T)>;

  MirelSafeAsyncClass() : state_(std::make_shared<State>()) {}
  MirelSafeAsyncClass(CreateFunc load_fn, ReleaseFunc release_fn) : MirelSafeAsyncClass() {
    Set(std::move(load_fn), std::move(release_fn));
  }
  ~MirelSafeAsyncClass() { state_->alive = false; }

  MirelSafeAsyncClass(const MirelSafeAsyncClass&) = delete;
  MirelSafeAsyncClass& operator=(const MirelSafeAsyncClass&) = delete;

  // Starts a load. The release function is stored once load_fn returns, so a
  // load that completes inside load_fn uses the previous release function
  // when the holder was cleared meanwhile.
  void Set(CreateFunc load_fn, ReleaseFunc release_fn) {
    state_->_isReleased = false;
    std::weak_ptr<State> weak = state_;
    auto release_on_orphan = release_fn;
    if (load_fn) {
      load_fn([weak, release_on_orphan](T result) {
        auto state = weak.lock();
        if (!state || !state->alive) {
          if (release_on_orphan) release_on_orphan(std::move(result));
          return;
        }
        state->Complete(std::move(result));
      });
    }
    state_->_release_fn = std::move(release_fn);
  }

  T Value() const { return state_->_value; }
  // Stores the value as a completed load does and runs the waiting actions.
  void SetValue(T value) { state_->Store(std::move(value)); }

  LoadStateType LoadState() const { return state_->_loadState; }

  void Excute(std::function<void()> action) {
    if (state_->_value) {
      if (action) action();
    } else {
      state_->_lstExcute.push_back(std::move(action));
    }
  }

  // Releases the value and drops the waiting actions without running them.
  void Clear() {
    State& s = *state_;
    s._isReleased = true;
    if (s._value && s._release_fn) s._release_fn(s._value);
    s._value = T{};
    s._lstExcute.clear();
    s._loadState = LoadStateType::NOT_LOADED;
  }

 private:
  struct State {
    ReleaseFunc _release_fn;
    bool _isReleased = true;
    std::vector<std::function<void()>> _lstExcute;
    T _value{};
    LoadStateType _loadState = LoadStateType::NOT_LOADED;
    bool alive = true;

    void Complete(T result) {
      if (_isReleased) {
        if (_release_fn) _release_fn(std::move(result));
        return;
      }
      Store(std::move(result));
    }

    // Runs the queue by index, re-reading its length, so that actions added
    // while it runs also run; then empties it. Runs also for a none value.
    void Store(T value) {
      _value = std::move(value);
      _loadState = _value ? LoadStateType::LOADED : LoadStateType::NOT_LOADED;
      for (std::size_t i = 0; i < _lstExcute.size(); ++i) {
        auto action = _lstExcute[i];
        if (action) action();
      }
      _lstExcute.clear();
    }
  };

  std::shared_ptr<State> state_;
};
