/*
 * Turns pointer drags on its object into yaw of a separate model. Awake connects the object's
 * event trigger to the handlers; a drag's start stores the pointer's position and the model's
 * angles, and later moves change the yaw by the distance since the last one.
 */
#include "ui/widgets/modelview/UIModelController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

namespace {

// fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here, while 730 becomes 10.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

}  // namespace

void UIModelController::Awake() {
  engine::EventTrigger* trigger = sceneObject()->GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = sceneObject()->AddComponent<engine::EventTrigger>();
  // The trigger keeps these handlers, so they hold a reference that can be tested in case this
  // component is gone.
  engine::Ref<UIModelController> self(this);
  auto pointer = [self](void (UIModelController::*handler)(const engine::PointerEventData&)) {
    return [self, handler](engine::BaseEventData& data) {
      auto* e = dynamic_cast<engine::PointerEventData*>(&data);
      if (self && e) (self.Get()->*handler)(*e);
    };
  };
  trigger->Add(engine::EventTriggerType::BeginDrag).Add(pointer(&UIModelController::OnBeginDrag));
  trigger->Add(engine::EventTriggerType::Drag).Add(pointer(&UIModelController::OnDrag));
  trigger->Add(engine::EventTriggerType::PointerUp).Add(pointer(&UIModelController::OnPointerUp));
  // A click does nothing.
  trigger->Add(engine::EventTriggerType::PointerClick);
}

void UIModelController::SetModel(engine::SceneObject* model) { _model = model; }

void UIModelController::OnBeginDrag(const engine::PointerEventData& e) {
  engine::SceneObject* model = _model.Get();
  if (!model) return;
  // A drag begun without a model is not stored, so it turns nothing later.
  _prevPointDic[e.pointerId] = e.position;
  const engine::Vector3 euler = model->transform()->eulerAngles();
  _rotationTemp = engine::Vector3(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z));
}

void UIModelController::OnDrag(const engine::PointerEventData& e) {
  engine::SceneObject* model = _model.Get();
  if (!model || _prevPointDic.size() != 1) return;
  auto it = _prevPointDic.find(e.pointerId);
  if (it == _prevPointDic.end()) return;
  // Angles are accumulated here, not read back: yaw 10 and 15 pixels right give -5.
  _rotationTemp.y -= e.position.x - it->second.x;
  model->transform()->SetEulerAngles(_rotationTemp);
  it->second = e.position;
}

void UIModelController::OnPointerUp(const engine::PointerEventData& e) { _prevPointDic.erase(e.pointerId); }
