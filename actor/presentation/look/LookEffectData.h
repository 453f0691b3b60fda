#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// One timed entry of a look effect: its key within the effect, whether it
// loops (pushed with -1) or is to be ended at the next tick, whether its
// countdown runs, the time left (at most the limit) and the hard limit
// that counts down for every non-looping entry. `data0` is the kind's
// scene object (the arrow, the flag), when it has one.
struct LookEffectData {
  int key = 0;
  bool isLoop = false;
  bool isRemove = false;
  bool isStart = false;
  float remainTime = 0.0f;
  float maxRemainTime = 0.0f;
  engine::Ref<engine::SceneObject> data0;
};
