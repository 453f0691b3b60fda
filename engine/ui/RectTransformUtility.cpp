/*
 * Converts between screen points and rect frames by casting a ray onto the frame's plane, or by
 * projecting its corners to the screen. The containment test builds on the local point, which
 * builds on the world point, so a failure in an earlier step makes the later ones false as well.
 * Without a camera, world x/y are taken as screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/ui/RectTransform.h"
#include "engine/camera/Camera.h"

namespace engine {
namespace {

// Without a camera the screen is the world: rays come from in front of it.
Ray ScreenRay(Vector2 p, const Camera* camera) {
  if (camera) return camera->ScreenPointToRay(p);
  return Ray(Vector3(p.x, p.y, -100000.0f), Vector3::Forward());
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  const Ray ray = ScreenRay(screenPoint, camera);
  const Plane plane(rect->rotation() * Vector3::Back(), rect->position());
  float enter = 0.0f;
  const float denom = Vector3::Dot(ray.direction, plane.normal);
  // A ray almost parallel to the plane would divide by nearly zero; worldPoint is left untouched.
  if (std::fabs(denom) < 1e-8f) return false;
  // Solves the plane equation for the distance along the ray. An overlay ray from z = -100000 onto
  // an unrotated frame at z = 0 gives 100000.
  enter = -(Vector3::Dot(ray.origin, plane.normal) + plane.distance) / denom;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // A rectangle scaled flat (a scale-in tween's first frame) covers no point;
  // its inverse is no mapping, and reading one would put every point on it.
  if (rect->localToWorldMatrix().Determinant() == 0.0f) return false;
  const Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera, const Vector4& padding) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  Rect r = rect->rect();
  // Padding of 10 on the left and 20 on the right turns a rect from -100 to 100 into one from -90
  // to 80.
  r = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
  return r.Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
  if (!rect) return Rect();
  const auto corners = rect->GetWorldCorners();
  // Seeded with a real corner rather than zero, so that the box does not stretch to the screen's
  // origin.
  Vector2 min = WorldToScreenPoint(camera, corners[0]);
  Vector2 max = min;
  for (const Vector3& c : corners) {
    const Vector2 s = WorldToScreenPoint(camera, c);
    min = Vector2::Min(min, s);
    max = Vector2::Max(max, s);
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool RectTransformUtility::FitToArea(RectTransform* rect, const Rect& area, Vector2 screenSize, bool ignoreX,
                                     bool ignoreY) {
  // Keeps the divisions below away from a zero screen size.
  if (!rect || screenSize.x < 1.0f || screenSize.y < 1.0f) return false;
  Rect a = area;
  if (ignoreX) {
    a.x = 0.0f;
    a.width = screenSize.x;
  }
  if (ignoreY) {
    a.y = 0.0f;
    a.height = screenSize.y;
  }
  // On a 1000 x 2000 screen, an area at (0, 100) of 1000 x 1800 gives anchors (0, 0.05) and (1,
  // 0.95).
  const Vector2 min(a.x / screenSize.x, a.y / screenSize.y);
  const Vector2 max((a.x + a.width) / screenSize.x, (a.y + a.height) / screenSize.y);
  for (float v : {min.x, min.y, max.x, max.y}) {
    // Written as a negated comparison because a comparison with not-a-number is false; v < 0 would
    // let it pass.
    if (!(v >= 0.0f)) return false;  // negative or not a number
  }
  rect->SetAnchors(min, max);
  return true;
}

}  // namespace engine
