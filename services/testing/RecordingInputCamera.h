#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "services/InputCameraFace.h"
#include "services/testing/RecordingDouble.h"

// Input, camera and cut scenes for tests: records every command and keeps
// what the player's contract says: the active input groups and the action
// handlers (FireAction performs an action as the map would); a play loads
// the cut scene (PlayCreateActor activates the object and reports the
// start at once, Play with callbacks reports its start at once); a jump
// arms the named point when the loaded cut-scene has it (`timePoints`);
// stopping the current point runs its finish callback once; Stop runs the
// stop callback of the play.
class RecordingInputCamera : public InputCameraFace, public RecordingDouble {
 public:
  RecordingInputCamera();
  ~RecordingInputCamera() override;

  std::set<InputActionGroup> activeGroups;
  std::map<std::string, std::function<void()>> actionHandlers;  // "map/action"
  std::string composition;
  bool play = false;
  // The play object's enabled state (with `play`).
  bool playEnabled = true;
  std::optional<bool> battleMode;
  std::optional<engine::Vector3> gameCamera;
  float gameCameraYaw = 0.0f;  // while there is `gameCamera`
  int autoCameraOption = 0;
  std::optional<float> gameCameraFarClip;
  bool hasCameraShaker = true;
  bool pcHotkeyMode = false;
  int contentSet = 0;
  int ingameContentSet = 1;
  int cameraContext = 0;
  int cameraState = -1;
  std::vector<CameraShakeInstance> shakes;
  bool syncAfter = false;
  bool blockAllInput = false;
  // The d-pad's hide list, in the order added.
  std::vector<engine::SceneObject*> hideObjects;
  // The ground taps asked for, in order.
  std::vector<engine::Vector3> pickedTerrain;
  // The cut-scene player.
  bool loaded = false;
  bool hasTimeline = true;
  std::optional<CutSceneMode> currentMode;
  std::string playing;  // the path of the last play
  std::set<std::string> timePoints;
  std::map<std::string, bool> trackMuted;
  std::vector<std::int64_t> boundActors;
  std::string armedPoint;
  std::function<void()> armedFinish;
  std::function<void()> onStopped;

  static std::string Names(const std::vector<InputActionGroup>& groups);
  static const char* Name(CutSceneMode mode);

  // The action was performed; false when nothing handles it.
  bool FireAction(const std::string& map, const std::string& action);
  // The director's time passed the end of the armed point.
  void FinishCurrentPoint();

