/*
 * Turns the horizontal movement of a single dragging pointer into an orbit of the camera. Awake
 * connects the object's event trigger to a table of last positions by pointer id. BeginDrag adds
 * an entry, Drag measures from it and moves it on, and PointerUp removes it.
 */
#include "core/create/UIActorModelCameraController.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/camera/Screen.h"

namespace {

const engine::PointerEventData* AsPointer(engine::BaseEventData& data) {
  return dynamic_cast<const engine::PointerEventData*>(&data);
}

}  // namespace

void UIActorModelCameraController::Awake() {
  engine::EventTrigger* trigger = sceneObject()->GetComponent<engine::EventTrigger>();
  // An event trigger already on the object is shared, and its other handlers stay.
  if (!trigger) trigger = sceneObject()->AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTriggerType::Drag).Add([this](engine::BaseEventData& data) {
    if (_prevPointDic.size() != 1) return;
    if (const auto* p = AsPointer(data)) OnDragForSingle(*p);
  });
  trigger->Add(engine::EventTriggerType::BeginDrag).Add([this](engine::BaseEventData& data) {
    if (const auto* p = AsPointer(data)) OnPointDown(*p);
  });
  trigger->Add(engine::EventTriggerType::PointerUp).Add([this](engine::BaseEventData& data) {
    if (const auto* p = AsPointer(data)) OnPointUp(*p);
  });
  trigger->Add(engine::EventTriggerType::PointerClick).Add([this](engine::BaseEventData& data) {
    if (const auto* p = AsPointer(data)) OnClick(*p);
  });
}

void UIActorModelCameraController::OnPointDown(const engine::PointerEventData& data) {
  // Without a camera no pointer is recorded, so the drag that follows is ignored.
  if (!_camera) return;
  _prevPointDic[data.pointerId] = data.position;
}

void UIActorModelCameraController::OnPointUp(const engine::PointerEventData& data) {
  _prevPointDic.erase(data.pointerId);
}

void UIActorModelCameraController::OnDragForSingle(const engine::PointerEventData& data) {
  auto it = _prevPointDic.find(data.pointerId);
  if (it == _prevPointDic.end()) return;
  const int screenWidth = engine::Screen::width();
  if (_camera && _target && screenWidth > 0) {
    // With weight 180 and a screen 1080 wide, a move of 270 to the right gives 270 / 1080 * 180 =
    // 45 degrees. The vertical part of the drag is not used.
    const float degrees = (data.position.x - it->second.x) / static_cast<float>(screenWidth) * weight;
    _camera->RotateAround(_target->position(), engine::Vector3(0.0f, 1.0f, 0.0f), degrees);
  }
  // Moved on even when nothing was turned, so each step covers only the movement since the
  // previous one.
  it->second = data.position;
}
