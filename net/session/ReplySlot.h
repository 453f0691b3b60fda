#pragma once

#include <functional>
#include <utility>

// The one callback that waits for the answer to a request: set when the request goes out, taken out when the answer
// comes (so the callback may send the next request and wait again), dropped by Clear. A request sent while one still
// waits takes the slot; the earlier callback is never called.
template <typename... Args>
class ReplySlot {
 public:
  using Callback = std::function<void(Args...)>;

  void Wait(Callback callback) { callback_ = std::move(callback); }
  bool IsWaiting() const { return static_cast<bool>(callback_); }
  void Clear() { callback_ = nullptr; }
  // The waiting callback, taken out for another path to answer.
  Callback Take() { return std::exchange(callback_, nullptr); }

  // Hands the answer to the waiting callback; false when none waited.
  template <typename... A>
  bool Answer(A&&... args) {
    if (!callback_) return false;
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    callback(std::forward<A>(args)...);
    return true;
  }

 private:
  Callback callback_;
};
