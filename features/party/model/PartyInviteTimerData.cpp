/*
 * Turns an invitation's time-out from milliseconds into seconds and measures its age against the
 * realtime clock.
 */
#include "features/party/model/PartyInviteTimerData.h"

#include <algorithm>

#include "core/MirelClock.h"

PartyInviteTimerData::PartyInviteTimerData(float timeoutMs)
    : remainTime(timeoutMs * 0.001f),
      totalRemainTime(timeoutMs * 0.001f),
      realTimeStamp(MirelClock::RealtimeSinceStartup()) {}

float PartyInviteTimerData::GetElapseTime() const {
  const float now = MirelClock::RealtimeSinceStartup();
  // While both remain fields are equal this is now minus the stamp: 10 s stamped at 10, read at
  // 13, gives 10 - (10 - 3) = 3.
  return std::max(0.0f, totalRemainTime - (remainTime - (now - realTimeStamp)));
}
