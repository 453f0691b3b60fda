#pragma once

// The timers of a step's condition check, in seconds.
class TutorialCheckConditionStateParam {
 public:
  // Time left before the condition check begins.
  float _openDelay = 0.0f;
  // Time left in which the target must be found.
  float _checkDuration = 0.0f;
  // Time to the next target probe.
  float _findTargetTermTick = 0.0f;
  // Time spent waiting for a fixed actor.
  float _targetKeyTypeMaxTick = 0.0f;

  void Reset();
  // The open delay counts down by the frame time; true while it has not
  // run out. Then it stays at 0.
  bool WaitOpenDelay(float deltaTime);
};
