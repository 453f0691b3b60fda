#pragma once

#include <string>
#include <vector>

#include "actor/MirelTransform.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "input/camera/MirelBlurBackGround.h"

namespace engine {
class RenderPipelineAsset;
class ScriptableRenderer;
}  // namespace engine

class MirelMainVirtualCamera;
namespace engine {
class CameraBrain;
class VirtualCamera;
class Texture2D;
}

// The one game camera of the play scene: the main camera, the effect
// camera drawn over it and the main virtual camera rig. The camera states
// place it with the transform calls the actors use; in virtual mode the
// base moves the rig's follow target and turns the rig, and the brain
// copies the rig's pose to the main camera, in normal mode the base moves
// and turns the main camera itself. It keeps field of view, clip planes
// and aspect the same on every camera and a stack of culling masks for
// panels that hide the world.
class MirelCamera : public MirelTransform {
 public:
  static constexpr int NORMAL_CAMERA = 0;
  static constexpr int VIRTUAL_CAMERA = 1;
  // Panels pair every mask change with a revert; a stack deeper than this
  // has lost its pairs, and its oldest entries go.
  static constexpr std::size_t kMaxRevertLayers = 32;

  // The game camera while the camera manager lives; none otherwise.
  static MirelCamera* TryGetGameCamera();

  void Setup(engine::Camera* mainCamera, engine::Camera* fxCamera, MirelMainVirtualCamera* mainVirtualCamera);

  engine::Camera* MainCamera() const { return _mainCamera.Get(); }
  engine::Camera* FxCamera() const { return _fxCamera.Get(); }
  MirelMainVirtualCamera* MainVirtualCamera() const { return _mainVirtualCamera.Get(); }
  // The main camera's transform, fetched once at first use.
  engine::Transform* CachedMainCamTransform() const;
  engine::Transform* CameraTransform() const { return CachedMainCamTransform(); }
  // The brain's live virtual camera; none without a brain.
  engine::VirtualCamera* CurActiveVirtualCamera() const;
  // The camera touch rays are cast from: the world map's own camera while
  // the play camera is in its world-map state, else the main camera.
  engine::Camera* ActiveCamera() const;
  int Mode() const { return _mode; }
  void SetMode(int mode);

  float FieldOfView() const;
  void SetFieldOfView(float fov);
  float NearClipPlane() const;
  void SetNearClipPlane(float value);
  float FarClipPlane() const;
  void SetFarClipPlane(float value);
  float Aspect() const;

  engine::Vector3 VirtualCamLookTargetPosition() const;
  void SetLookTargetPosition(const engine::Vector3& position);
  void AddLookTargetPosition(const engine::Vector3& offset);
  // Positions whose x is not a number are dropped. A set position is the
  // default status's and written at once, whatever status and immediacy
  // are asked for; an added one keeps the given status and immediacy (a
  // deferred one is written by the late update). Rotations are the base's:
  // stored and written at once.
  void SetPosition(const engine::Vector3& value, int status, bool applyImmediate) override;
  void AddPosition(const engine::Vector3& value, int status, bool applyImmediate) override;
  // The rendered camera's position (the main camera's, not the follow
  // target's).
  engine::Vector3 GetCurPosition() const override;
  // The rendered camera's rotation; `Rotation` is the stored one.
  engine::Quaternion GetCurRotation() const;

  void ChangeAspectRatio();
  void ManualUpdate() { ChangeAspectRatio(); }
  // After the camera state's step: the brain, then the base's frame step
  // with the frame's delta time (pending moves, rotations and scales).
  void ManualLateUpdate();

  // Culling masks. Every change pushes the mask it replaces, so each revert
  // restores what its own change found.
  void SetCameraLayer(const std::vector<std::string>& layers);
  void SetCameraLayerEnable(bool enable, const std::vector<std::string>& layers);
  bool IsCameraLayerEnable(const std::string& layer) const;
  bool IsCullingZeroMask() const;
  void SetClearCameraLayer();
  void RevertCameraLayer();
  // One frame of the main camera with the blur pass, read back into the
  // background texture (each capture overwrites it); none without a main
  // camera.
  engine::Texture2D* CaptureBlurBackGroundImage();
  MirelBlurBackGround& BlurBackGround() { return _blurBackGround; }
  // The readable copy of the latest capture (the one texture every capture
  // overwrites).
  engine::Texture2D* BlurBackTexture() const { return _blurBackGround.BlurBackTexture(); }
  // The active render pipeline's default renderer (the one its renderer
  // data list holds at the default index); without an active pipeline an
  // error is logged and there is none.
  static engine::ScriptableRenderer* GetDefaultRenderer();
  // Where the asset's renderer data list keeps its default renderer: the
  // engine's pipeline asset holds one renderer, its default; -1 without an
  // asset.
  static int GetDefaultRendererIndex(const engine::RenderPipelineAsset* asset);
  std::size_t RevertLayerDepth() const { return _lstRevertLayers.size(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Points the base at what the mode moves and turns: the rig's follow
  // target and the rig in virtual mode, the main camera in normal mode.
  void ApplyModeTransforms();
  void PushMask(unsigned mask);

  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Camera> _fxCamera;
  engine::Ref<MirelMainVirtualCamera> _mainVirtualCamera;
  engine::Ref<engine::CameraBrain> _mainCameraBrain;
  mutable engine::Ref<engine::Transform> _cachedMainCamTransform;
  mutable bool _isAllocCachedCam = false;
  int _mode = VIRTUAL_CAMERA;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  float _fov = 0.0f;
  std::vector<unsigned> _lstRevertLayers;
  MirelBlurBackGround _blurBackGround;
};
