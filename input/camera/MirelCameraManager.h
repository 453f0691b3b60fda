#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/camera/GeometryUtility.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouch.h"
#include "input/camera/MirelCameraManagerContext.h"
#include "util/MirelStateMachine.h"

class MirelCamera;
class MirelCameraState;
class MirelInstantMazeCameraState;

// The play scene's camera driver: owns the game camera and the camera
// states, tracks the content set in force and, after every update, runs
// the current state and the camera's own late update. Features name a
// content set to get their camera; camera touches and zoom go to the
// current state. One per play scene.
class MirelCameraManager : public engine::Behaviour {
 public:
  static constexpr int CONTENT_SET_KEY_INGAME = 1;
  static constexpr int CONTENT_SET_KEY_ROULLET = 17;
  static constexpr int CONTENT_SET_KEY_WORLDMAP = 18;
  static constexpr int CONTENT_SET_KEY_TELEPORT = 19;
  static constexpr int CONTENT_SET_KEY_FREEVIEW = 20;
  static constexpr int CONTENT_SET_KEY_HOUSING = 21;
  static constexpr int CONTENT_SET_KEY_ATTENTION = 22;
  static constexpr int CONTENT_SET_KEY_FOLLOW = 23;
  static constexpr int CONTENT_SET_KEY_PORTRAIT = 24;
  static constexpr int CONTENT_SET_KEY_NPC = 25;

  static MirelCameraManager* GetDefault();
  static bool IsValidationDefault();

  void SetGameCamera(MirelCamera* camera);
  MirelCamera* GameCamera() const;
  MirelStateMachine& CameraStateMachine() { return _cameraStateMachine; }
  const MirelCameraManagerContext& CurrentContextData() const { return _context; }
  int CurrentContext() const { return _cameraContext; }
  const engine::GeometryUtility::FrustumPlanes& MainCameraPlanes() const { return _mainCamPlanes; }
  bool IsUpdateEnable() const { return _isUpdateEnable; }
  void SetIsUpdateEnable(bool value) { _isUpdateEnable = value; }

  // The content set switch; the change counter of the state entered.
  int SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1 = {}, std::any p2 = {}, std::any p3 = {},
                    std::any p4 = {}, std::function<void()> finishEvent = nullptr);
  void RevertIngameContentSet();
  // The world map's panel hides: back to the set the camera returns to.
  void SetHideWorldmapCamera() { RevertIngameContentSet(); }
  void ChangeNextCamera();
  // The teleport camera for a teleport's start (0), arrival (1) or end (2).
  void SetTeleportCamera(int status);
  void SetFreeViewCamera();
  // The roulette table of `tagID` from its betting or play view; isShow
  // false hands the camera back.
  void SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend, bool isPlayRoulette);
  void SetHousingCamera(bool isOn);
  MirelInstantMazeCameraState* InstantMazeCameraState() const;
  void SetInitYaw(float yaw);
  void SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption);

  void OnTouchMoveBegin(engine::Vector2 position, MirelTouch::eEXT_TYPE type);
  void OnTouchMove(float deltaX, float deltaY, float deltaTime, engine::Vector2 position, MirelTouch::eEXT_TYPE type);
  void OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay, MirelTouch::eEXT_TYPE type);
  void OnTwoTouchMove(float deltaX, float deltaY);
  void SetZoomInOut(float deltaX, float deltaTime);

  bool IsCameraState(int mode) const;
  bool IsCameraStateFast(int mode) const { return IsCameraState(mode); }
  // The current state is the world map's; the follow-boss camera locks
  // camera changes.
  bool IsWorldmapCameraState() const;
  bool IsLockChange() const;
  bool IsEmptyState() const { return _cameraStateMachine.CurrentState() == nullptr; }
  MirelCameraState* GetCurrentState() const;
  MirelCameraState* GetPrevState() const;
  MirelCameraState* InGameCameraState() const;
  bool IsBlending() const;
  bool IsIngameContentsSetKey(int contentsSetKey) const;

  // The roulette camera's distance and pitch in its play and betting views.
  float _rouletteCameraPlayZoomDist = 4.0f;
  float _rouletteCameraPlayDegree = 45.0f;
  float _rouletteCameraBetZoomDist = 7.0f;
  float _rouletteCameraBetDegree = 30.0f;

  // The late pass: the current state, the frustum planes, the camera, then
  // the name-plate billboards.
  void AfterUpdate();

  // The screen-edge effect "fx/{path}.template" under the main camera: a
  // newer one replaces it at once; the stop lets its particles die out
  // and releases it after 3 s. A path that is no plain relative asset
  // name plays nothing.
  void PlayVignetteEffect(const std::string& path);
  void StopVignetteEffect(const std::string& path);
  // Releases the vignette effect at once.
  void Clear();
  engine::SceneObject* VignetteEffectObject() const { return vignetteEffectObject.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  int DoCameraState(bool isBlendMode, std::any p1, std::any p2, std::any p3, std::any p4,
                    std::function<void()> finishEvent);
  int ChangeCameraState(int mode, bool isBlendMode, std::any p1, std::any p2, std::any p3, std::any p4,
                        std::function<void()> finishEvent);
  // The current state when a forwarded touch may reach it.
  MirelCameraState* TouchTarget();

  void OnLoadedVignette(std::uint64_t generation, engine::SceneObject* instance);
  static void SetVignetteRate(engine::SceneObject& instance, float rate);

  engine::Ref<MirelCamera> _mirelCamera;
  engine::Ref<engine::SceneObject> vignetteEffectObject;
  // A newer play, a stop or a clear drops the load under way.
  std::uint64_t vignetteGeneration_ = 0;
  MirelStateMachine _cameraStateMachine;
  int _cameraContext = 0;
  float _initYaw = -1.0f;
  bool _isUpdateEnable = true;
  engine::GeometryUtility::FrustumPlanes _mainCamPlanes{};
  MirelCameraManagerContext _context;
};
