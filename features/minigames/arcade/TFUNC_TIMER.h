#pragma once

#include <functional>
#include <utility>

// A timer callback: a target object and a method, called with the data given
// when the timer was armed. Two callbacks are equal when they name the same
// method on the same target, however often they were made.
class TFUNC_TIMER {
 public:
  TFUNC_TIMER() = default;
  TFUNC_TIMER(std::nullptr_t) {}

  // Binds method M of target.
  template <auto M, typename T>
  static TFUNC_TIMER Bind(T* target) {
    TFUNC_TIMER t;
    t.target_ = target;
    t.method_ = &kMethodKey<M>;
    t.fn_ = [target](void* pData) { (target->*M)(pData); };
    return t;
  }
  // A free function with a key of the caller's choice (tests, game code).
  static TFUNC_TIMER Make(const void* target, const void* methodKey, std::function<void(void*)> fn) {
    TFUNC_TIMER t;
    t.target_ = target;
    t.method_ = methodKey;
    t.fn_ = std::move(fn);
    return t;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(void* pData) const {
    auto copy = fn_;
    copy(pData);
  }
  friend bool operator==(const TFUNC_TIMER& a, const TFUNC_TIMER& b) {
    return a.fn_ && b.fn_ && a.target_ == b.target_ && a.method_ == b.method_;
  }

 private:
  template <auto M>
  static constexpr char kMethodKey = 0;

  const void* target_ = nullptr;
  const void* method_ = nullptr;
  std::function<void(void*)> fn_;
};
