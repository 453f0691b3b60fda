/*
 * Finds the tagged parts of a house model and decides which roofs and walls are drawn. Collect
 * fills the lists that the other methods work on, so it comes first. ShowForEditing, ShowWhole and
 * ShowFromInside are alternative modes, each setting the roofs as well as every wall's blend
 * control and collision test. IsInside and BlocksCamera answer the geometric questions for the
 * view from inside. Parts are held by reference and checked for null before use, as they can be
 * destroyed separately.
 */
#include "features/privateland/scene/view/ObjectViewHouse.h"

#include <cmath>
#include <deque>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/HouseDoorTrigger.h"
#include "world/render/MirelBlendObject.h"

namespace PrivateLand {

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();

// Only hit or miss matters to the callers, so the distance and normal that Cast fills in are
// dropped.
bool Hits(const engine::BoxCollider& box, const engine::Vector3& origin, const engine::Vector3& dir, float length) {
  float distance = 0.0f;
  engine::Vector3 normal;
  return box.Cast(origin, dir, length, 0.0f, distance, normal);
}

}  // namespace

// The lists are appended to, not cleared, so a second call on the same model would enter its parts
// twice. The first box with the inside tag wins.
void ObjectViewHouse::Collect(engine::SceneObject& model) {
  for (engine::BoxCollider* box : model.GetComponentsInChildren<engine::BoxCollider>(true)) {
    if (box->CompareTag(kInDoorTag)) {
      inside_ = box;
      break;
    }
  }
  for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (renderer->CompareTag(kRoofTag)) {
      // A roof hides by this view's rule alone.
      if (MirelBlendObject* blend = renderer->GetComponent<MirelBlendObject>()) engine::Object::DestroyImmediate(blend);
      roofs_.emplace_back(renderer);
    }
    for (const char* tag : {TextureWallTag, TextureFloorTag}) {
      if (renderer->CompareTag(tag)) textures_[tag].emplace_back(renderer);
    }
  }
  // Gathered last, once the roofs' blend objects are gone, so the wall methods never switch a
  // roof.
  for (MirelBlendObject* blend : model.GetComponentsInChildren<MirelBlendObject>(true)) blends_.emplace_back(blend);
}

void ObjectViewHouse::HookDoorTriggers(engine::SceneObject& model, const std::function<void(bool)>& onDoor) {
  for (engine::Collider* collider : model.GetComponentsInChildren<engine::Collider>(true)) {
    if (!collider->isTrigger || !collider->CompareTag(kTriggerTag)) continue;
    HouseDoorTrigger* trigger = collider->sceneObject()->GetComponent<HouseDoorTrigger>();
    // An existing trigger is reused, so hooking the same model again, or two tagged colliders on
    // one object, replaces the callback instead of adding a second trigger.
    if (trigger == nullptr) trigger = collider->sceneObject()->AddComponent<HouseDoorTrigger>();
    trigger->onDoor = onDoor;
  }
}

// True shows the roofs and false hides them.
void ObjectViewHouse::SetEditingInvisibleRenderer(bool isView) {
  for (const auto& roof : roofs_) {
    if (engine::MeshRenderer* r = roof.Get()) r->SetEnabled(isView);
  }
}

void ObjectViewHouse::SetEdtingBlend(bool isView) {
  for (const auto& blend : blends_) {
    if (MirelBlendObject* b = blend.Get()) b->EnableRenderers(isView);
  }
}

void ObjectViewHouse::SetBlendObjectsControl(bool isBlendControl) {
  for (const auto& blend : blends_) {
    if (MirelBlendObject* b = blend.Get()) b->SetBlendControl(isBlendControl);
  }
}

bool ObjectViewHouse::HasBlendObjects() const {
  for (const auto& blend : blends_) {
    if (blend.Get() != nullptr) return true;
  }
  return false;
}

// Gives the horizontal direction that is cast towards the camera's side, for the four quarter
// turns only. Yaw 90 gives (-1, 0, 0); 45, -90 or 360 gives the zero vector, which ShowForEditing
// takes as no side.
engine::Vector3 ObjectViewHouse::CameraSideOf(float yaw) {
  switch (TileRounding::ToInt(yaw)) {
    case 0: return {0, 0, -1};
    case 90: return {-1, 0, 0};
    case 180: return {0, 0, 1};
    case 270: return {1, 0, 0};
    default: return {0, 0, 0};
  }
}

void ObjectViewHouse::ShowForEditing(const engine::Vector3& origin, float cameraYaw) {
  const engine::Vector3 dir = CameraSideOf(cameraYaw);
  const engine::Vector3 from = origin + engine::Vector3(0, kRayRise, 0);
  // Without a direction no ray is cast, so every wall is shown.
  const bool hasDirection = dir.SqrMagnitude() > 0.0f;
  for (const auto& ref : blends_) {
    MirelBlendObject* blend = ref.Get();
    if (blend == nullptr) continue;
    blend->SetBlendControl(false);
    bool hit = false;
    for (const auto& box : blend->BoxColliders()) {
      // One box hit is enough to hide the wall, and the boxes after it are not cast against. At
      // yaw 180 the ray runs along +z, so walls crossed on that side disappear and the rest stay.
      hit = hit || (hasDirection && box.Get() != nullptr && Hits(*box, from, dir, kUnlimited));
    }
    blend->EnableRenderers(!hit);
    // Drops the test that ShowFromInside may have left on the wall.
    blend->SetCollisionTest(nullptr);
  }
  SetEditingInvisibleRenderer(false);
}

