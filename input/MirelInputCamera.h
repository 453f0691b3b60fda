/*
 * Puts a concrete class behind InputCameraFace, so callers can drive input, cameras and cut-scenes
 * without seeing the play scene or the camera manager. Requests come in through the overrides,
 * while the scene moments run through static functions that work without an instance. The object's
 * own fields are just two scene-lifecycle subscriptions, so the play state these calls act on
 * lives elsewhere. Optional results mark queries that may have no answer, and callbacks carry
 * later events, such as a cut-scene's stop, back to the caller.
 */
#pragma once

#include "services/InputCameraFace.h"
#include "services/SceneLifecycle.h"

// Forward declarations are enough because this header names both types just by pointer or
// reference. Code that looks inside the manager returned by CreateGameCamera needs its full
// definition.
class MirelCameraManager;
class MirelPlayScene;

// The player input, camera and cut-scene subsystem behind its face: the
// play-scene controller, the touch collection and dispatch, the d-pad and
// the game block. On the play scene's start it puts the touch input and its
// dispatcher on the scene's "Main Camera", makes MirelPlay and the move
// pad, and the game camera with its manager; at the end it forgets them.
// It also owns the keyboard and pad service, the cut-scene player and its
// skip.
class MirelInputCamera final : public InputCameraFace {
 public:
  MirelInputCamera();
  ~MirelInputCamera() override;

