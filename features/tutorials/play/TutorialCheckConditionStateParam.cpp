/*
 * Clears the timers of a condition check and runs down its open delay; a zero or negative delay
 * never waits.
 */
#include "features/tutorials/play/TutorialCheckConditionStateParam.h"

void TutorialCheckConditionStateParam::Reset() {
  _openDelay = 0.0f;
  _checkDuration = 0.0f;
  _findTargetTermTick = 0.0f;
  _targetKeyTypeMaxTick = 0.0f;
}

bool TutorialCheckConditionStateParam::WaitOpenDelay(float deltaTime) {
  if (_openDelay > 0.0f) {
    _openDelay -= deltaTime;
    if (_openDelay > 0.0f) return true;
  }
  _openDelay = 0.0f;
  return false;
}