// Undoes both other modes: roofs and walls are drawn again, and the blend control and collision
// test are cleared.
void ObjectViewHouse::ShowWhole() {
  SetEditingInvisibleRenderer(true);
  for (const auto& ref : blends_) {
    MirelBlendObject* blend = ref.Get();
    if (blend == nullptr) continue;
    blend->EnableRenderers(true);
    blend->SetBlendControl(false);
    blend->SetCollisionTest(nullptr);
  }
}

// Switches no wall renderer itself, unlike the other two modes. Each wall gets blend control and
// the test, which receives the blend object it is asked about.
void ObjectViewHouse::ShowFromInside(const std::function<bool(MirelBlendObject*)>& test) {
  SetEditingInvisibleRenderer(false);
  for (const auto& ref : blends_) {
    MirelBlendObject* blend = ref.Get();
    if (blend == nullptr) continue;
    blend->SetBlendControl(true);
    blend->SetCollisionTest(test);
  }
}

// A house without an inside box or without any living blend object never counts as entered.
bool ObjectViewHouse::IsInside(const engine::Vector3& origin, const engine::Vector3& player, float radius) const {
  const engine::BoxCollider* inside = inside_.Get();
  if (inside == nullptr || !HasBlendObjects()) return false;
  const engine::Bounds box = inside->bounds();
  // The first distance is a coarse limit around the house: a box of size (6, 3, 6) has a diagonal
  // of 9, so a player 10 from the origin is rejected. The second also accepts a player just
  // outside the box, as long as the gap to it is below the radius.
  return engine::Vector3::Distance(origin, player) < box.size().Magnitude() &&
         engine::Vector3::Distance(player, box.ClosestPoint(player)) < radius;
}

bool ObjectViewHouse::BlocksCamera(MirelBlendObject& blend, const engine::Vector3& centre, const engine::Vector3& camera,
                                   const engine::Vector3& reach) const {
  const engine::BoxCollider* inside = inside_.Get();
  if (inside == nullptr) return false;
  // Height is left out so the rays stay level: centre (0, 1, 0) and camera (3, 5, 4) give (3, 0,
  // 4), normalised to (0.6, 0, 0.8). A camera straight above the centre leaves no direction, and
  // no wall blocks it.
  engine::Vector3 dir(camera.x - centre.x, 0.0f, camera.z - centre.z);
  dir = dir.Magnitude() <= 0.00001f ? engine::Vector3() : dir.Normalized();
  if (dir.SqrMagnitude() <= 0.0f) return false;
  const engine::Vector3 middle = inside->WorldCenter();
  const engine::Vector3 side = inside->transform()->right();
  // The rays reach as far as the camera manager stands from the inside.
  const float length = engine::Vector3::Distance(reach, middle);
  for (const auto& box : blend.BoxColliders()) {
    if (box.Get() == nullptr) continue;
    // Two parallel rays beside the middle one catch a wall that stands slightly off the centre
    // line.
    for (const engine::Vector3& from : {middle, middle + side, middle - side}) {
      if (Hits(*box, from, dir, length)) return true;
    }
  }
  return false;
}

// The animator found is kept, and the search runs again only while none is held or after it was
// destroyed. The root itself is not tested, since the queue starts with its children.
engine::Animator* ObjectViewHouse::DoorAnimator(engine::Transform& root) {
  if (door_.Get() != nullptr) return door_.Get();
  // The shallowest tagged descendant, the first among equals.
  std::deque<engine::Transform*> queue;
  for (int i = 0; i < root.childCount(); ++i) queue.push_back(root.GetChild(i));
  while (!queue.empty()) {
    engine::Transform* node = queue.front();
    queue.pop_front();
    if (node->sceneObject()->CompareTag(kDoorTag)) {
      door_ = node->sceneObject()->GetComponent<engine::Animator>();
      // The first tagged node ends the search even if it has no animator; the result is then null.
      return door_.Get();
    }
    for (int i = 0; i < node->childCount(); ++i) queue.push_back(node->GetChild(i));
  }
  return nullptr;
}

// A null texture is refused before any entry is touched, so the renderers keep what they show.
// False also means that no renderer carries the tag.
bool ObjectViewHouse::SetTexture(const std::string& tag, engine::Object* texture) {
  auto it = textures_.find(tag);
  if (texture == nullptr || it == textures_.end() || it->second.empty()) return false;
  for (ObjectViewTextureRanderer& entry : it->second) entry.SetTexture(texture);
  return true;
}

// Hands out the stored list itself, not a copy; null when Collect found no renderer with the tag.
const std::vector<ObjectViewTextureRanderer>* ObjectViewHouse::Textures(const std::string& tag) const {
  auto it = textures_.find(tag);
  return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace PrivateLand
