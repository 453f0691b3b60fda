#pragma once

#include <cstdint>
#include <functional>

#include "ui/framework/EventSquanceParam.h"

// One queued presentation: keys, delay and show time (both counted down
// only while it is at the head of the queue), and its two callbacks.
class MirelEventSequance {
 public:
  using Callback = std::function<void(EventSquanceParam)>;

  MirelEventSequance(std::int32_t seqKey, std::int32_t subKey, float showSec, Callback onStart, Callback onFinish,
                     float showDelaySec);

  std::int32_t SeqKey = 0;
  std::int32_t SubKey = 0;
  std::int32_t HashKey = 0;
  float ShowSec = 0.0f;
  float ShowDelaySec = 0.0f;
  Callback OnStartEvent;
  Callback OnFinishEvent;
  EventSquanceParam Param;
  bool IsActive = false;
};
