#pragma once

// The states of a tutorial play item; an item plays while it is not NONE.
enum class TutorialState : int {
  NONE = 0,
  PAUSE = 1,
  SET_STEP = 2,
  CHECK_CONDITION_STEP = 3,
  EXCUTE_STEP = 4,
  CHECK_INPUT = 5,
  STOP = 6,
};

// The input conditions a step still awaits (bits).
enum class TutorialCheckInputConditionFlag : int { ON_END = 4, CLICK = 8, DRAG = 16, ALL = 28 };
