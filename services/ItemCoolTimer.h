#pragma once

#include "services/MirelItemCoolTimeData.h"

// A display of item cool times (ItemCoolTimer) that registers with the
// item cool time manager: offered each running cool time, it tells whether
// the cool time is its own, and then shows it.
class ItemCoolTimer {
 public:
  virtual ~ItemCoolTimer() = default;
  virtual bool IsCanPlayCoolTime(const MirelItemCoolTimeData& data) = 0;
  virtual void PlayCoolTime(float currentTime, float maxTime) = 0;
};
