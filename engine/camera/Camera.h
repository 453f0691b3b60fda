#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// What a camera clears its target with before it draws.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera: its pose is its object's transform (looking along +Z, Y up), with
// a vertical field of view in degrees (or an orthographic half height), clip
// planes, a viewport rect on the screen and an aspect ratio that follows the
// screen unless set. Everything that maps between world, viewport and screen
// computes for real; drawing is not done headless, so the culling mask, depth
// and post-processing flag are settings that others read.
//
// The world-to-camera, projection and culling matrices follow the pose and
// the lens until set; a set matrix stays until its Reset (a mirrored or
// obliquely clipped camera sets them each time it renders).
//
// Screen points are pixels with the origin at the bottom-left of the screen;
// viewport points run from (0, 0) bottom-left to (1, 1) top-right of the
// camera's rect. The z of a screen or viewport point is the distance in front
// of the camera along its forward axis.
class Camera : public Behaviour {
 public:
  static constexpr unsigned kEverything = 0xFFFFFFFFu;

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  // Half the view's height in world units, for orthographic cameras.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float value) { orthographicSize_ = value; }

  // Width over height: the pixel rect's until set, then the set value until
  // ResetAspect.
  float aspect() const;
  void SetAspect(float value);
  void ResetAspect() { aspectSet_ = false; }

  // The normalised viewport rect on the screen (0, 0, 1, 1 by default).
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& value) { rect_ = value; }
  // The rect in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Layers this camera shows, one bit per layer (all by default).
  unsigned cullingMask() const { return cullingMask_; }
  void SetCullingMask(unsigned mask) { cullingMask_ = mask; }
  // Drawing order: cameras with a greater depth draw on top.
  float depth() const { return depth_; }
  void SetDepth(float value) { depth_ = value; }
  bool renderPostProcessing() const { return postProcessing_; }
  void SetRenderPostProcessing(bool value) { postProcessing_ = value; }
  // Whether the camera draws shadows (on by default).
  bool renderShadows() const { return shadows_; }
  void SetRenderShadows(bool value) { shadows_ = value; }
  // The texture the camera renders into (kept as set; nothing draws);
  // none renders to the screen.
  Object* targetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(Object* texture) { targetTexture_ = texture; }

  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  // The colour a SolidColor clear fills with.
  const Color& backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

  // World to view space: the inverse of the pose, without scale, until set.
  Matrix4x4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4x4& matrix);
  void ResetWorldToCameraMatrix() { worldToCameraSet_ = false; }
  // From the lens (field of view or size, aspect, clip planes) until set.
  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& matrix);
  void ResetProjectionMatrix() { projectionSet_ = false; }
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
  // What the camera culls its objects with: the view-projection until set.
  Matrix4x4 cullingMatrix() const;
  void SetCullingMatrix(const Matrix4x4& matrix);
  void ResetCullingMatrix() { cullingSet_ = false; }
  // This camera's projection with its near plane replaced by `clipPlane`, a
  // plane in view space (x, y, z, w: a view point v lies on it when
  // (x, y, z)·v + w = 0) whose positive side stays drawn; the far plane is
  // tilted to keep the frustum closed. The camera itself should lie on the
  // negative side. A plane that meets no far corner gives the projection
  // unchanged.
  Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point, in world space.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The first enabled camera, in the order they were enabled, whose object
  // is tagged "MainCamera"; none without one.
  static Camera* main();
  // Enabled cameras by depth (ties in the order they were enabled).
  static std::vector<Camera*> allCameras();
  // The camera rendering at this moment (between its pre- and post-render
  // notices), enabled or not; none outside a render.
  static Camera* current();
  // Render side: the camera that renders from now on (none when it ends).
  static void SetCurrent(Camera* camera);

 private:
  void OnEnable() override;
  void OnDisable() override;

  // View-space point of a viewport point at view depth z.
  Vector3 ViewportToView(const Vector3& viewport) const;

  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  bool aspectSet_ = false;
  float aspect_ = 1.0f;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  unsigned cullingMask_ = kEverything;
  float depth_ = 0.0f;
  bool postProcessing_ = false;
  bool shadows_ = true;
  Ref<Object> targetTexture_;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool worldToCameraSet_ = false;
  bool projectionSet_ = false;
  bool cullingSet_ = false;
  Matrix4x4 worldToCamera_;
  Matrix4x4 projection_;
  Matrix4x4 culling_;
};

}  // namespace engine
