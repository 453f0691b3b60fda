/*
 * Places an object relative to its parent and derives its world matrix, rotation and position on
 * demand. Setters of world values convert through the parent and end in the local setters, which
 * mark the cached world values of the object and its descendants stale. Readers refresh only what
 * they need, bringing the ancestors up to date first. The tree itself lives in SceneObject: a
 * parent owns its children and a scene owns its roots, so reparenting moves ownership as well as
 * links.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldPlacementChanges.h"

namespace engine {
namespace {

// The diagonal of inverse(rotation) * m (3x3 part): the scale along the
// rotated axes. Exact when m = R * S with S diagonal.
Vector3 ScaleAlongAxes(const Matrix4x4& m, const Quaternion& rotation) {
  // Each axis is sent through m and turned back. With scale (2, 3, 4) the right axis comes back as
  // (2, 0, 0), giving x = 2. If m holds shear, the other components are not zero and are dropped.
  const Quaternion inv = Quaternion::Inverse(rotation);
  const Vector3 cx = inv * m.MultiplyVector(Vector3::Right());
  const Vector3 cy = inv * m.MultiplyVector(Vector3::Up());
  const Vector3 cz = inv * m.MultiplyVector(Vector3::Forward());
  return {cx.x, cy.y, cz.z};
}

// One value of a product: row `row` of `parent` times the column b0..b3,
// summed in operator*'s order.
float RowTimesColumn(const Matrix4x4& parent, int row, float b0, float b1, float b2, float b3) {
  // Float addition depends on its order, so another grouping could differ from the matrix product
  // in the last bits.
  float sum = 0.0f;
  sum += parent(row, 0) * b0;
  sum += parent(row, 1) * b1;
  sum += parent(row, 2) * b2;
  sum += parent(row, 3) * b3;
  return sum;
}

// parent * TRS(position, rotation, scale), the same sums in the same order
// as Matrix4x4::TRS then operator* give, with the local matrix kept in
// registers: written out by TRS and read back whole by the product, it
// stalled the product on every transform that moved.
Matrix4x4 Compose(const Matrix4x4& parent, const Vector3& position, const Quaternion& q, const Vector3& scale) {
  // These terms give a pure rotation only for a unit quaternion. For 90 degrees about z, z = w =
  // 0.707, so zz = wz = 0.5 and the first column is (1 - 1, 2 * 0.5, 0) = (0, 1, 0) before
  // scaling.
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  // Column col of the product from column col of the local matrix (b0..b3),
  // each value passed on its own so that none goes through memory.
  const auto column = [&parent, &r](int col, float b0, float b1, float b2, float b3) {
    for (int row = 0; row < 4; ++row) r(row, col) = RowTimesColumn(parent, row, b0, b1, b2, b3);
  };
  column(0, (1.0f - 2.0f * (yy + zz)) * scale.x, (2.0f * (xy + wz)) * scale.x, (2.0f * (xz - wy)) * scale.x, 0.0f);
  column(1, (2.0f * (xy - wz)) * scale.y, (1.0f - 2.0f * (xx + zz)) * scale.y, (2.0f * (yz + wx)) * scale.y, 0.0f);
  column(2, (2.0f * (xz + wy)) * scale.z, (2.0f * (yz - wx)) * scale.z, (1.0f - 2.0f * (xx + yy)) * scale.z, 0.0f);
  // The 1 brings in the parent's translation; the axis columns above end in 0 and leave it out.
  column(3, position.x, position.y, position.z, 1.0f);
  return r;
}

}  // namespace

// --- hierarchy ---

Transform* Transform::parent() const {
  const SceneObject* o = sceneObject();
  return o && o->parent_ ? o->parent_->transform_ : nullptr;
}

// Checks the move, notes the world placement, hands the object to its new owner, recomputes the
// local values if the world placement is to stay, and only then notifies. A null parent makes the
// object a root of its current scene. A refused move changes nothing.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  SceneObject* self = sceneObject();
  if (!self || !IsAlive()) return;
  if (newParent && !newParent->IsAlive()) {
    Log::Warning("engine", "SetParent of '{}': the new parent is destroyed", self->name());
    return;
  }
  SceneObject* np = newParent ? newParent->sceneObject() : nullptr;
  if (np == self->parent_) return;
  if (self->IsDestroying() || (np && np->IsDestroying())) {
    Log::Warning("engine", "SetParent of '{}' refused: an object being destroyed cannot move or take children",
                 self->name());
    return;
  }
  // IsChildOf counts the object itself, so this also refuses self-parenting. A cycle would make
  // the walks up through parent() endless.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Warning("engine", "SetParent of '{}' refused: '{}' is the object itself or one of its descendants",
                 self->name(), np->name());
    return;
  }

  // Read before the links change, because these values derive from the old parent. The matrix is
  // copied, since the returned reference is to the cache that is recomputed later.
  const Matrix4x4 world = localToWorldMatrix();
  const Vector3 worldPos = world.GetPosition();
  const Quaternion worldRot = rotation();
  const bool wasRunnable = Lifecycle::CanRun(*self);
  SceneObject* oldParent = self->parent_;

  // The object is owned by this local pointer alone until it is pushed into the new list.
  std::unique_ptr<SceneObject> owned = self->DetachFromSiblings();
  Scene* targetScene = np ? np->scene_ : self->scene_;
  if (np) {
    self->parent_ = np;
    np->children_.push_back(std::move(owned));
  } else {
    self->parent_ = nullptr;
    targetScene->roots_.push_back(std::move(owned));
  }
  if (targetScene != self->scene_) self->SetSceneRecursive(targetScene);
  ++hierarchyChanges_;

  if (worldPositionStays) {
    if (newParent) {
      // The new local values are the world ones seen from the new parent: a world position of (5,
      // 0, 0) under an unturned, unscaled parent at (3, 0, 0) becomes (2, 0, 0).
      localPosition_ = newParent->worldToLocalMatrix().MultiplyPoint3x4(worldPos);
      localRotation_ = Quaternion::Normalize(Quaternion::Inverse(newParent->rotation()) * worldRot);
      const Matrix4x4 relative = newParent->worldToLocalMatrix() * world;
      // A world scale of 2 under a parent scale of 4 becomes 0.5. Shear between the two cannot be
      // held in a local scale, so the shape is then kept only approximately.
      localScale_ = ScaleAlongAxes(relative, localRotation_);
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = ScaleAlongAxes(world, worldRot);
    }
  }
  // Forced, so the walk does not stop at a transform that is already stale and reaches the whole
  // subtree.
  MarkWorldDirty(true);

  // Notifications come after the links and the placement are final, so handlers see the finished
  // move.
  OnTransformParentChanged();
  if (oldParent && oldParent->IsAlive()) oldParent->transform_->OnTransformChildrenChanged();
  if (np) np->transform_->OnTransformChildrenChanged();
  Lifecycle::HierarchyChanged(*self, wasRunnable);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

int Transform::childCount() const {
  const SceneObject* o = sceneObject();
  return o ? static_cast<int>(o->children_.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
  const SceneObject* o = sceneObject();
  if (!o || index < 0 || index >= static_cast<int>(o->children_.size())) {
    Log::Warning("engine", "GetChild({}) out of range on '{}' ({} children)", index, name(), childCount());
    return nullptr;
  }
  return o->children_[static_cast<std::size_t>(index)]->transform_;
}

int Transform::GetSiblingIndex() const {
  const SceneObject* o = sceneObject();
  return o ? o->IndexInSiblings() : 0;
}

// The index is the place after the move and is clamped to the list. In A B C D, moving A to 2
// first leaves B C D and then gives B C A D.
void Transform::SetSiblingIndex(int index) {
  SceneObject* o = sceneObject();
  if (!o || !IsAlive()) return;
  auto& siblings = o->Siblings();
  const int from = o->IndexInSiblings();
  if (from < 0) return;
  const int last = static_cast<int>(siblings.size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (to == from) return;
  // Ownership is taken out first, so the erase removes an empty slot and does not destroy the
  // object.
  std::unique_ptr<SceneObject> moving = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(moving));
  ++hierarchyChanges_;
  if (o->parent_) o->parent_->transform_->OnTransformChildrenChanged();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() {
  const SceneObject* o = sceneObject();
  if (o) SetSiblingIndex(static_cast<int>(o->Siblings().size()) - 1);
}

// Follows names separated by slashes, one level of children per name. An empty name, as from a
// leading, doubled or trailing slash, gives null. The first child with a matching name is taken
// and its namesakes are not tried if the rest of the path fails below it.
Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const SceneObject* at = sceneObject();
  while (at) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (step.empty()) return nullptr;
    const SceneObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->name_ == step) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    if (slash == std::string_view::npos) return next->transform_;
    at = next;
    path.remove_prefix(slash + 1);
  }
  return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
  const SceneObject* o = sceneObject();
  if (!o) return nullptr;
  // Explicit stack: pre-order, children in sibling order.
  std::vector<const SceneObject*> stack;
  // Pushed in reverse so that the first child is popped first. The object itself is never a
  // candidate.
  for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const SceneObject* at = stack.back();
    stack.pop_back();
    if (at->name_ == name) return at->transform_;
    for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

// A transform counts as a child of itself; SetParent relies on that.
bool Transform::IsChildOf(const Transform* ancestor) const {
  if (!ancestor) return false;
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) return true;
  }
  return false;
}

// --- local placement ---

void Transform::SetLocalPosition(const Vector3& value) {
  localPosition_ = value;
  // A move leaves world rotations alone, so those cached in the subtree stay valid.
  MarkWorldDirty(false, false);
}

void Transform::SetLocalRotation(const Quaternion& value) {
  // Compose expects a unit quaternion, and repeated Rotate calls would otherwise let the length
  // drift.
  localRotation_ = Quaternion::Normalize(value);
  MarkWorldDirty(false);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

void Transform::SetLocalScale(const Vector3& value) {
  localScale_ = value;
  MarkWorldDirty(false, false);
}

// --- world placement ---

// A stale world matrix is not composed for the position alone: it is the
// last column of Compose(parent's matrix, ...), the parent's matrix times
// the local position, and so needs neither this transform's rotation nor its
// scale (a box whose parent moved asks for its centre at every step). It is
// kept for the next reader (the 2D physics asks again at each fixed step of
// the frame).
Vector3 Transform::UpdatePosition() const {
  const Transform* p = parent();
  if (!p) {
    worldPosition_ = localPosition_;
  } else {
    const Matrix4x4& m = p->localToWorldMatrix();
    const Vector3& t = localPosition_;
    worldPosition_ = {RowTimesColumn(m, 0, t.x, t.y, t.z, 1.0f), RowTimesColumn(m, 1, t.x, t.y, t.z, 1.0f),
                      RowTimesColumn(m, 2, t.x, t.y, t.z, 1.0f)};
  }
  // The matrix may still be stale here, so the two flags can differ; MarkWorldDirty has to test
  // both.
  positionDirty_ = false;
  return worldPosition_;
}

void Transform::SetPosition(const Vector3& value) {
  const Transform* p = parent();
  // The local position is the world one taken through the parent's inverse, so it also allows for
  // the parent's turn and scale.
  SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint3x4(value) : value);
}

Quaternion Transform::rotation() const {
  if (rotationDirty_) UpdateRotation();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
  const Transform* p = parent();
  // World rotation is parent * local, so the parent's turn is undone on the left.
  SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * value : value);
}

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  // Either order gives the same placement: a transform's own rotation takes no part in its world
  // position.
  SetRotation(rotation);
  SetPosition(position);
}

Vector3 Transform::lossyScale() const { return ScaleAlongAxes(localToWorldMatrix(), rotation()); }

Vector3 Transform::forward() const { return rotation() * Vector3::Forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::Right(); }
Vector3 Transform::up() const { return rotation() * Vector3::Up(); }

// Returns a reference to the cache, whose contents change when the matrix is next recomputed. Copy
// it to keep a value across a move.
const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  // Must come first: a recomputed matrix marks the inverse stale, which the next test then sees.
  UpdateWorld();
  if (inverseDirty_) {
    worldToLocal_ = localToWorld_.Inverse();
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Uses the rotation alone, so the length is kept. TransformVector also applies scale: at scale 2
// without rotation, (1, 0, 0) stays as it is here and becomes (2, 0, 0) there.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 direction = worldPosition - position();
  // A squared length of 1e-12 is a distance of 1e-6; closer than that there is no usable direction
  // and the rotation is kept.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // A turn on the right acts about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // The offset from the pivot is turned along with the object. From (3, 0, 0) around (1, 0, 0),
  // half a turn about the up axis takes the offset (2, 0, 0) to (-2, 0, 0) and the object to (-1,
  // 0, 0).
  const Vector3 offset = position() - point;
  SetRotation(turn * rotation());
  SetPosition(point + turn * offset);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  if (relativeTo == Space::Self) {
    // Follows the object's own axes but ignores its scale, so the distance is in world units.
    SetPosition(position() + TransformDirection(translation));
  } else {
    SetPosition(position() + translation);
  }
}

// --- derived frames and caching ---

void Transform::CopyPlacementFrom(const Transform& other) {
  // Copies the local values only; under different parents the two world placements still differ.
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  MarkWorldDirty(true);
}

// Marks the cached world values of this transform and its descendants stale. With turned false the
// world rotations stay valid; with force true the walk does not stop at stale transforms.
void Transform::MarkWorldDirty(bool force, bool turned) {
  // Stale already: so are the descendants (a rotation or a position found
  // alone since is made stale again; a descendant's fresh one means this
  // one's matrix was fresh, so it was not stale).
  if (!force && worldDirty_ && positionDirty_ && (rotationDirty_ || !turned)) return;
  worldDirty_ = true;
  positionDirty_ = true;
  // The world rotation is the parents' turns and this one's: a move or a new
  // scale leaves it as it was.
  if (turned) rotationDirty_ = true;
  WorldPlacementChanges::Add();
  inverseDirty_ = true;
  const SceneObject* o = sceneObject();
  if (!o) return;
  for (const auto& child : o->children_) child->transform_->MarkWorldDirty(force, turned);
}

// Refreshes matrix and rotation together, after the ancestors, climbing until it meets one whose
// matrix is fresh.
void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  const Transform* p = parent();
  if (p) {
    p->UpdateWorld();
    localToWorld_ = Compose(p->localToWorld_, localPosition_, localRotation_, localScale_);
    // The parent's field can be read directly: its matrix is fresh, and marking a rotation stale
    // always marks the matrix stale too.
    worldRotation_ = p->worldRotation_ * localRotation_;
  } else {
    localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
  }
  // Counts recomputations, not changes: several moves between two reads raise it once.
  ++worldVersion_;
  worldDirty_ = false;
  rotationDirty_ = false;
  inverseDirty_ = true;
}

void Transform::UpdateRotation() const {
  const Transform* p = parent();
  // Climbs through rotation() only as far as the first ancestor with a fresh rotation, and
  // composes no matrix on the way.
  worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
  rotationDirty_ = false;
}

}  // namespace engine
