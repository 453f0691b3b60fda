#pragma once

#include <functional>
#include <memory>

#include "data/rows/GameCameraPreset.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouch.h"
#include "input/camera/MirelCameraCollisionCorrect.h"
#include "input/camera/MirelCameraMoveZoom.h"
#include "input/camera/MirelCameraStateBlend.h"
#include "input/camera/MirelTouchDeceleration.h"
#include "util/MirelState.h"

class MirelCamera;
class MirelCameraManager;
class MirelMainVirtualCamera;

// What the camera manager hands a state at its entry.
struct MirelCameraStateParam {
  bool isBlendMode = false;
  GameCameraPreset::Ptr _cameraPreset;
};

// The base of the play camera's states: a concrete state computes a pose
// (position, rotation, look target) and sets its options; the base applies
// the preset, the entry blend, touch inertia, the fixed field of view, the
// forced point of view, ground and obstacle correction, and hands the pose
// to the game camera. Angles in degrees, distances in world units.
class MirelCameraState : public MirelState {
 public:
  static constexpr float PITCH_MIN = -25.0f;
  static constexpr float PITCH_MAX = 45.0f;

  struct ForcePointOfViewStateType {
    static constexpr int NONE = 0, PLAY = 1, STOPPING = 2;
  };
  // TYPE_INGMAE_OPTION.
  static constexpr int kInGameOptionDefault = 0;
  static constexpr int kInGameOptionUiOff = 1;

  struct Option {
    int _cameraMode = 0;
    bool _isDecleration = false;
    bool _isBottomCollision = false;
    bool _isForceView = false;
    bool _isVirtualCamera = false;
    bool _isBlendUpdate = false;
    bool _isCameraShake = false;
    bool _isFixFov = false;
    float _targetFixFov = 55.0f;
  };

  explicit MirelCameraState(int mode);

  void EnterState() override;
  void LateUpdateState(float fDelta) override;
  void LeaveState() override;

