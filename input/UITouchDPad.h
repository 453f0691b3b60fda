#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouch.h"

// The on-screen move pad: its areas in screen pixels, the pad root and
// its knob, and the link to the d-pad control. The d-pad's frame runs in
// its late update, after every update. The latest enabled pad view is the
// one the touch processes use.
class UITouchDPad : public engine::Behaviour {
 public:
  static UITouchDPad* Current();
  // A pad view with its root "JoyStickRoot" and knob "JoyStickCenter" at
  // `home`, under `parent`.
  static UITouchDPad* Create(engine::Transform* parent, const engine::Rect& padArea, const engine::Vector3& home);

  // began: BeginDrag in the touch start area; moved: MoveDrag; ended:
  // EndDrag; other phases nothing.
  void TouchControl(const MirelTouch& touche);
  // False inside an exclude area, else inside the pad or start area.
  bool CheckTouchArea(const engine::Vector3& position) const;
  // A key movement for the keyboard stick; (0, 0) means no key down.
  void NewUpdateKeyBoardDown(float movement_x, float movement_y);
  // The touch stick is live and points down the screen: backwards from the
  // camera's view.
  bool IsBackMoving() const;

  engine::Rect padArea;
  engine::Rect touchStartArea;
  std::vector<engine::Rect> excludeAreas;
  engine::Vector3 homePosition;
  engine::Transform* JoyStickCenter() const { return joyStickCenter_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> joyStickCenter_;
};
