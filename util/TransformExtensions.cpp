/*
 * Helpers that search, clear, move and re-parent transforms. The movers place the transform once
 * per call and return true on arrival. The first one advances from the current position by the
 * frame time; the timed ones compute the position anew from start, target and remaining time, so
 * their caller has to count that time down.
 */
#include "util/TransformExtensions.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "util/GameCubic.h"
#include "util/MirelUtil.h"

using engine::Vector3;

// Searches depth first: a child is tested before its own children, and its whole subtree before
// the next sibling. The root's own name is not tested, and root must not be null.
engine::SceneObject* TransformExtensions::FindNamedDescendant(engine::Transform* root, std::string_view name) {
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    if (child->sceneObject()->name() == name) return child->sceneObject();
    if (engine::SceneObject* deeper = FindNamedDescendant(child, name)) return deeper;
  }
  return nullptr;
}

void TransformExtensions::DestroyChildren(engine::Transform* t) {
  if (!t) return;
  // Counts down so that removing a child does not shift the indexes still to be visited.
  for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(t->GetChild(i)->sceneObject());
}

bool TransformExtensions::UpdateMove(engine::Transform* t, const Vector3& to, float speed, int moveType, bool bLocal) {
  Vector3 from = bLocal ? t->localPosition() : t->position();
  Vector3 delta = to - from;
  float d = delta.Magnitude();
  // At distance zero there is no direction, and the division would give NaN.
  Vector3 dir = d > 0.0f ? delta / d : Vector3::Zero();
  float dt = engine::Time::deltaTime();
  // Type 0 moves at constant speed, type 1 in proportion to the distance left, and any other type
  // one unit per call regardless of speed and time. With distance 10, speed 5 and a frame of 0.1 s
  // the steps are 0.5, 5 and 1.
  Vector3 step = moveType == 0 ? dir * speed * dt : (moveType == 1 ? dir * d * speed * dt : dir);
  auto place = [&](const Vector3& p) { bLocal ? t->SetLocalPosition(p) : t->SetPosition(p); };
  // Snaps to the target when close enough or when the step would overshoot it.
  if (d <= 0.01f || step.Magnitude() > d) {
    place(to);
    return true;
  }
  place(from + step);
  return false;
}

bool TransformExtensions::UpdateMove(engine::Transform* t, const Vector3& start, const Vector3& target,
                                     float org_arrive_time, float remainTime) {
  // The share of the way done: 2 s in total with 0.5 s left gives 0.75.
  float r = (org_arrive_time - remainTime) / org_arrive_time;
  // Zero total and zero remaining time give 0 / 0; this counts as arrived and leaves the position
  // untouched.
  if (std::isnan(r)) return true;
  r = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
  t->SetPosition(start + (target - start) * r);
  return r >= 1.0f;
}

bool TransformExtensions::UpdateCurveMove(engine::Transform* t, const Vector3& start, const Vector3& target,
                                          float org_arrive_time, float remainTime, CurveDir curveDirType,
                                          float max_height) {
  // The curve object is shared by all calls, so its four points are set anew each time.
  static GameCubic curve;
  curve.st = start;
  curve.en = target;
  curve.ctrl1 = MirelUtil::GetCurvePos(start, target, curveDirType, 0.333f, max_height);
  curve.ctrl2 = MirelUtil::GetCurvePos(start, target, curveDirType, 0.666f, max_height);
  float r = (org_arrive_time - remainTime) / org_arrive_time;
  if (r > 1.0f) r = 1.0f;
  // The polynomial keeps 0, 0.5 and 1 in place but runs faster near the ends than in the middle:
  // 0.25 maps to about 0.34.
  t->SetPosition(curve.Interpolate(2 * r * r * r - 3 * r * r + 2 * r));
  return r >= 1.0f;
}

void TransformExtensions::SetXY(engine::Transform* t, const Vector3& src) {
  // Keeps the transform's own world z.
  t->SetPosition({src.x, src.y, t->position().z});
}

void TransformExtensions::SetParentAndTransform(engine::Transform* t, engine::Transform* parent, const Vector3& position,
                                                bool isLocalPosition, const engine::Quaternion& rotation,
                                                bool isLocalRotation, const Vector3& scale, bool isParentScale,
                                                bool isApplyPosition, bool isApplyRotation, bool isApplyScale) {
  // Must be read before the parent changes, since it is the scale to be restored below.
  Vector3 worldScale = t->lossyScale();
  bool hasParent = engine::Ref<engine::Transform>(parent);
  if (hasParent) t->SetParent(parent, true);
  if (isApplyScale) t->SetLocalScale(scale);
  // Position and rotation follow the re-parenting so that local values refer to the new parent.
  if (isApplyPosition) isLocalPosition ? t->SetLocalPosition(position) : t->SetPosition(position);
  if (isApplyRotation) isLocalRotation ? t->SetLocalRotation(rotation) : t->SetRotation(rotation);
  if (!isParentScale && hasParent) {
    Vector3 p = parent->lossyScale();
    // Restores the former world scale and overrides the scale applied above: world scale 2 under a
    // parent of scale 4 gives a local scale of 0.5.
    t->SetLocalScale({worldScale.x / p.x, worldScale.y / p.y, worldScale.z / p.z});
  }
}

void TransformExtensions::SetParentAndPosRot(engine::Transform* t, engine::Transform* parent, const Vector3& position,
                                             bool isLocalPosition, const engine::Quaternion& rotation,
                                             bool isLocalRotation, bool isParentScale) {
  // The local scale becomes one, unless a parent is given and isParentScale is false; then the
  // former world scale is kept.
  SetParentAndTransform(t, parent, position, isLocalPosition, rotation, isLocalRotation, Vector3::One(), isParentScale,
                        true, true, true);
}
