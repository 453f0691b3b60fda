#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class RectTransform;
class Camera;

// Screen-space questions about rect frames. `camera` is the camera of a
// camera-space or world-space canvas; null for screen-space overlay canvases,
// whose world space is the screen in pixels. Screen points are pixels with
// the origin at the bottom-left corner.
class RectTransformUtility {
 public:
  // The point where the screen point's ray meets the frame's plane, in the
  // frame's local space. False when the ray misses the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // Inside the frame's rect, shrunk by `padding` (left, bottom, right, top).
  // Minimum edges are inside, maximum edges outside.
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr, const Vector4& padding = Vector4());
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
  // The frame's rect in screen pixels (bounding box of its corners).
  static Rect ScreenRect(const RectTransform* rect, const Camera* camera = nullptr);

  // Anchors `rect` to the part of the screen that `area` covers (pixels) on
  // a screen of `screenSize`; with ignoreX / ignoreY that axis spans the
  // whole screen. Offsets are left alone. False (and nothing changed) when
  // the screen is smaller than 1 pixel or an anchor would be negative or not
  // a number.
  static bool FitToArea(RectTransform* rect, const Rect& area, Vector2 screenSize, bool ignoreX = false,
                        bool ignoreY = false);
};

}  // namespace engine
