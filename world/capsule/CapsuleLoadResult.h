#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The answer to a caller of GoToCapsule.
struct CapsuleLoadResult {
  bool bSuccessed = false;
  bool bCapsule = false;
  std::string uid;
  engine::Ref<engine::SceneObject> capsuleObject;
};

// One caller waiting for a capsule to load.
struct WaitLoadingCapsule {
  std::string cuid;
  std::string param;
  std::function<void(const CapsuleLoadResult&, const std::string& param)> onResult;
};
