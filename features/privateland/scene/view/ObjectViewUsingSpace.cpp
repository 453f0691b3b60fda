/*
 * Keeps three trigger boxes on child objects and answers bounds and ray questions from them. Each
 * box is created when first asked for, and Set gives them their sizes. Set must run before
 * SetPickCollider, which caps the pick box by the stored size; running Set again returns the pick
 * box to the full using size.
 */
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"

#include <algorithm>
#include <limits>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/scene/view/ObjectView.h"

namespace PrivateLand {

namespace {

// The clamp matters for thin objects: a size of 0.2 gives 0, not -0.05.
float Shrunk(float v) { return std::max(0.0f, v - ObjectViewUsingSpace::kCheckShrink); }

}  // namespace

engine::BoxCollider* ObjectViewUsingSpace::Box(engine::Ref<engine::BoxCollider>& slot, const char* name) {
  if (engine::BoxCollider* box = slot.Get()) return box;
  engine::SceneObject* object = engine::SceneObject::Create(name, transform());
  engine::BoxCollider* box = object->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  // Filling the slot makes later calls return this box; a slot that reads null gets a new child.
  slot = box;
  return box;
}

engine::BoxCollider* ObjectViewUsingSpace::UsingBox() { return Box(using_, "usingSpace"); }
engine::BoxCollider* ObjectViewUsingSpace::CheckBox() { return Box(check_, "checkCollider"); }
engine::BoxCollider* ObjectViewUsingSpace::PickBox() { return Box(pick_, "pickCollider"); }

ObjectViewUsingSpace* ObjectViewUsingSpace::Set(ObjectView& view, const engine::Vector3& center,
                                                const engine::Vector3& size) {
  view_ = &view;
  center_ = center;
  size_ = size;
  engine::BoxCollider* box = UsingBox();
  box->center = center;
  box->size = size;
  const bool interaction = view.ObjectData() && view.ObjectData()->IsInteraction();
  // Both cases write the layer and the tag, so a repeated Set also undoes the interaction values.
  box->sceneObject()->SetLayer(engine::Layers::NameToLayer(interaction ? "Character" : "Default"));
  box->sceneObject()->SetTag(interaction ? "PickableObject_Housing" : "Untagged");
  engine::BoxCollider* check = CheckBox();
  check->center = center;
  check->size = {Shrunk(size.x), Shrunk(size.y), Shrunk(size.z)};
  // With the children at a zero pose, centre and size read directly in the view's frame.
  for (engine::BoxCollider* b : {box, check, PickBox()}) {
    b->transform()->SetLocalPosition(engine::Vector3::Zero());
    b->transform()->SetLocalRotation(engine::Quaternion::Identity());
  }
  // `center` is not used here: the pick box stands on the origin, so a height of 2 puts its centre
  // at y = 1.
  PickBox()->center = {0.0f, size.y * 0.5f, 0.0f};
  PickBox()->size = size;
  return this;
}

engine::Bounds ObjectViewUsingSpace::Bounds() { return UsingBox()->bounds(); }

engine::Bounds ObjectViewUsingSpace::CheckColliderBounds() { return CheckBox()->bounds(); }

engine::Bounds ObjectViewUsingSpace::GetCheckColliderBoundsByDelta(const engine::Vector3& delta, float rotate) {
  // The real check box is moved, measured and returned to the zero pose that Set gave it. The
  // bounds must be read before the reset.
  engine::Transform* box = CheckBox()->transform();
  box->SetLocalPosition(delta);
  box->SetLocalRotation(engine::Quaternion::Euler(0.0f, rotate, 0.0f));
  const engine::Bounds moved = CheckBox()->bounds();
  box->SetLocalPosition(engine::Vector3::Zero());
  box->SetLocalRotation(engine::Quaternion::Identity());
  return moved;
}

void ObjectViewUsingSpace::SetPickCollider(const std::vector<engine::Renderer*>& renderers) {
  bool any = false;
  engine::Bounds joined;
  for (const engine::Renderer* renderer : renderers) {
    if (renderer == nullptr) continue;
    if (!any) {
      // The first bounds are assigned, not joined, because the default box would otherwise count
      // as part of the union.
      joined = renderer->bounds();
      any = true;
    } else {
      joined.Encapsulate(renderer->bounds());
    }
  }
  if (!any) return;
  const engine::Vector3 size = joined.size();
  // The cap works per axis: joined bounds of (3, 1, 2) and a using size of (2, 2, 2) give (2, 1,
  // 2).
  const engine::Vector3 capped{std::min(size.x, size_.x), std::min(size.y, size_.y), std::min(size.z, size_.z)};
  PickBox()->size = capped;
  PickBox()->center = {0.0f, capped.y * 0.5f, 0.0f};
}

void ObjectViewUsingSpace::SetPickCollider(engine::SceneObject& root) {
  SetPickCollider(root.GetComponentsInChildren<engine::Renderer>(true));
}

engine::Vector3 ObjectViewUsingSpace::PickSize() { return PickBox()->size; }

std::optional<float> ObjectViewUsingSpace::Raycast(const engine::Ray& ray) {
  float distance = 0.0f;
  engine::Vector3 normal;
  if (!PickBox()->Cast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), 0.0f, distance, normal)) {
    return std::nullopt;
  }
  return distance;
}

}  // namespace PrivateLand
