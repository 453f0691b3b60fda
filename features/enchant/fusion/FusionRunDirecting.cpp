/*
 * Steps a run from start to result to idle on elapsed time, raising one callback at each change.
 */
#include "features/enchant/fusion/FusionRunDirecting.h"

void FusionRunDirecting::Play(float startSeconds) {
  startSeconds_ = startSeconds;
  elapsed_ = 0.0f;
  phase_ = Phase::Start;
}

void FusionRunDirecting::Reset() {
  phase_ = Phase::Idle;
  elapsed_ = 0.0f;
}

void FusionRunDirecting::Tick(float deltaTime) {
  if (phase_ == Phase::Idle) return;
  elapsed_ += deltaTime;
  // At most one change happens per tick, and time beyond the start is dropped, not counted towards
  // the result.
  if (phase_ == Phase::Start && elapsed_ >= startSeconds_) {
    ShowResult();
  } else if (phase_ == Phase::Result && elapsed_ >= kResultSeconds) {
    Finish();
  }
}

void FusionRunDirecting::Stop() {
  if (phase_ != Phase::Result) return;
  Finish();
}

void FusionRunDirecting::ShowResult() {
  phase_ = Phase::Result;
  elapsed_ = 0.0f;
  if (onShowResult) onShowResult();
}

void FusionRunDirecting::Finish() {
  // Idle is set before the callback, or it would wipe out a Play made inside.
  phase_ = Phase::Idle;
  // The finish may start the next run.
  std::function<void()> finish = onFinish;
  if (finish) finish();
}
