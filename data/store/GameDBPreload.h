#pragma once

#include <vector>

// The start-up preload of GameDB and its clearing, as two fixed-order tables
// of steps (generated from data/schema/preload.list).
class GameDBPreload {
 public:
  struct Step {
    const char* logName;  // "GameDB.OnReadAll." + this + "__OK" after the step
    void (*run)();
  };

  static std::vector<Step>& ReadAllSteps();
  static std::vector<Step>& ClearSteps();
};
