/*
 * Runs one item type's cool time on MirelTimerEvent, keyed by a GUID string taken at construction.
 * PlayCoolTime starts it, and its callbacks write the progress back into the fields and pass it on
 * to the listeners.
 */
#include "features/items/use/UseItemCoolTimer.h"

#include <utility>

#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

UseItemCoolTimer::UseItemCoolTimer(std::string itemType)
    : itemType_(std::move(itemType)), hashCode_(MirelUtil::GetGuidHashString()) {}

// The timer's callbacks capture this, so the timer has to stop before the object goes.
UseItemCoolTimer::~UseItemCoolTimer() { StopTimer(); }

void UseItemCoolTimer::ResetTimer(float starttime, float targettime) {
  startTime_ = starttime;
  targetTime_ = targettime;
}

void UseItemCoolTimer::SetTimerEvent(OnUpdate onUpdate, OnFinish onFinish) {
  if (onUpdate) onUpdate_.push_back(std::move(onUpdate));
  if (onFinish) onFinish_.push_back(std::move(onFinish));
}

void UseItemCoolTimer::PlayCoolTime() {
  StopTimer();
  MirelTimerEvent::Play(
      hashCode_, startTime_, targetTime_,
      MirelTimerEvent::UpdateEvent([this](float current, float target) { Update(current, target); }),
      MirelTimerEvent::FinishEvent([this] { Finish(); }));
}

void UseItemCoolTimer::StopTimer() {
  if (MirelTimerEvent::IsPlaying(hashCode_)) MirelTimerEvent::Stop(hashCode_, false);
}

void UseItemCoolTimer::Update(float current, float target) {
  // Progress overwrites the start time, so playing again after a stop goes on from the last
  // reported time.
  startTime_ = current;
  targetTime_ = target;
  // Iterates over a copy, since a listener may add listeners and so reallocate the vector.
  const auto listeners = onUpdate_;
  for (const auto& listener : listeners) listener(current, target);
}

void UseItemCoolTimer::Finish() {
  // Both lists are emptied before the calls, so a listener can register and play the next run from
  // here.
  const auto listeners = std::move(onFinish_);
  onFinish_.clear();
  onUpdate_.clear();
  for (const auto& listener : listeners) listener();
}
