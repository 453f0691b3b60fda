/*
 * Projects a world point onto the canvas and moves the element there; while a reference is
 * missing, the element stays where it was.
 */
#include "ui/framework/ElementFollow3dObject.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "util/CanvasExtensions.h"

namespace Core::UI::View::Element {

void ElementFollow3dObject::Set(engine::Component* target, engine::Camera* camera, engine::RectTransform* canvas) {
  _target = target ? target->transform() : nullptr;
  _camera = camera;
  _canvas = canvas;
  UpdatePosition();
}

void ElementFollow3dObject::Set(engine::SceneObject* target, engine::Camera* camera, engine::RectTransform* canvas) {
  Set(target ? static_cast<engine::Component*>(target->transform()) : nullptr, camera, canvas);
}

void ElementFollow3dObject::UpdatePosition() {
  engine::Transform* target = _target.Get();
  engine::RectTransform* canvas = _canvas.Get();
  auto* own = engine::RectTransform::Of(this);
  if (!target || !_camera || !canvas || !own) return;
  engine::Vector3 point = target->position();
  // Stays negative when there is no collider, which keeps the target's own height. A flat collider
  // still counts and sets the height to 0.
  float height = -1.0f;
  for (engine::BoxCollider* box : sceneObject()->GetComponentsInChildren<engine::BoxCollider>(true))
    height = std::max(height, box->bounds().extents.y * 2.0f);
  if (height >= 0.0f) point.y = height;
  own->SetAnchoredPosition(CanvasExtensions::WorldToCanvas(canvas, point, _camera.Get()));
}

}  // namespace Core::UI::View::Element
