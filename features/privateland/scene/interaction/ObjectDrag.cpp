/*
 * Moves the selected object by following the finger over an invisible plane. OnEnable hangs the
 * plane under the object and notes where it was grabbed; OnProcess compares the finger with that
 * grab point, asks the moveQuery hook for a tile and publishes the result. The object is not moved
 * here directly: the change goes out through SourcePlacementObjecChange.
 */
#include "features/privateland/scene/interaction/ObjectDrag.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/scene/interaction/EditModeHooks.h"
#include "features/privateland/scene/interaction/InteractionRules.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "services/InputCameraFace.h"

namespace PrivateLand::Interaction {

namespace {

// Needs both an object being edited and a selection in the existing view. It is asked again on
// each process step, so a drag ends when either goes away.
ObjectView* SelectedWhileEditing() {
  View* view = View::Existing();
  if (view == nullptr || View::EditingObject() == nullptr) return nullptr;
  return view->CurrentSelectObject();
}

}  // namespace

ObjectDrag::~ObjectDrag() {
  // The plane hangs under the last dragged object, not under this one, so it is destroyed
  // explicitly. The reference is empty if it is already gone.
  if (engine::BoxCollider* plane = _dragCollider.Get()) engine::Object::Destroy(plane->sceneObject());
}

engine::BoxCollider& ObjectDrag::DragPlane() {
  // A plane that was destroyed along with the object it hung under is made anew here.
  if (engine::BoxCollider* plane = _dragCollider.Get()) return *plane;
  engine::SceneObject* object = engine::SceneObject::Create(kDragObjectName);
  engine::BoxCollider* plane = object->AddComponent<engine::BoxCollider>();
  // Half the height of 0.1 below the origin, so the top face lies exactly at the object's own
  // height.
  plane->center = engine::Vector3(0.0f, -0.05f, 0.0f);
  plane->size = engine::Vector3(1000.0f, 0.1f, 1000.0f);
  // Only the drag's own rays meet it: it stays with the last dragged
  // object, where a solid plane would be a floor the player walks on.
  plane->isTrigger = true;
  _dragCollider = plane;
  return *plane;
}

bool ObjectDrag::HitPlane(engine::Vector3& point) {
  const std::optional<engine::Ray> ray = InputCameraFace::Get().GameCameraScreenPointToRay(Touch().Now);
  if (!ray) return false;
  float distance = 0.0f;
  engine::Vector3 normal;
  if (!DragPlane().Cast(ray->origin, ray->direction, std::numeric_limits<float>::infinity(), 0.0f, distance, normal)) {
    return false;
  }
  point = ray->GetPoint(distance);
  return true;
}

void ObjectDrag::OnEnable() {
  ObjectView* selected = SelectedWhileEditing();
  if (selected == nullptr) {
    Disable();
    return;
  }
  if (InteractionRules::RefuseRunningMachine(*selected)) {
    Disable();
    return;
  }
  engine::Transform* plane = DragPlane().sceneObject()->transform();
  // The plane takes its place from the new parent, and the local position and rotation are then
  // zeroed, so a turn left from an earlier object does not remain.
  plane->SetParent(selected->sceneObject()->transform(), false);
  plane->SetLocalPosition(engine::Vector3::Zero());
  plane->SetLocalRotation(engine::Quaternion::Identity());
  engine::Vector3 hit;
  if (HitPlane(hit)) _offset = hit - plane->position();
}

void ObjectDrag::OnProcess() {
  ObjectView* selected = SelectedWhileEditing();
  if (selected == nullptr) {
    Disable();
    return;
  }
  engine::Vector3 hit;
  if (!HitPlane(hit)) return;
  // The anchor follows the object. With the object at x 2 grabbed at x 2.3, the offset is 0.3: a
  // finger at 2.6 is 0.3 off and does nothing, one at 2.9 is 0.6 off and asks for a tile. Once the
  // object stands at x 3, the anchor is 3.3.
  const engine::Vector3 anchor = DragPlane().sceneObject()->transform()->position() + _offset;
  const engine::Vector3 d = hit - anchor;
  if (std::fabs(d.x) < kStep && std::fabs(d.y) < kStep && std::fabs(d.z) < kStep) return;
  if (!hooks_.moveQuery) return;
  const std::optional<DragMove> move = hooks_.moveQuery(*selected, d, 0.0f);
  if (!move) return;
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(selected->ObjectId(), move->tile, 0).Update();
  // At another height the same finger meets the plane at another point, so the grab is taken
  // afresh to keep the old offset from causing a further move.
  if (move->heightChanged) OnEnable();
}

void ObjectDrag::OnDisable() { InteractionRules::CentreOnSelected(); }

}  // namespace PrivateLand::Interaction
