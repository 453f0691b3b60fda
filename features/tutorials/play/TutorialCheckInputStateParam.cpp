/*
 * Keeps what an input check still awaits as bits, which must be empty before the step may end,
 * with the wait's countdown beside them.
 */
#include "features/tutorials/play/TutorialCheckInputStateParam.h"

#include "features/tutorials/data/DataAction.h"

void TutorialCheckInputStateParam::SetConditionFlag(bool value, TutorialCheckInputConditionFlag conditionFlag) {
  const int bits = static_cast<int>(conditionFlag);
  _conditionFlag = value ? (_conditionFlag | bits) : (_conditionFlag & ~bits);
}

void TutorialCheckInputStateParam::Reset() {
  _conditionFlag = 0;
  WaitInputTimeOutDelta = 0.0f;
  WaitInputElapsedTime = 0.0f;
  CheckCanvasTick = 0.0f;
  WaitInputDescStrText.clear();
}

void TutorialCheckInputStateParam::SetForceFail(Data::Tutorial::DataAction& curData) {
  WaitInputTimeOutDelta = curData.FailInputTimeout;
  // An action that already has a rule keeps its type and mark; just its wait is used up.
  if (curData.FailInputType != 0) return;
  curData.FailInputType = 3;
  curData.FailInputTypeForced = true;
}
