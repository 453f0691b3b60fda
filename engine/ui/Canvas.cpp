/*
 * Fits a root screen-space canvas to the screen and answers questions about nested canvases by
 * walking up their parents. Setters that affect placement store their value and call
 * UpdateScreenSpaceRect, which works out the whole rect afresh and leaves nested and world-space
 * canvases alone. Enabling and disabling update the UiRuntime registration and then announce the
 * hierarchy change. Screen size is read only during an update, so a new size takes effect at the
 * next one.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

Event<>& Canvas::willRenderCanvases() {
  // Created on first use and shared by all canvases.
  static Event<> event;
  return event;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  UpdateScreenSpaceRect();
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negated test so that NaN is refused too; the factor later divides the screen
  // size.
  if (!(factor > 0.0f)) {
    Log::Error("ui", "Canvas '{}': scale factor {} refused (must be above 0)", name(), factor);
    return;
  }
  if (factor == scaleFactor_) return;
  scaleFactor_ = factor;
  UpdateScreenSpaceRect();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  UpdateScreenSpaceRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  UpdateScreenSpaceRect();
}

Canvas* Canvas::parentCanvas() const {
  const Transform* p = transform() ? transform()->parent() : nullptr;
  if (!p) return nullptr;
  // The search starts at the parent: a canvas that found itself would keep the loop in rootCanvas
  // from ending.
  return p->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return const_cast<Canvas*>(c);
}

// Climbs until a canvas overrides or has no parent: a plain nested canvas with order 5 under a
// root with order 2 gives 2.
int Canvas::effectiveSortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  const Canvas* p = parentCanvas();
  return p ? p->effectiveSortingOrder() : sortingOrder_;
}

bool Canvas::IsDrawn() const {
  for (const Canvas* c = this; c; c = c->parentCanvas()) {
    if (!c->isActiveAndEnabled()) return false;
  }
  return true;
}

bool Canvas::isScreenSpaceOverlay() const {
  const Canvas* root = rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_);
}

Camera* Canvas::eventCamera() const {
  if (isScreenSpaceOverlay()) return nullptr;
  return rootCanvas()->worldCamera_.Get();
}

Rect Canvas::pixelRect() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ != RenderMode::WorldSpace)
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // World space has no screen rect, so the default one is returned.
  return Rect();
}

void Canvas::Awake() {
  UIBehaviour::Awake();
  UpdateScreenSpaceRect();
}

void Canvas::OnEnable() {
  UiRuntime::Register(this);
  UpdateScreenSpaceRect();
  if (sceneObject()) UIBehaviour::NotifyCanvasHierarchyChanged(*sceneObject(), false);
}

void Canvas::OnDisable() {
  UiRuntime::Unregister(this);
  if (sceneObject()) UIBehaviour::NotifyCanvasHierarchyChanged(*sceneObject(), false);
}

// A new parent can turn a nested canvas into a root, which then needs its screen rect.
void Canvas::OnTransformParentChanged() { UpdateScreenSpaceRect(); }

void Canvas::UpdateScreenSpaceRect() {
  if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float s = scaleFactor_;
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  rt->SetAnchors(Vector2::Zero(), Vector2::Zero());
  rt->SetPivot({0.5f, 0.5f});
  // For a 1920 x 1080 screen at scale 2 the size is 960 x 540 units, which the scale of 2 brings
  // back to the full screen.
  rt->SetSizeDelta(screen / s);
  if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_) {
    PlaceInFrontOfCamera();
    return;
  }
  const Vector3 scale(s, s, s);
  const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
  // Each value is written only if it differs, so repeating the update on an unchanged screen
  // leaves these three untouched.
  if (rt->localScale() != scale) rt->SetLocalScale(scale);
  if (rt->rotation() != Quaternion::Identity()) rt->SetRotation(Quaternion::Identity());
  if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::PlaceInFrontOfCamera() {
  RectTransform* rt = rectTransform();
  const Camera* cam = worldCamera_.Get();
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // The canvas plane lies planeDistance in front of the camera; the screen
  // points of its centre, right edge and top edge give the world size of a
  // screen pixel and the up direction.
  const Vector3 centre = cam->ScreenToWorldPoint({w * 0.5f, h * 0.5f, planeDistance_});
  const Vector3 right = cam->ScreenToWorldPoint({w, h * 0.5f, planeDistance_});
  const Vector3 top = cam->ScreenToWorldPoint({w * 0.5f, h, planeDistance_});
  // Half the width in pixels lies between the two points: 96 world units over 960 pixels is 0.1
  // per pixel. At scale 2 that makes k 0.2, and a canvas 960 units wide spans 192, the whole view.
  const float unitsPerPixel = Vector3::Distance(centre, right) / (w * 0.5f);
  const Vector3 up = (top - centre).Normalized();
  const float k = unitsPerPixel * scaleFactor_;
  rt->SetLocalScale({k, k, k});
  // Taking up from the camera's own screen points makes the canvas roll with the camera.
  rt->SetRotation(Quaternion::LookRotation(cam->transform()->forward(), up));
  rt->SetPosition(centre);
}

}  // namespace engine
