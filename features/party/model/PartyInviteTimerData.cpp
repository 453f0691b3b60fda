#include "features/party/model/PartyInviteTimerData.h"

#include <algorithm>

#include "core/MirelHelper.h"

PartyInviteTimerData::PartyInviteTimerData(float timeoutMs)
    : remainTime(timeoutMs * 0.001f),
      totalRemainTime(timeoutMs * 0.001f),
      realTimeStamp(MirelHelper::RealtimeSinceStartup()) {}

float PartyInviteTimerData::GetElapseTime() const {
  const float now = MirelHelper::RealtimeSinceStartup();
  return std::max(0.0f, totalRemainTime - (remainTime - (now - realTimeStamp)));
}
