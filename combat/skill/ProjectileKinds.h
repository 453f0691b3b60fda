#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// What flies: an emitter projectile or the head of a pulling line.
enum class ProjectileType : int { Emitter = 0, PullEmitter = 1 };

enum class ProjectileMoveState : int { LaunchWait = 0, TargetSetting = 1, UpdateMove = 2, Hide = 3, None = 4 };

// One leg of a flight (times in seconds, points in client coordinates).
// The transforms are held weakly: a socket that goes away reads as none.
struct TargetInfo {
  std::int64_t targetId = 0;
  engine::Vector3 targetPos;
  engine::Vector3 targetAddPos;
  float arriveTime = 0.0f;
  float waitTime = 0.0f;
  engine::Ref<engine::Transform> targetTransform;
  engine::Ref<engine::Transform> startTransform;
};
