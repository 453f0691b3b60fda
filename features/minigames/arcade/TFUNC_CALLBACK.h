#pragma once

#include <functional>
#include <utility>

class CMainCore;
class CSPR_OBJECT_BASE;

// A sprite object's callback: called with the owner (the main core), the
// object and the very slot it was called through, which it may replace or
// clear. The call runs on a copy, so replacing the slot is safe.
struct TFUNC_CALLBACK {
  using Fn = std::function<void(CMainCore* pCM, CSPR_OBJECT_BASE* pSpr, TFUNC_CALLBACK& NowFunc)>;

  TFUNC_CALLBACK() = default;
  TFUNC_CALLBACK(std::nullptr_t) {}
  template <typename F>
  TFUNC_CALLBACK(F f) : fn(std::move(f)) {}

  explicit operator bool() const { return static_cast<bool>(fn); }
  void Clear() { fn = nullptr; }
  // Calls through this slot.
  void Call(CMainCore* pCM, CSPR_OBJECT_BASE* pSpr) {
    Fn copy = fn;
    copy(pCM, pSpr, *this);
  }

  Fn fn;
};
