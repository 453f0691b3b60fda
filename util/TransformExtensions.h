#pragma once

#include <string_view>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "util/CurveDir.h"

// Moves and re-parenting helpers on transforms.
class TransformExtensions {
 public:
  // Destroys every child's object, last first; the children leave the
  // hierarchy at once.
  static void DestroyChildren(engine::Transform* transform);
  // The first object of that name below the transform, depth first,
  // inactive ones included; null when none.
  static engine::SceneObject* FindNamedDescendant(engine::Transform* root, std::string_view name);
  // One step toward `to` (local or world position): type 0 moves speed x
  // frame time, type 1 speed x remaining distance x frame time, any other
  // type one unit. True (and exactly on `to`) once within 0.01 or when the
  // step would pass it.
  static bool UpdateMove(engine::Transform* transform, const engine::Vector3& to, float speed, int moveType, bool bLocal);
  // start + (target - start) x progress, progress = elapsed / org_arrive_time
  // clamped to [0, 1]; true at the end; true without moving when the
  // progress is not a number.
  static bool UpdateMove(engine::Transform* transform, const engine::Vector3& start, const engine::Vector3& target,
                         float org_arrive_time, float remainTime);
  // Along a shared cubic curve bent by CurveDir.
  static bool UpdateCurveMove(engine::Transform* transform, const engine::Vector3& start, const engine::Vector3& target,
                              float org_arrive_time, float remainTime, CurveDir curveDirType, float max_height);
  static void SetXY(engine::Transform* transform, const engine::Vector3& src);
  static void SetParentAndTransform(engine::Transform* transform, engine::Transform* parent,
                                    const engine::Vector3& position, bool isLocalPosition,
                                    const engine::Quaternion& rotation, bool isLocalRotation,
                                    const engine::Vector3& scale, bool isParentScale, bool isApplyPosition,
                                    bool isApplyRotation, bool isApplyScale);
  static void SetParentAndPosRot(engine::Transform* transform, engine::Transform* parent,
                                 const engine::Vector3& position, bool isLocalPosition,
                                 const engine::Quaternion& rotation, bool isLocalRotation, bool isParentScale);
};
