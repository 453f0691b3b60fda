/*
 * Computes a camera's matrices and maps points between world, viewport and screen. World points
 * reach the viewport through worldToCameraMatrix and projectionMatrix; the way back goes through
 * ViewportToView, which works from the lens fields, and then the transform. Screen and viewport
 * points convert through pixelRect, so they follow the current Screen size. OnEnable and OnDisable
 * keep the shared list that main and allCameras read, while the rendering camera is held apart
 * from it.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/EnabledList.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

EnabledList<Camera>& Enabled() {
  static EnabledList<Camera> cameras;
  return cameras;
}

// The camera rendering now.
struct CurrentCamera {
  Ref<Camera> camera;
};

CurrentCamera& Current() { return ResettingState<CurrentCamera>(); }

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

float Camera::aspect() const {
  if (aspectSet_) return aspect_;
  const Rect r = pixelRect();
  // A rect without height gives 1 instead of a division by zero. The right half of a 1920 x 1080
  // screen is 960 x 1080, so its aspect is about 0.89.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float value) {
  aspect_ = value;
  aspectSet_ = true;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return Rect(rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (worldToCameraSet_) return worldToCamera_;
  const Transform* t = transform();
  // The scale is fixed at one so that a scaled object does not stretch the view. View z is not
  // negated: it grows in front of the camera, so the mappings can report it as the distance.
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One()).Inverse();
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix) {
  worldToCamera_ = matrix;
  worldToCameraSet_ = true;
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix) {
  projection_ = matrix;
  projectionSet_ = true;
}

Matrix4x4 Camera::cullingMatrix() const { return cullingSet_ ? culling_ : viewProjectionMatrix(); }

void Camera::SetCullingMatrix(const Matrix4x4& matrix) {
  culling_ = matrix;
  cullingSet_ = true;
}

// The clip-space near plane is row 2 + row 3 (z >= -w). Row 2 becomes
// c - row 3 so that the near plane is c, the view plane scaled so that the
// far plane (2 row 3 - c) passes through the frustum corner opposite it.
Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
  Matrix4x4 projection = projectionMatrix();
  // Unprojects the far corner on the plane's positive side. Its clip w is 1, so row 3 times the
  // corner is 1, and with scale = 2 / dot the new far plane, 2 row 3 - c, comes to 2 - 2 = 0
  // there.
  const Vector4 corner = projection.Inverse() * Vector4(Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f);
  const float dot = clipPlane.x * corner.x + clipPlane.y * corner.y + clipPlane.z * corner.z + clipPlane.w * corner.w;
  if (dot == 0.0f) return projection;
  const float scale = 2.0f / dot;
  // Only row 2 changes, so x, y and w, and with them the place on screen, stay as they were; just
  // the depth differs.
  projection(2, 0) = clipPlane.x * scale - projection(3, 0);
  projection(2, 1) = clipPlane.y * scale - projection(3, 1);
  projection(2, 2) = clipPlane.z * scale - projection(3, 2);
  projection(2, 3) = clipPlane.w * scale - projection(3, 3);
  return projection;
}

Camera* Camera::current() { return Current().camera.Get(); }
void Camera::SetCurrent(Camera* camera) { Current().camera = camera; }

Matrix4x4 Camera::projectionMatrix() const {
  if (projectionSet_) return projection_;
  const float a = aspect();
  if (orthographic_) {
    const float h = orthographicSize_;
    return Matrix4x4::Ortho(-h * a, h * a, -h, h, near_, far_);
  }
  return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  // With w at 0 there is nothing to divide by, so the point is reported at the viewport's centre.
  if (clip.w == 0.0f) return {0.5f, 0.5f, view.z};
  return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToView(const Vector3& viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const float a = aspect();
  if (orthographic_) return {nx * orthographicSize_ * a, ny * orthographicSize_, viewport.z};
  const float halfHeight = std::tan(fieldOfView_ * 0.5f * kDegToRad);
  // For a 60 degree field of view, aspect 2 and the viewport point (1, 0.5) at depth 10, nx is 1
  // and ny is 0, so x is about 0.577 * 2 * 10 = 11.5 and y is 0.
  return {nx * halfHeight * a * viewport.z, ny * halfHeight * viewport.z, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * ViewportToView(viewport);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  const float x = r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f;
  const float y = r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f;
  return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Transform* t = transform();
  const Quaternion rotation = t->rotation();
  const Vector3 onNear = ViewportToView(Vector3(viewport.x, viewport.y, near_));
  const Vector3 origin = t->position() + rotation * onNear;
  // Orthographic rays all run along forward. In perspective the offset from the camera to the near
  // point is itself the direction, which needs a near distance other than 0.
  const Vector3 direction = orthographic_ ? rotation * Vector3::Forward() : rotation * onNear;
  return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 v = ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f));
  return ViewportPointToRay(Vector2(v.x, v.y));
}

Camera* Camera::main() {
  for (Camera* c : Enabled().Live())
    if (c->sceneObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = Enabled().Live();
  // A stable sort keeps cameras of equal depth in list order; it works on a local vector, so the
  // order that main walks is left alone.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

void Camera::OnEnable() { Enabled().Add(this); }
void Camera::OnDisable() { Enabled().Remove(this); }

}  // namespace engine
