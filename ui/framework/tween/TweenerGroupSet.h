#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

class TweenerGroup;
class TweenGroupController;

// One group of a set: sequence elements play in turn, each for its group's
// duration; parallel elements start with the set and are not waited for.
struct TweenerGroupElement {
  engine::Ref<TweenerGroup> groupObject_;
  bool isSequence_ = true;
};

// A named set of groups, played by a controller. The sequence is timed by
// each group's duration; groupFinishAction_ fires after the last sequence
// element, groupTimeoutAction_ timeoutDuration_ seconds after the start. A
// new start, a stop and a skip end the timing of the run before, and a new
// start forgets an earlier skip: otherwise a stopped set would still start
// its later groups and fire its time-out, and every start after one skip
// would jump to the end.
class TweenerGroupSet {
 public:
  std::string name_;
  bool isAutoPlay_ = false;
  std::vector<TweenerGroupElement> groupList_;
  engine::Event<> groupFinishAction_;
  float timeoutDuration_ = 0.0f;
  engine::Event<> groupTimeoutAction_;

  int currentGroupIndex_ = 0;
  TweenGroupController* parentController_ = nullptr;
  engine::TweenHandle timeoutTween_;
  engine::TweenHandle currentSyncTween_;
  bool bSkip_ = false;

  void StartGroupPlay(TweenGroupController* controller);
  void OnStart(int startIndex);
  int FindNextSyncElementIndex(int startIndex) const;
  void SkipGroupPlay();
  void TweenSkip();
  void TweenStop();
  void AsyncActionStart();
  void AsyncActionSkip();
  bool IsPlaying() const { return currentSyncTween_.IsActive(); }

 private:
  void Advance(int index);
  void CancelTiming();
};
