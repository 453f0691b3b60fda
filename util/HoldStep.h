#pragma once

// The one rule of a count stepped by holding its plus or minus button down:
// the held time is cut into 0.2 s steps, and each new step moves the count
// by 1 while held up to 3 s, by 10 up to 6 s, by 100 up to 9 s and by 1000
// beyond. The last step handled is kept across holds.
class HoldStep {
 public:
  static constexpr float kStepSeconds = 0.2f;

  // The amount of a new step at `elapsedTime`; 0 when this step was
  // already handled.
  int Next(float elapsedTime);
  static int AmountAt(float elapsedTime);

 private:
  int lastStep_ = 0;
};
