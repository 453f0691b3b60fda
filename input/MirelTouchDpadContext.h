#pragma once

#include "engine/math/Vector2.h"

// One stick's state: its direction (x right, y up the screen) and the
// press flags.
struct MirelTouchDpadContext {
  engine::Vector2 MoveDir;
  // Set when a press begins; taken by the next frame that plans a move.
  bool IsBeginTouchFlag = false;
  bool IsBeginTouch = false;
  // The stick is displaced: the direction is live.
  bool IsMovedTouch = false;

  void Clear() {
    IsBeginTouchFlag = IsBeginTouch = IsMovedTouch = false;
    MoveDir = engine::Vector2::Zero();
  }
  void OnBeginTouch() {
    IsBeginTouchFlag = IsBeginTouch = true;
    IsMovedTouch = false;
  }
  void OnEndTouch() { Clear(); }
};
