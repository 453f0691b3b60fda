#pragma once

#include <functional>

#include "util/Default.h"

// The dialog's auto-advance: once the next button shows (armed), the next
// press is made by itself after the advance time of system value 121
// (milliseconds), while auto-advance is switched on. A switched-off timer
// keeps its count and goes on when switched on again. Ticked once per
// frame with the frame time. Main thread only.
class MirelDialogAutoNext : public Default<MirelDialogAutoNext> {
 public:
  void DoCheckStart(bool checkStart, std::function<void()> onNextEvent);
  void ManualUpdate(float delta);
  void Clear();
  // The advance time in seconds, read once.
  float CheckMaxTick();

  bool IsActive = true;
  bool IsArmed() const { return _isCheckStart; }

 private:
  float _checkMaxTick = -1.0f;
  float _checkTick = 0.0f;
  bool _isCheckStart = false;
  std::function<void()> _onNextEvent;
};
