#pragma once

#include <map>
#include <vector>

#include "input/MirelTouch.h"

namespace Mirel {

// The dispatcher's copy of this frame's touches with their began-over-UI
// marks. The marks are kept per finger, from the frame a finger begins
// until it is gone, so a finger keeps its own mark when another lifts.
class PlayTouchControlData {
 public:
  // Yaw and pitch factors of one-finger camera rotation (the yaw one also
  // of arrow-key rotation).
  static constexpr float _rotateYawSpeed = 700.0f;
  static constexpr float _rotatePitchSpeed = 300.0f;

  // More than two touches empty the frame. `overGui` answers for a point
  // that begins.
  template <class OverGui>
  void SetTouches(std::vector<MirelTouch>& touches, OverGui&& overGui) {
    if (touches.size() > 2) {
      ClearTouches();
      return;
    }
    std::map<int, bool> marks;
    for (MirelTouch& touch : touches) {
      bool mark = touch.phase == engine::TouchPhase::Began ? overGui(touch.position) : Mark(touch.fingerId);
      touch.isUITouched = mark;
      marks[touch.fingerId] = mark;
    }
    _isUIToucheds = std::move(marks);
    _touches = touches;
  }
  // A copy of the first touch with that finger; false and the all-zero
  // touch when there is none.
  bool FindByFingerId(int fingerId, MirelTouch& touche) const;
  void ClearTouches();
  const std::vector<MirelTouch>& Touches() const { return _touches; }

 private:
  bool Mark(int fingerId) const;

  std::vector<MirelTouch> _touches;
  std::map<int, bool> _isUIToucheds;
};

}  // namespace Mirel