  void SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) override;
  void SetInputActive(bool isActive, const std::vector<std::string>& inputTypes) override;
  void SetPrologueInput(bool active) override;
  void SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler) override;
  std::string CompositionString() override;
  void SetBlockAllInput(bool block) override;
  void SetDpadSendTerm(float seconds) override;
  void SetDpadShortTimeDisable(bool value) override;
  void AddHideObject(engine::SceneObject* object) override;
  void RemoveHideObject(engine::SceneObject* object) override;
  void AddSceneObjectHideControl(engine::SceneObject* go, int hideStatus, bool isDontDestroy) override;
  void SetSceneObjectHideStatus(int statusFlag, bool value) override;
  void SetBlockImage(bool block) override;
  void HideMoveCursor() override;
  void PickTerrainAction(const engine::Vector3& hitPos) override;
  bool PickActorProcess(std::int64_t actorId, bool isForce) override;
  void PickTerrainProcess(const engine::Vector3& hitPos) override;
  // True for an object unless `noPickableUnder` (the object holds none).
  bool PickActorProcessUnder(engine::SceneObject* object, bool isForce) override;
  bool noPickableUnder = false;
  bool TouchUpSprite(engine::SceneObject* object) override;
  bool IsOnDpad() override { return onDpad; }
  std::int64_t SelectCursorActorID() override { return selectCursorActorID; }
  void SetMainVirtualCameraZeroDamping() override;
  void SetMainVirtualCameraJumpMode() override;
  void EndMainVirtualCameraJumpMode() override;
  void RevertMainVirtualCameraAttributeValues() override;
  bool onDpad = false;
  std::int64_t selectCursorActorID = 0;
  void HideCursorAll() override;
  void HideSelectCursor() override;
  void ShowSelectCursor(std::int64_t actorId, int selectActorType) override;
  void ShowSelectCursor(engine::Transform* housingObject) override;
  bool HasPlay() override;
  bool IsPlayEnabled() override;
  void SetPlayEnabled(bool enabled) override;
  void SetPCHotkeyMode(bool on) override;
  bool canTouch = true;
  bool IsCanTouch() override;
  float attackPauseTime = 0.0f;
  float AttackPauseTime() override;
  void ClearReadyPortal() override;
  void SetBattleMode(bool value) override;
  bool IsBattleMode() override { return battleMode.value_or(false); }
  void SetNextCapsuleInstance(std::int32_t instanceId) override;
  std::optional<engine::Vector3> GameCameraPosition() override;
  std::optional<float> GameCameraYaw() override;
  // gameCameraLocalEuler while the game camera is set.
  engine::Vector3 gameCameraLocalEuler;
  std::optional<engine::Vector3> GameCameraLocalEulerAngles() override;
  bool IsAutoCameraOption(int value) override;
  void SetGameCameraClipPlanes(float nearPlane, float farPlane) override;
  bool SetGameCameraFarClipPlane(float farPlane) override;
  engine::Vector3 WorldToViewport(const engine::Vector3& world) override;
  // The game camera's rays: none while unset.
  std::function<std::optional<engine::Ray>(const engine::Vector3& screen)> screenPointToRay;
  std::optional<engine::Ray> GameCameraScreenPointToRay(const engine::Vector3& screen) override;
  // The handler set last; empty: the play touch control's.
  TouchedScreenHandler touchedScreenHandler;
  void SetTouchedScreenHandler(TouchedScreenHandler handler) override;
  bool HasCameraShaker() override;
  void Shake(const CameraShakeInstance& shake) override;
  // The camera manager: the content set in force and the change counter.
  int SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1, std::any, std::any, std::any,
                    std::function<void()>) override;
  using InputCameraFace::SetContentSet;
  // The first state parameter of the last content set switch.
  std::any contentSetParam1;
  // The finish callback of the last content set switch (run by the test).
  std::function<void()> contentSetFinished;
  void RevertIngameContentSet() override;
  bool IsIngameContentsSetKey(int contentsSetKey) override;
  int CurrentCameraContext() override;
  void SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption) override;
  void SetInitYaw(float yaw) override;
  void SetTeleportCamera(int status) override;
  void CameraAfterUpdate() override;
  bool IsCameraState(int mode) override;
  std::optional<float> CurrentCameraStateDistRate() override;
  bool IsCameraBlending() override { return cameraBlending; }
  // A current state without a forced point of view unless a test sets
  // another (none: no current state).
  std::optional<int> forcePointOfView = FORCE_POINT_OF_VIEW_NONE;
  std::optional<int> CurrentForcePointOfViewState() override { return forcePointOfView; }
  std::optional<engine::Vector3> CameraManagerPosition() override { return cameraManagerPosition; }
  std::optional<engine::Vector3> cameraManagerPosition;
  void ChangeNextCamera() override;
  std::shared_ptr<const GameCameraPreset> CurrentCameraPreset() override { return cameraPreset; }
  bool cameraBlending = false;
  std::shared_ptr<const GameCameraPreset> cameraPreset;
  std::function<void()> onChangeNextCamera;  // the next preset's stand-in
  std::optional<float> cameraStateDistRate;
  void SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend,
                               bool isPlayRoulette) override;
  void SetHousingCamera(bool isOn) override;
  std::optional<std::int64_t> instantMazeSelectActor;
  void SetInstantMazeSelectActor(std::optional<std::int64_t> actorId) override;
  void Play(const std::string& path, CutSceneMode mode, std::function<void()> onStarted,
            std::function<void()> stopped) override;
  void Play(const std::string& path, const std::string& targetCuid, int optionType, CutSceneMode mode,
            bool isAsyncLoad, std::function<void()> stopped) override;
  // Reports its start at once, as Play with callbacks does.
  void PlayKeepingContents(const std::string& path, int optionType, CutSceneMode mode,
                           std::function<void()> onStarted) override;
  // The last play's path while it is loaded.
  std::string CurrentCutScenePath() override;
  void PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                       std::function<void(engine::SceneObject*)> onStarted,
                       const std::vector<std::int64_t>& actors) override;
  bool IsPlaying() override;
  // Kept in cutSceneStopped; StopCutScene runs and empties them.
  void SetOnStoppedEvent(std::function<void()> onStopped) override;
  std::vector<std::function<void()>> cutSceneStopped;
  void StopCutScene();
  void SetClearCameraLayer() override;
  void RevertCameraLayer() override;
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
  // The game camera's shown layers (only while there is `gameCamera`).
  std::set<std::string> cameraLayers;
  void SetHideWorldmapCamera() override;
  engine::Texture2D* blurBackTexture = nullptr;

  bool HasCameraManager() override;
  void SetCameraUpdateEnable(bool value) override;
  bool cameraManager = false;
  // The actors a playing cut scene binds to its boss-clear streams.
  std::set<std::int64_t> bossClearActors;

 private:
  void Load(const std::string& path, CutSceneMode mode);
};
