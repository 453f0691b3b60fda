#pragma once

#include <deque>

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

// One touch of a frame as the play input sees it: the platform's touch with
// its positions as 3-vectors (z always 0), the over-UI mark the dispatcher
// writes and an extra gesture mark. A value record; the touch input takes
// its records from one pool shared by the program. Main thread only.
struct MirelTouch {
  enum class eEXT_TYPE : int { eNone = 0, eScroll = 1, eDoubleClick = 2, eRightClick = 3 };

  engine::TouchPhase phase = engine::TouchPhase::Began;
  int fingerId = 0;
  int tapCount = 0;
  float deltaTime = 0.0f;
  engine::Vector3 deltaPos;
  engine::Vector3 position;
  bool isUITouched = false;
  eEXT_TYPE eExtType = eEXT_TYPE::eNone;

  // The records Alloc adds at a time.
  static constexpr int kAllocCount = 15;

  // The record pool, oldest first.
  static std::deque<MirelTouch>& GameTouches();
  // Appends kAllocCount blank records to the pool.
  static void Alloc();
  // Takes the oldest record, refilling an empty pool first; never fails.
  static MirelTouch Pop();
  // Gives a record back to the pool with its over-UI mark cleared, so a
  // later touch never starts out over UI.
  static void Push(const MirelTouch& gameTouch);
  // Empty the pool.
  static void Cleanup();
  static void ClearVariables();

  // The all-zero touch that stands for "no touch" (a forced end).
  bool IsZero() const {
    return phase == engine::TouchPhase::Began && fingerId == 0 && tapCount == 0 && deltaTime == 0.0f &&
           deltaPos.SqrMagnitude() == 0.0f && position.SqrMagnitude() == 0.0f && !isUITouched &&
           eExtType == eEXT_TYPE::eNone;
  }
};
