#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class PointerEventData;
class SceneObject;
}  // namespace engine

// Turns a model by dragging on the object it sits on: one degree of yaw per
// pixel of horizontal movement, the other way round. Only a pointer seen to
// begin its drag turns the model, and only while it is the one pointer
// down; a lifted pointer is forgotten.
class UIModelController : public engine::Behaviour {
 public:
  void SetModel(engine::SceneObject* model);
  engine::SceneObject* GetModel() const { return _model.Get(); }

  void OnBeginDrag(const engine::PointerEventData& e);
  void OnDrag(const engine::PointerEventData& e);
  void OnPointerUp(const engine::PointerEventData& e);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::SceneObject> _model;
  std::map<int, engine::Vector2> _prevPointDic;
  engine::Vector3 _rotationTemp;
};
