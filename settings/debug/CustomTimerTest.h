#pragma once

#include "engine/core/Behaviour.h"

// Times an empty block over 1000 tests when Space is pressed; the timer
// logs its result when the block ends.
class CustomTimerTest : public engine::Behaviour {
 public:
  static constexpr const char* kTimerName = "Controlled Test";
  static constexpr int kTests = 1000;

  void TestFunction() {}

 protected:
  void Update() override;
};
