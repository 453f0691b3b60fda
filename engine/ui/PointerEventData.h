#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// One pointer (a finger, or a mouse button) as the event system tracks it
// and hands it to handlers. Positions are screen pixels, origin at the
// bottom-left; times are realtime seconds since start-up.
class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  // Pointer ids of the mouse buttons; touches use their finger ids (0, 1...).
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  explicit PointerEventData(EventSystem* system = nullptr) : BaseEventData(system) {}

  int pointerId = kMouseLeftId;
  InputButton button = InputButton::Left;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // The object under the pointer, and its ancestors that got an enter.
  Ref<SceneObject> pointerEnter;
  std::vector<Ref<SceneObject>> hovered;
  // The object that took the press (down handler, or else click handler).
  Ref<SceneObject> pointerPress;
  // The previous press, for click counting.
  Ref<SceneObject> lastPress;
  // The object under the pointer at the press, handler or not.
  Ref<SceneObject> rawPointerPress;
  // The click handler found at the press.
  Ref<SceneObject> pointerClick;
  // The drag handler found at the press.
  Ref<SceneObject> pointerDrag;

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.0f;
  double pressTime = 0.0;
  bool longPressSent = false;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
  const Camera* enterEventCamera() const;
  const Camera* pressEventCamera() const;
};

}  // namespace engine
