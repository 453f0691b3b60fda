/*
 * Keeps a step's icon position as a shown flag plus a side name, and separately works out where a
 * marker goes beside a target. The placement is static, reads only world corners and never touches
 * the stored side.
 */
#include "features/tutorials/play/MirelTutorialArrow.h"

#include <array>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "features/tutorials/data/DataAction.h"

void MirelTutorialArrow::Show(const Data::Tutorial::DataAction& action, float /*offset*/) {
  _isShow = action.IconPosition != "null";
  // A "null" step leaves the previous side stored, so ArrowSide() is meaningful only while
  // IsShow() is true.
  if (_isShow) _arrowSide = action.IconPosition;
}

// Corners come lower left, upper left, upper right, lower right.
engine::Vector3 MirelTutorialArrow::GetMarkerPos(const engine::RectTransform& targetRect,
                                                 const engine::RectTransform& markRect, const std::string& side) {
  const std::array<engine::Vector3, 4> target = targetRect.GetWorldCorners();
  // Half extents: a target 100 wide gives 50, so a marker 20 wide goes 50 + 10 = 60 from the
  // centre.
  const float hw = (target[2].x - target[0].x) * 0.5f;
  const float hh = (target[2].y - target[0].y) * 0.5f;
  const engine::Vector3 centre(target[0].x + hw, target[0].y + hh, target[0].z);
  const std::array<engine::Vector3, 4> mark = markRect.GetWorldCorners();
  const float mw = std::fabs(mark[2].x - mark[0].x);
  const float mh = std::fabs(mark[2].y - mark[0].y);
  if (side == "left") return centre + engine::Vector3(-1, 0, 0) * (hw + mw / 2);
  if (side == "right") return centre + engine::Vector3(1, 0, 0) * (hw + mw / 2);
  if (side == "top") return centre + engine::Vector3(0, 1, 0) * (hh + mh / 2);
  if (side == "bottom") return centre + engine::Vector3(0, -1, 0) * (hh + mh / 2);
  return engine::Vector3(0, 0, 0);
}
