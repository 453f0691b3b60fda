/*
 * Adds up frame time while armed and makes the stored call once the advance time is reached;
 * arming, firing and clearing put the count back to zero.
 */
#include "features/quests/dialog/MirelDialogAutoNext.h"

#include <utility>

#include "data/rows/GameSystemValueData.h"

namespace {
constexpr int kAdvanceTimeValueId = 121;
}

void MirelDialogAutoNext::DoCheckStart(bool checkStart, std::function<void()> onNextEvent) {
  _onNextEvent = std::move(onNextEvent);
  _isCheckStart = checkStart;
  _checkTick = 0.0f;
}

void MirelDialogAutoNext::ManualUpdate(float delta) {
  if (!IsActive || !_isCheckStart) return;
  _checkTick += delta;
  if (_checkTick < CheckMaxTick()) return;
  // Moved out and disarmed before the call, so a callback that arms the timer again through
  // DoCheckStart keeps its new state.
  std::function<void()> next = std::move(_onNextEvent);
  _onNextEvent = nullptr;
  _isCheckStart = false;
  _checkTick = 0.0f;
  if (next) next();
}

void MirelDialogAutoNext::Clear() {
  _onNextEvent = nullptr;
  _isCheckStart = false;
  _checkTick = 0.0f;
}

float MirelDialogAutoNext::CheckMaxTick() {
  if (_checkMaxTick == -1.0f)
    _checkMaxTick = static_cast<float>(GameSystemValueData::GetValueById(kAdvanceTimeValueId)) * 0.001f;
  return _checkMaxTick;
}
