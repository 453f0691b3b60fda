#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Placement of a scene object and its place in the hierarchy. Every scene
// object has exactly one; UI rect frames derive from it (see
// SceneObject::CreateWith / ReplaceTransform) and get the protected hooks.
//
// World values are derived from the local ones and cached; changing a
// transform marks it and its descendants for recomputation.
class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override = default;

  // --- hierarchy ---
  Transform* parent() const;
  // Moves this object under `parent` (null: to the root of its scene) as the
  // last child. With worldPositionStays the world position, rotation and
  // (as far as a scale can express it) scale are kept; otherwise the local
  // values are. Refused with a warning when `parent` is this object or one
  // of its descendants, or when either side is being destroyed. A parent in
  // another scene moves the object (and its subtree) into that scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  // Null (and a warning) when out of range.
  Transform* GetChild(int index) const;
  // Index among the siblings (the scene's roots for a root object).
  int GetSiblingIndex() const;
  // Clamped to the sibling range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // Child by name, or by path "a/b/c" where each step is a direct child;
  // inactive children included. Null when not found.
  Transform* Find(std::string_view path) const;
  // First descendant (depth first, pre-order, this one excluded) with the
  // exact name; inactive objects included.
  Transform* FindDeep(std::string_view name) const;
  // True for this transform itself and for every descendant of `parent`.
  bool IsChildOf(const Transform* parent) const;
  // Counts the times some object changed parent or place among its
  // siblings, or had its transform replaced. While it stays the same, every
  // transform's chain of parents and the order of siblings are as they were
  // (destroyed objects aside): whoever keeps which objects lie under another,
  // or in what order, checks that again only when it changed.
  static std::uint64_t hierarchyChanges() { return hierarchyChanges_; }

  // --- local placement ---
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& value);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& value);
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& value);

  // --- world placement ---
  // Found alone (without the world matrix) when the matrix is stale, and
  // kept until this transform or an ancestor changes.
  Vector3 position() const {
    if (!worldDirty_) return localToWorld_.GetPosition();
    if (!positionDirty_) return worldPosition_;
    return UpdatePosition();
  }
  void SetPosition(const Vector3& value);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& value);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  // World scale as seen along this object's own axes; exact without skew
  // (non-uniform parent scale under rotation gives an approximation).
  Vector3 lossyScale() const;
  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;

  const Matrix4x4& localToWorldMatrix() const;
  const Matrix4x4& worldToLocalMatrix() const;
  // Changes each time the world matrix and rotation are computed anew (after
  // a change of this transform, of an ancestor or of the parent): whoever
  // derives values from them keeps those while it stays the same.
  std::uint64_t worldVersion() const {
    if (worldDirty_) UpdateWorld();
    return worldVersion_;
  }

  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  // Rotation only (scale ignored).
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  // Rotation and scale (no translation).
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  // Turns forward towards the target, up as close to worldUp as possible.
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::Up());
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
  // Euler angles in degrees (z, then x, then y), about the local axes (Self)
  // or the world axes (World).
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  // Turns the position and the rotation about a world axis through `point`.
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  // Self: along the object's own axes (rotation, not scale); World: as given.
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);

 protected:
  // Called after the parent changed (the new parent is already set).
  virtual void OnTransformParentChanged() {}
  // Called on a transform after a child was added, removed or reordered.
  virtual void OnTransformChildrenChanged() {}
  // Copies the placement of the transform this one replaces
  // (SceneObject::ReplaceTransform). Derived frames copy their own data too.
  virtual void CopyPlacementFrom(const Transform& other);
  // For derived frames that change what the local matrix depends on.
  void MarkChanged() { MarkWorldDirty(false); }

 private:
  friend class SceneObject;
  friend class Lifecycle;

  // `turned`: the change can turn the world rotation (a move or a new scale
  // cannot, so the rotations below stay fresh).
  void MarkWorldDirty(bool force, bool turned = true);
  void UpdateWorld() const;
  // The world rotation alone, from the parent's: a turn read or set needs
  // no world matrix.
  void UpdateRotation() const;
  // The world position alone, from the parent's matrix.
  Vector3 UpdatePosition() const;

  Vector3 localPosition_{0.0f, 0.0f, 0.0f};
  Quaternion localRotation_{};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};

  mutable Matrix4x4 localToWorld_ = Matrix4x4::Identity();
  mutable Matrix4x4 worldToLocal_ = Matrix4x4::Identity();
  mutable Quaternion worldRotation_{};
  mutable std::uint64_t worldVersion_ = 0;
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  // The world rotation is stale (so is the matrix then). A fresh rotation on
  // a transform means fresh rotations on all its ancestors.
  mutable bool rotationDirty_ = true;
  // The world position found alone while the matrix is stale; stale itself
  // when set. A fresh one on a transform means a fresh matrix on its parent.
  mutable Vector3 worldPosition_{0.0f, 0.0f, 0.0f};
  mutable bool positionDirty_ = true;

  static inline std::uint64_t hierarchyChanges_ = 0;
};

}  // namespace engine