  virtual bool SetBlendValues(MirelCameraStateBlend&) { return false; }
  virtual void OnFinishBlend() {}
  virtual void OnStart() {}
  virtual bool OnCalculateCameraTransform(engine::Vector3&, engine::Quaternion&, engine::Vector3&) { return false; }
  virtual void OnEnd() {}
  virtual void SetOption(Option& option) = 0;
  virtual void SetZoomInOut(float, float) {}
  virtual void OnTouchMoveBegin(engine::Vector2 touchScreenPos, MirelTouch::eEXT_TYPE type);
  virtual void OnTouchMove(float, float, float, engine::Vector2, MirelTouch::eEXT_TYPE) {}
  virtual void OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay, MirelTouch::eEXT_TYPE type);
  virtual void OnTwoTouchMove(float, float) {}

  void SetCameraPreset(const GameCameraPreset::Ptr& cameraPreset);
  void ApplyTransform();
  bool UpdateCollisionCorrect(float dt);
  void UpdateLocationNavigation(float rotY);
  void UpdateForcePointOfView(float dt);
  void SetForcePointOfView(engine::Vector2 degree, float speed, float distance, int inGameOption);
  int CalcZoomDist(float deltaX, float minZoomDist, float maxZoomDist);
  int CalcZoomDist(float deltaX, float deltaTime, float minZoomDist, float maxZoomDist, bool isSetZoomSpeed);
  void AddCameraPosition(const engine::Vector3& pos);
  engine::Vector3 GetForceCalculatePosition();
  bool GetForceCalculatePositionAndRotation(engine::Vector3& position, engine::Quaternion& rotation);
  float GetDistRate() const { return _camDist != 0.0f ? _inverseCamDist / _camDist : 0.0f; }

  const engine::Vector3& Position() const { return _position; }
  const engine::Quaternion& Rotation() const { return _rotation; }
  const engine::Vector3& LookTargetPosition() const { return _lookTargetPosition; }
  const Option& option() const { return _option; }
  int ForcePointOfViewState() const { return _forcePointOfViewState; }
  void SetForcePointOfViewState(int value);
  float CameraYaw() const { return _cameraRot.y; }
  void SetCameraYaw(float value) { _cameraRot.y = value; }
  float CameraPitch() const { return _cameraRot.x; }
  void SetCameraPitch(float value) { _cameraRot.x = value; }
  // Pitch (x) and yaw (y) together.
  engine::Vector2 CameraRot() const { return _cameraRot; }
  void SetCameraRot(const engine::Vector2& value) { _cameraRot = value; }
  float InverseCamDist() const { return _inverseCamDist; }
  void SetInverseCamDist(float value) { _inverseCamDist = value; }
  float CamRenderDist() const { return _camRenderDist; }
  float CamDist() const { return _camDist; }
  bool IsBlendUpdate() const { return _option._isBlendUpdate; }
  bool IsDistanceZoomMode() const { return _isDistanceZoomMode; }
  const GameCameraPreset::Ptr& CameraPreset() const { return _cameraPreset; }
  const MirelCameraCollisionCorrect& CollisionCorrect() const { return _cameraCollisionCorrect; }

  // The auto-camera option of the preset applied last by any state.
  static bool IsAutoCameraOption(int value) { return _autoCameraOption == value; }
  static inline int _autoCameraOption = 0;

 protected:
  // The shaker's offsets of this frame; the last ones stay without a shaker.
  void CopyCameraShake(const MirelCamera& camera);

  // Helpers of the scripted content cameras. The rig of the game camera;
  // none without one.
  static MirelMainVirtualCamera* MainRig();
  // The rig's body damping at once, with no aim damping and no dead zone.
  static void SetDamping(const engine::Vector3& bodyDamping);
  static void RevertDamping(bool isLerp);
  // The game camera at `position` at once (its follow target in virtual mode).
  static void PlaceCamera(const engine::Vector3& position);
  // The unit vector from `from` to `to`, zero below a length of 1e-5.
  static engine::Vector3 DirectionTo(const engine::Vector3& from, const engine::Vector3& to);
  // The local player's current position; zero without one.
  static engine::Vector3 PlayerPosition();
  // Back to the in-game content set (this state leaves).
  void ReturnToInGame();
  // A routine on the camera manager, so that it ends with the play scene's
  // camera; an empty handle without a manager.
  engine::RoutineHandle StartStateRoutine(std::function<engine::Routine()> routine);
  void StopStateRoutine(engine::RoutineHandle& handle);

  engine::Vector3 _position;
  engine::Quaternion _rotation = engine::Quaternion::Identity();
  engine::Vector3 _lookTargetPosition;
  engine::Vector2 _cameraRot;
  engine::Vector2 _originCameraRot;
  engine::Vector3 _posShake;
  engine::Vector3 _rotShake;
  bool _isDistanceZoomMode = false;
  float _camRenderDist = 1.0f;
  float _inverseCamDist = 0.0f;
  float _cameraDistance = 0.0f;
  float _minZoomDist = 3.0f;
  float _maxZoomDist = 3.4f;
  float _cur_MaxInverseCamDist = 0.0f;
  float _camDist = 1.0f;
  float _walkingFOV = 0.0f;
  float _zoomingCurTime = 0.0f, _zoomingSpeed = 0.0f;
  float _verticalPosition = 0.0f, _horizonPosition = 0.0f;
  int _forcePointOfViewState = ForcePointOfViewStateType::NONE;
  MirelCameraStateParam _cameraStateParam;
  MirelCameraManager* _cameraMgr = nullptr;
  std::unique_ptr<MirelTouchDeceleration> _touchYawDeceleration, _touchPitchDeceleration;
  Option _option;
  MirelCameraCollisionCorrect _cameraCollisionCorrect;
  // The move zoom offset each state owns (its rule lives in the class).
  MirelCameraMoveZoom _cameraMoveZoom;
  engine::Vector2 _forcePointRot;
  float _forcePointSpeed = 0.0f;
  float _forcePointInverseCamDist = 0.0f;
  float _zoomingDecSpeed = 0.0f, _zoomLastTime = 0.0f;
  float _zoomingExtTime = 0.14f;
  bool isOptionInit = false;
  int _inGameOption = kInGameOptionDefault;
  MirelCameraStateBlend _cameraBlend{1.0f};
  GameCameraPreset::Ptr _cameraPreset;
};
