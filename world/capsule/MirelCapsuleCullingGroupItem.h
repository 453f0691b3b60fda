#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// One object that the capsule culling group switches on and off.
struct MirelCapsuleCullingGroupItem {
  engine::Ref<engine::SceneObject> target;
  // Called with the new distance band when it changes; may be empty.
  std::function<void(int)> onDistanceBandsEvent;
  // The sphere follows the target's position every frame.
  bool isTargetPosUpdate = false;
};