  // Groups are typed values here, while SetInputActive takes plain strings, so a misspelt input
  // type there still compiles.
  void SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) override;
  void SetInputActive(bool isActive, const std::vector<std::string>& inputTypes) override;
  void SetPrologueInput(bool active) override;
  // The map and the action are named by strings the compiler can't check. Anything the handler
  // captures by reference must outlive its last call.
  void SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler) override;
  std::string CompositionString() override;
  void SetBlockAllInput(bool block) override;
  void SetDpadSendTerm(float seconds) override;
  void SetDpadShortTimeDisable(bool value) override;
  void AddHideObject(engine::SceneObject* object) override;
  void RemoveHideObject(engine::SceneObject* object) override;
  void AddSceneObjectHideControl(engine::SceneObject* go, int hideStatus, bool isDontDestroy) override;
  // Switching a status on hides the objects whose registered flags cover it. With NPC talk on, an
  // object registered for ALL is hidden and one registered for CUTSCENE alone stays shown;
  // switching it off brings the first one back.
  void SetSceneObjectHideStatus(int statusFlag, bool value) override;
  void SetBlockImage(bool block) override;
  void HideMoveCursor() override;
  void PickTerrainAction(const engine::Vector3& hitPos) override;
  bool PickActorProcess(std::int64_t actorId, bool isForce) override;
  void PickTerrainProcess(const engine::Vector3& hitPos) override;
  bool PickActorProcessUnder(engine::SceneObject* object, bool isForce) override;
  bool TouchUpSprite(engine::SceneObject* object) override;
  bool IsOnDpad() override;
  std::int64_t SelectCursorActorID() override;
  void SetMainVirtualCameraZeroDamping() override;
  void SetMainVirtualCameraJumpMode() override;
  void EndMainVirtualCameraJumpMode() override;
  void RevertMainVirtualCameraAttributeValues() override;
  void HideCursorAll() override;
  void HideSelectCursor() override;
  void ShowSelectCursor(std::int64_t actorId, int selectActorType) override;
  // The overloads differ in argument count, so a lone nullptr or literal 0 lands here as a null
  // transform and not on the actor version.
  void ShowSelectCursor(engine::Transform* housingObject) override;
  bool HasPlay() override;
  bool IsPlayEnabled() override;
  void SetPlayEnabled(bool enabled) override;
  void SetPCHotkeyMode(bool on) override;
  bool IsCanTouch() override;
  void ClearReadyPortal() override;
  void SetBattleMode(bool value) override;
  bool IsBattleMode() override;
  void SetNextCapsuleInstance(std::int32_t instanceId) override;
  float AttackPauseTime() override;
  // An empty optional keeps "no position" apart from a real position at the origin, so callers
  // must test it before they read the value. The yaw and angle getters below work the same way.
  std::optional<engine::Vector3> GameCameraPosition() override;
  std::optional<float> GameCameraYaw() override;
  std::optional<engine::Vector3> GameCameraLocalEulerAngles() override;
  bool IsAutoCameraOption(int value) override;
  void SetGameCameraClipPlanes(float nearPlane, float farPlane) override;
  bool SetGameCameraFarClipPlane(float farPlane) override;
  engine::Vector3 WorldToViewport(const engine::Vector3& world) override;
  std::optional<engine::Ray> GameCameraScreenPointToRay(const engine::Vector3& screen) override;
  void SetTouchedScreenHandler(TouchedScreenHandler handler) override;
  bool HasCameraShaker() override;
  void SetClearCameraLayer() override;
  void RevertCameraLayer() override;
  void Shake(const CameraShakeInstance& shake) override;
  // Overriding one SetContentSet would hide the base class's other overloads, so the
  // using-declaration below brings them back into view. The four std::any values are read by exact
  // type: an int passed where a float is expected isn't converted, and the any_cast fails.
  int SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1, std::any p2, std::any p3, std::any p4,
                    std::function<void()> finishEvent) override;
  using InputCameraFace::SetContentSet;
  void RevertIngameContentSet() override;
  bool IsIngameContentsSetKey(int contentsSetKey) override;
  int CurrentCameraContext() override;
  void SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption) override;
  void SetInitYaw(float yaw) override;
  void SetTeleportCamera(int status) override;
  void CameraAfterUpdate() override;
  bool IsCameraState(int mode) override;
  std::optional<float> CurrentCameraStateDistRate() override;
  bool IsCameraBlending() override;
  std::optional<int> CurrentForcePointOfViewState() override;
  std::optional<engine::Vector3> CameraManagerPosition() override;
  void ChangeNextCamera() override;
  // The shared pointer keeps the preset alive for as long as the caller holds it, and const stops
  // the caller from changing it through this pointer.
  std::shared_ptr<const GameCameraPreset> CurrentCameraPreset() override;
  // The three flags are neighbouring bools, so arguments in the wrong order still compile.
  void SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend,
                               bool isPlayRoulette) override;
  void SetHousingCamera(bool isOn) override;
  // An empty optional can say "no actor" without giving up an id value such as 0 for it.
  void SetInstantMazeSelectActor(std::optional<std::int64_t> actorId) override;
  // Both callbacks have the same type, so only their order tells them apart: started first,
  // stopped second.
  void Play(const std::string& path, CutSceneMode mode, std::function<void()> onStarted,
            std::function<void()> onStopped) override;
  // The second argument picks the overload: a string leads here, a CutSceneMode to the one above.
  // The single callback here is for the stop, whereas the one PlayKeepingContents takes is for the
  // start.
  void Play(const std::string& path, const std::string& targetCuid, int optionType, CutSceneMode mode,
            bool isAsyncLoad, std::function<void()> onStopped) override;
  void PlayKeepingContents(const std::string& path, int optionType, CutSceneMode mode,
                           std::function<void()> onStarted) override;
  std::string CurrentCutScenePath() override;
  void PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                       std::function<void(engine::SceneObject*)> onStarted,
                       const std::vector<std::int64_t>& actors) override;
  bool IsPlaying() override;
  void SetOnStoppedEvent(std::function<void()> onStopped) override;
  void Stop() override;
  std::optional<CutSceneMode> CurrentMode() override;
  bool GotoTimePoint(const std::string& name, std::function<void()> onFinish) override;
  void StopCurrentGoToTimePoint() override;
  bool HasPlayableDirector() override;
  bool HasTimeline() override;
  std::vector<std::string> OutputTrackNames() override;
  void SetTrackMuted(const std::string& track, bool muted) override;
  void RebuildGraph() override;
  bool IsSyncAfter() override;
  void PushPlayRelayStartAfter(const std::string& path) override;
  void PlayRelayStartAfter() override;
  void ClearCameraManager() override;
  void ShowCutSceneSkip(bool show) override;
  bool HasCameraManager() override;
  void SetCameraUpdateEnable(bool value) override;
  void AddUserInfo(std::int64_t aid, int serverActorState) override;
  void SetStopAudioActive(bool isForceInitialize) override;
  bool IsBossClearActor(std::int64_t instanceId) override;
  void PlayVignetteEffect(const std::string& path) override;
  void StopVignetteEffect(const std::string& path) override;
  void SetCameraLayer(const std::vector<std::string>& layerNames) override;
  engine::Texture2D* CaptureBlurBackGroundImage() override;
  engine::Texture2D* LastBlurBackGroundImage() override;
  void SetGameCameraEnabled(bool enabled) override;
  bool IsCameraLayerEnable(const std::string& layerName) override;
  void SetCameraLayerEnable(bool enable, const std::vector<std::string>& layerNames) override;
  void SetHideWorldmapCamera() override;

  // The play scene's input set-up and its end (the listener's moments).
  static void OnPlaySceneStart();
  // Being static, this can't touch main_ or play_, so the end of a play scene leaves both
  // subscriptions in place for the next one.
  static void OnPlaySceneEnd();
  // The main scene's start: its cut-scene skip button.
  static void OnMainSceneStart();
  // The game camera on the play scene's "Main Camera": the camera, its
  // brain and shaker, the effect camera, the virtual camera rig and the
  // camera manager on the scene's root.
  static MirelCameraManager* CreateGameCamera(MirelPlayScene& scene, engine::SceneObject& mainCamera);

 private:
  // Both subscriptions live exactly as long as this object. Members are destroyed in reverse order
  // of declaration, so play_ goes before main_.
  SceneLifecycle::Subscription main_;
  SceneLifecycle::Subscription play_;
};
