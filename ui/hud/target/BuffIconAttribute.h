#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class GamebuffActData;

// One buff instance shown in a buff row; instances of one buff key share
// their icon object.
struct BuffIconAttribute {
  // The act row's icon and localised texts.
  void SetAct(const GamebuffActData& act);
  // The time left, stamped now on the shared realtime clock.
  void SetTimeOut(float timeOut);

  int buffKey = 0;
  std::int64_t buffId = 0;
  std::int64_t owner_aid = -1;
  engine::Ref<engine::SceneObject> buffObj;
  std::string iconName;
  std::string abnormalName;
  std::string abnormalSubName;
  std::string abnormalInfo;
  std::string descText;
  int count = 1;
  int buffEffectCount = 0;
  float time_out = 0.0f;
  float time_out_stamp = 0.0f;
};
