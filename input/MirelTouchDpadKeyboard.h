#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "input/MirelTouchDpadContext.h"

// The keyboard and pad stick: a unit direction (or none) while the
// movement action is pressed.
class MirelTouchDpadKeyboard {
 public:
  std::function<void()> OnKeyboardUpEvent;

  // Every frame while the movement action is pressed, once with (0, 0)
  // when it is released.
  void UpdateKeyBoardDown(engine::Vector2 movement);
  void UpdateKeyBoardUp();
  void ManualLateUpdate() { UpdateKeyBoardUp(); }

  MirelTouchDpadContext& Context() { return _context; }
  const MirelTouchDpadContext& Context() const { return _context; }

 private:
  float _keyBoardVelocity = 0.0f;
  bool _isBegin = false;
  bool _isDown = false;
  MirelTouchDpadContext _context;
};
