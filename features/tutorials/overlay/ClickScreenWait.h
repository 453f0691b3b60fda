#pragma once

#include <functional>

// Shortcut.Tutorial.ClickScreenWait: waits for a tap anywhere on the
// screen. It ends at the first frame, starting with the one in which it
// starts, in which the primary pointer (the first touch on phones) is
// released. One wait at a time; a new one replaces the old.
class ClickScreenWait {
 public:
  void Start(std::function<void()> onEnd);
  // Each frame: ends the wait when the pointer was released.
  void ManualUpdate();
  bool IsWaiting() const { return static_cast<bool>(onEnd_); }
  void Cancel() { onEnd_ = nullptr; }

 private:
  static bool PrimaryReleased();

  std::function<void()> onEnd_;
};
