/*
 * Turns a held time into count steps, remembering the last step number so that further frames
 * within that step yield 0.
 */
#include "util/HoldStep.h"

int HoldStep::Next(float elapsedTime) {
  const int step = static_cast<int>(elapsedTime / kStepSeconds);
  // Compares for equality, so a new hold's smaller step number counts as new too.
  if (step == lastStep_) return 0;
  lastStep_ = step;
  return AmountAt(elapsedTime);
}

int HoldStep::AmountAt(float elapsedTime) {
  if (elapsedTime <= 3.0f) return 1;
  if (elapsedTime <= 6.0f) return 10;
  if (elapsedTime <= 9.0f) return 100;
  return 1000;
}
