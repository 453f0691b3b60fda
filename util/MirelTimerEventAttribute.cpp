/*
 * Carries a single timer from reset through start and clock steps to its finish. prevTime holds
 * the clock of the last step, so UpdateTime adds just what has passed since. Reaching the target
 * sets IsRemove for the list's next pass, and a restart clears it.
 */
#include "util/MirelTimerEventAttribute.h"

#include "engine/core/Guard.h"

void MirelTimerEventAttribute::Reset() {
  onUpdate.Clear();
  onFinishReturn = nullptr;
  onFinish.Clear();
  paramArray.clear();
  targetTime = curTime = prevTime = 0.0f;
  hashKey.clear();
  IsRemove = false;
  uniqueObj = nullptr;
  hasUniqueObj = false;
  SetCheckValidObj(nullptr);
}

void MirelTimerEventAttribute::Play(float startTime, float target, UpdateEvent update, FinishReturn finish, float now) {
  targetTime = target;
  curTime = startTime;
  onUpdate = std::move(update);
  onFinishReturn = std::move(finish);
  onFinish.Clear();
  IsRemove = false;
  prevTime = now;
}

void MirelTimerEventAttribute::Play(float startTime, float target, UpdateEvent update, FinishEvent finish, float now) {
  targetTime = target;
  curTime = startTime;
  onUpdate = std::move(update);
  onFinish = std::move(finish);
  // Must be emptied: RunFinishEvent prefers onFinishReturn, so one left from an earlier start
  // would hide the new onFinish.
  onFinishReturn = nullptr;
  IsRemove = false;
  prevTime = now;
}

void MirelTimerEventAttribute::Register(float start_time, float target_time, float now) {
  targetTime = target_time;
  curTime = start_time;
  IsRemove = false;
  prevTime = now;
}

void MirelTimerEventAttribute::Subscribe(UpdateEvent::Handle on_time, FinishEvent::Handle on_finish) {
  onUpdate.Combine(std::move(on_time));
  onFinish.Combine(std::move(on_finish));
}

void MirelTimerEventAttribute::Unsubscribe(const UpdateEvent::Handle& on_time, const FinishEvent::Handle& on_finish) {
  if (on_time) onUpdate.Remove(on_time);
  if (on_finish) onFinish.Remove(on_finish);
}

void MirelTimerEventAttribute::UpdateTime(float now) {
  curTime += now - prevTime;
  if (curTime >= targetTime) {
    // Set before the finish runs, so that a finish which restarts this timer clears the flag again
    // and keeps the entry.
    IsRemove = true;
    RunFinishEvent();
    return;
  }
  if (onUpdate) {
    // Without an update callback the timer counts on to its target, where RunFinishEvent stays
    // silent.
    if (IsCheckObjectGone()) {
      IsRemove = true;
      prevTime = now;
      return;
    }
    // Copied so that every handler of this frame sees the same values, even if one restarts the
    // timer.
    const float current = curTime, target = targetTime;
    for (const auto& handler : onUpdate.Snapshot())
      engine::Guard::Run("timer update", nullptr, [&] { (*handler)(current, target); });
  }
  prevTime = now;
}

void MirelTimerEventAttribute::RunFinishEvent() {
  if (IsCheckObjectGone()) return;
  if (onFinishReturn) {
    // Local copies, because the callback may restart or reset this entry while it runs.
    auto finish = onFinishReturn;
    auto params = paramArray;
    engine::Guard::Run("timer finish", nullptr, [&] { finish(params); });
    return;
  }
  for (const auto& handler : onFinish.Snapshot()) engine::Guard::Run("timer finish", nullptr, [&] { (*handler)(); });
}
