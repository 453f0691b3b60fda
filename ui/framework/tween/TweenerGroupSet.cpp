/*
 * Plays a list of groups on two tracks: parallel groups start together, while sequence groups
 * follow one another. A sequence group gets a timer of its duration_; when it fires, OnTimeOver
 * calls finishAction_, Advance looks for the next sequence element, and after the last one
 * groupFinishAction_ runs. The timeout runs beside this on its own timer. CancelTiming comes first
 * in a start or a stop, so that no timer of an earlier run advances the new one.
 */
#include "ui/framework/tween/TweenerGroupSet.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/framework/tween/TweenGroupController.h"
#include "ui/framework/tween/TweenerBase.h"
#include "ui/framework/tween/TweenerGroup.h"

void TweenerGroupSet::StartGroupPlay(TweenGroupController* controller) {
  CancelTiming();
  bSkip_ = false;
  parentController_ = controller;
  AsyncActionStart();
  if (groupTimeoutAction_.Count() > 0 && timeoutDuration_ > 0.0f && controller) {
    // The callback captures this, so the set must stay at its address while a timer is pending.
    timeoutTween_ = engine::Tween::DelayedCall(controller->sceneObject(), timeoutDuration_, [this] {
                      groupTimeoutAction_.Invoke();
                    }).SetIgnoreTimeScale(true);
  }
  OnStart(0);
}

void TweenerGroupSet::CancelTiming() {
  if (currentSyncTween_.id() != 0) engine::Tween::Cancel(currentSyncTween_);
  if (timeoutTween_.id() != 0) engine::Tween::Cancel(timeoutTween_);
  currentSyncTween_ = {};
  timeoutTween_ = {};
}

void TweenerGroupSet::AsyncActionStart() {
  for (const TweenerGroupElement& e : groupList_) {
    TweenerGroup* group = e.groupObject_.Get();
    if (e.isSequence_ || !group) continue;
    for (const auto& ref : group->TweenArray()) {
      if (TweenerBase* tween = ref.Get()) {
        tween->OnReset();
        tween->OnStart(nullptr, nullptr);
      }
    }
  }
}

void TweenerGroupSet::AsyncActionSkip() {
  for (const TweenerGroupElement& e : groupList_) {
    TweenerGroup* group = e.groupObject_.Get();
    if (e.isSequence_ || !group) continue;
    for (const auto& ref : group->TweenArray())
      if (TweenerBase* tween = ref.Get()) tween->TweenSkip();
  }
}

int TweenerGroupSet::FindNextSyncElementIndex(int startIndex) const {
  for (int i = startIndex < 0 ? 0 : startIndex; i < static_cast<int>(groupList_.size()); ++i)
    if (groupList_[static_cast<std::size_t>(i)].isSequence_) return i;
  return -1;
}

void TweenerGroupSet::OnStart(int startIndex) {
  if (startIndex < 0 || startIndex >= static_cast<int>(groupList_.size())) return;
  const int idx = FindNextSyncElementIndex(startIndex);
  if (idx < 0) return;
  currentGroupIndex_ = idx;
  TweenerGroup* group = groupList_[static_cast<std::size_t>(idx)].groupObject_.Get();
  // A missing or empty group gets no timer, so the sequence rests here and groupFinishAction_
  // doesn't run.
  if (!group || group->TweenArray().empty()) return;
  group->finishAction_ = [this, idx] { Advance(idx); };
  engine::Ref<TweenerGroup> groupRef(group);
  // The timer alone decides when the group is over: a tween longer than Duration() keeps running
  // while the next group starts.
  currentSyncTween_ = engine::Tween::DelayedCall(nullptr, group->Duration(), [groupRef] {
                        if (TweenerGroup* g = groupRef.Get()) g->OnTimeOver();
                      }).SetIgnoreTimeScale(true);
  for (const auto& ref : group->TweenArray()) {
    TweenerBase* tween = ref.Get();
    if (!tween) {
      engine::Log::Warning("TweenerGroupSet", "MissingRef... : {}", name_);
      break;
    }
    tween->OnReset();
    tween->OnStart(nullptr, nullptr);
    if (bSkip_) tween->TweenSkip();
  }
  // A skip thus runs through the rest of the sequence, one group per timer.
  if (bSkip_) currentSyncTween_.SetDuration(0.0f);
}

void TweenerGroupSet::Advance(int index) {
  currentSyncTween_ = {};
  // With elements A (sequence), B (parallel), C (sequence), index 0 gives 2, and index 2 gives -1
  // and finishes.
  const int next = FindNextSyncElementIndex(index + 1);
  if (next >= 0) {
    OnStart(next);
  } else {
    groupFinishAction_.Invoke();
  }
}

void TweenerGroupSet::SkipGroupPlay() {
  AsyncActionSkip();
  // Brings the timeout forward rather than dropping it.
  if (timeoutTween_.IsActive()) timeoutTween_.SetDuration(0.0f);
  TweenSkip();
}

void TweenerGroupSet::TweenSkip() {
  bSkip_ = true;
  if (currentGroupIndex_ >= 0 && currentGroupIndex_ < static_cast<int>(groupList_.size())) {
    if (TweenerGroup* group = groupList_[static_cast<std::size_t>(currentGroupIndex_)].groupObject_.Get()) {
      for (const auto& ref : group->TweenArray())
        if (TweenerBase* tween = ref.Get()) tween->TweenSkip();
    }
  }
  if (currentSyncTween_.IsActive()) currentSyncTween_.SetDuration(0.0f);
}

// Stops both kinds of group; no finish or timeout action runs.
void TweenerGroupSet::TweenStop() {
  CancelTiming();
  for (const TweenerGroupElement& e : groupList_) {
    if (TweenerGroup* group = e.groupObject_.Get()) {
      for (const auto& ref : group->TweenArray())
        if (TweenerBase* tween = ref.Get()) tween->TweenStop();
    }
  }
}
