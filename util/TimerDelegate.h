#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast callback list with delegate rules: Combine appends, Remove
// takes out the latest identical handle, Invoke runs a snapshot in order.
// Identity is the handle: keep the handle from MakeHandle (or the one passed
// to Combine) to remove a callback later.
template <typename... Args>
class TimerDelegate {
 public:
  using Function = std::function<void(Args...)>;
  using Handle = std::shared_ptr<const Function>;

  static Handle MakeHandle(Function fn) { return fn ? std::make_shared<const Function>(std::move(fn)) : nullptr; }

  TimerDelegate() = default;
  TimerDelegate(std::nullptr_t) {}
  TimerDelegate(Handle h) { Combine(std::move(h)); }
  TimerDelegate(Function fn) { Combine(MakeHandle(std::move(fn))); }

  void Combine(Handle h) {
    if (h) handles_.push_back(std::move(h));
  }
  void Remove(const Handle& h) {
    for (auto i = handles_.size(); i-- > 0;) {
      if (handles_[i] == h) {
        handles_.erase(handles_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void Clear() { handles_.clear(); }
  bool IsSet() const { return !handles_.empty(); }
  explicit operator bool() const { return IsSet(); }
  std::size_t Count() const { return handles_.size(); }

  // The handles in call order (a copy: changes while calling take effect
  // next time).
  std::vector<Handle> Snapshot() const { return handles_; }

  void Invoke(Args... args) const {
    auto snapshot = handles_;
    for (const auto& h : snapshot) (*h)(args...);
  }

 private:
  std::vector<Handle> handles_;
};
