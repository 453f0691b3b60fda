#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouch.h"
#include "input/MirelTouchDpadContext.h"

// The touch stick: a floating pad that appears under the finger in its
// start area, follows a finger that runs away from it and returns home a
// while after the release. Positions are screen units of the pad's canvas.
class MirelTouchDpadUI {
 public:
  static constexpr float kStickRadius = 96.0f;
  static constexpr float kDeadZone = 10.0f;

  std::function<void()> OnKeyboardUpEvent;
  std::function<engine::Vector3()> GetOriginPosEvent;
  // A press that never went live: a tap through the pad.
  std::function<void(const MirelTouch&)> OnTapEvent;

  // The knob; its parent is the pad root.
  void SetJoyStick(engine::Transform* joyStickCenter);
  void BeginDrag(const engine::Vector3& position, const engine::Rect& touchStartArea);
  // Whether the stick is live.
  bool MoveDrag(const engine::Vector3& position);
  // Whether a press was in progress. The all-zero touch ends without a pick.
  bool EndDrag(const MirelTouch& touche);
  // The home return.
  void ManualLateUpdate();

  MirelTouchDpadContext& Context() { return _context; }
  const MirelTouchDpadContext& Context() const { return _context; }
  const engine::Vector3& BeginTouchPos() const { return begin_touch_pos; }

 private:
  void SetRoot(const engine::Vector3& p);
  void SetKnob(const engine::Vector3& p);
  engine::Vector3 RootPosition() const;

  engine::Vector3 begin_touch_pos;
  engine::Vector3 move_touch_pos;
  float _revertFixedPosStartupTime = 0.0f;
  float _fixPosRevertTime = 0.5f;
  float _fixedPosStartRange = 150.0f;
  bool _bFixedPos = false;
  engine::Ref<engine::Transform> _joyStickRootTransform;
  engine::Ref<engine::Transform> _joyStickCenterTransform;
  MirelTouchDpadContext _context;
};
