#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Data::Tutorial {
class DataAction;
}

namespace engine {
class RectTransform;
}

// The pointer arrow of a tutorial step: the side of the target it stands
// on ("left", "right", "top", "bottom"), as the step's icon position names
// it, and the rule that places a marker against that side of a target.
// The arrow itself is not drawn. Main thread only.
class MirelTutorialArrow {
 public:
  // Shown on the action's icon position unless that is "null"; the offset
  // does not move it.
  void Show(const Data::Tutorial::DataAction& action, float offset = 0.0f);
  void Hide() { _isShow = false; }
  bool IsShow() const { return _isShow; }
  const std::string& ArrowSide() const { return _arrowSide; }
  // The arrow is not drawn, so there is nothing to move.
  void UpdateArrowPosition() {}

  // The world position at which the marker touches the target's side from
  // outside; the zero vector for any other side.
  static engine::Vector3 GetMarkerPos(const engine::RectTransform& targetRect, const engine::RectTransform& markRect,
                                      const std::string& side);

 private:
  std::string _arrowSide;
  bool _isShow = false;
};
