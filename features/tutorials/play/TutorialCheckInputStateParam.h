#pragma once

#include <string>

#include "features/tutorials/play/TutorialState.h"

namespace Data::Tutorial {
class DataAction;
}

// What a step's input check still awaits, and its countdown.
class TutorialCheckInputStateParam {
 public:
  // Sets (true) or clears (false) the bits.
  void SetConditionFlag(bool value, TutorialCheckInputConditionFlag conditionFlag);
  bool IsCanNextState() const { return _conditionFlag == 0; }
  bool Has(TutorialCheckInputConditionFlag flag) const { return (_conditionFlag & static_cast<int>(flag)) != 0; }
  void Reset();
  // The wait jumps to the action's timeout; an action without a fail rule
  // turns into a stop (type 3) for as long as the catalogue keeps it.
  void SetForceFail(Data::Tutorial::DataAction& curData);

  float WaitInputTimeOutDelta = 0.0f;
  float WaitInputElapsedTime = 0.0f;
  float CheckCanvasTick = 0.0f;
  std::string WaitInputDescStrText;

 private:
  int _conditionFlag = 0;
};
