/*
 * Turns the signs of the movement input into a unit direction; a press begins in
 * UpdateKeyBoardDown, but its release takes effect only in UpdateKeyBoardUp, once a (0, 0) call
 * has cleared _isDown.
 */
#include "input/MirelTouchDpadKeyboard.h"

#include <algorithm>

#include "engine/core/Time.h"

void MirelTouchDpadKeyboard::UpdateKeyBoardDown(engine::Vector2 movement) {
  engine::Vector2& dir = _context.MoveDir;
  dir = engine::Vector2::Zero();
  _isDown = false;
  if (movement.x != 0.0f || movement.y != 0.0f) {
    _keyBoardVelocity = std::min(_keyBoardVelocity + 20.0f * static_cast<float>(engine::Time::deltaTime()), 1.0f);
    _isDown = true;
  }
  if (movement.x < 0.0f) dir.x = -_keyBoardVelocity;
  if (movement.x > 0.0f) dir.x = _keyBoardVelocity;
  if (movement.y > 0.0f) dir.y = _keyBoardVelocity;
  if (movement.y < 0.0f) dir.y = -_keyBoardVelocity;
  const float length = dir.Magnitude();
  // Normalising makes a diagonal about (0.71, 0.71), so it walks no faster than a straight push,
  // and cancels the velocity ramp's effect on length.
  dir = length > 0.00001f ? engine::Vector2(dir.x / length, dir.y / length) : engine::Vector2::Zero();
  if (!_isBegin && _isDown) {
    _isBegin = true;
    _context.IsBeginTouchFlag = _context.IsBeginTouch = _context.IsMovedTouch = true;
  }
}

void MirelTouchDpadKeyboard::UpdateKeyBoardUp() {
  if (_isDown || !_isBegin) return;
  if (OnKeyboardUpEvent) OnKeyboardUpEvent();
  _isBegin = false;
  _context.Clear();
  _keyBoardVelocity = 0.0f;
}
