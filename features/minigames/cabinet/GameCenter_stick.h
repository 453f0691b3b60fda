#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
}

// The virtual pad's stick: pressed at a screen point its base moves there;
// dragged, its knob follows the pointer within the base's radius. Each
// press and drag reports the knob's offset over the radius (each component
// -1 to 1), the release reports (0, 0) not pressed. On the pad's canvas
// the pointer going down on its area, dragging and coming up drive it, and
// its base and knob pictures follow (the base's half width is the radius).
class GameCenter_stick : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
 public:
  using Func_OnMoveStick = std::function<void(engine::Vector2 stick, bool pressed)>;

  // The base's width in screen pixels; the radius is half of it.
  void SetBaseWidth(float width) { radius = width * 0.5f; }
  void OnPress(engine::Vector2 screenPoint);
  void OnDrag(engine::Vector2 screenPoint);
  void OnRelease();
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  Func_OnMoveStick onMoveStick;
  engine::Vector2 basePosition;
  engine::Vector2 knobLocalPosition;
  engine::Vector2 knobValue;
  float radius = 0.0f;
  engine::Ref<engine::RectTransform> rectBackground;
  engine::Ref<engine::RectTransform> rectKnob;

 private:
  void Start() override;
  void Move(engine::Vector2 offset);
};
