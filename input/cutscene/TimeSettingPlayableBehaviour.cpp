/*
 * Swaps the global time scale for the clip's own and restores it from prevTimeScale, which every
 * exit path shares.
 */
#include "input/cutscene/TimeSettingPlayableBehaviour.h"

#include <cmath>

#include "engine/core/Time.h"

TimeSettingPlayableBehaviour::~TimeSettingPlayableBehaviour() { engine::Time::SetTimeScale(prevTimeScale); }

void TimeSettingPlayableBehaviour::OnGraphStart() { engine::Time::SetTimeScale(prevTimeScale); }

void TimeSettingPlayableBehaviour::OnGraphStop() { engine::Time::SetTimeScale(prevTimeScale); }

void TimeSettingPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  prevTimeScale = engine::Time::timeScale();
  // Written as a negated test because NaN fails every comparison; a plain "<= 0" would let it
  // through.
  if (!(timeScale > 0.0f)) timeScale = kSlowestScale;
  engine::Time::SetTimeScale(timeScale);
}

void TimeSettingPlayableBehaviour::OnClipStop(const Frame& /*frame*/) { engine::Time::SetTimeScale(prevTimeScale); }
