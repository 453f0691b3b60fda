#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/rows/JsonAnimatorClipEffectData.h"

// Authoring record: a timed event of a clip, with its effect (none at first).
class JsonAnimatorClipEventData {
 public:
  std::int32_t eventType = 0;
  std::string eventName;
  float time = 0.0f;
  std::string paramStr;
  std::int32_t paramInt = 0;
  std::shared_ptr<JsonAnimatorClipEffectData> effectInfo;
};
