#pragma once

#include <functional>
#include <utility>

#include "features/minigames/arcade/BitKeyFlag.h"

class CMainCore;

// A game's key function: called with the main core, a code (always 0 from
// the engine), the key (None when no key is down), and references to the
// main core's current key function and its repeat interval in seconds,
// through which it may install another function or change the interval.
struct TFUNC_KEY {
  using Fn = std::function<void(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick)>;

  TFUNC_KEY() = default;
  TFUNC_KEY(std::nullptr_t) {}
  template <typename F>
  TFUNC_KEY(F f) : fn(std::move(f)) {}

  explicit operator bool() const { return static_cast<bool>(fn); }
  void Call(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick) const {
    Fn copy = fn;
    copy(pMain, eCode, wKey, curKeyFunc, curKeyTick);
  }

  Fn fn;
};
