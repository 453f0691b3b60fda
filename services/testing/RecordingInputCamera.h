#pragma once

#include <algorithm>
#include <map>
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
  std::set<InputActionGroup> activeGroups;
  std::map<std::string, std::function<void()>> actionHandlers;  // "map/action"
  std::string composition;
  bool play = false;
  std::optional<bool> battleMode;
  std::optional<engine::Vector3> gameCamera;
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

  static std::string Names(const std::vector<InputActionGroup>& groups) {
    static const char* const kNames[] = {"Lobby", "Prologue", "Ingame", "PhotoShoot"};
    std::string out;
    for (InputActionGroup g : groups) out += (out.empty() ? "" : "|") + std::string(kNames[static_cast<int>(g)]);
    return out;
  }
  static const char* Name(CutSceneMode mode) {
    static const char* const kNames[] = {"LOGIN", "CREATE_ACTOR", "INGAME"};
    return kNames[static_cast<int>(mode)];
  }

  // The action was performed; false when nothing handles it.
  bool FireAction(const std::string& map, const std::string& action) {
    auto it = actionHandlers.find(map + "/" + action);
    if (it == actionHandlers.end()) return false;
    auto handler = it->second;
    handler();
    return true;
  }
  // The director's time passed the end of the armed point.
  void FinishCurrentPoint() {
    auto finish = std::move(armedFinish);
    armedFinish = nullptr;
    armedPoint.clear();
    if (finish) finish();
  }

  void SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) override {
    Note("SetInputActiveGroup", isActive, Names(groups));
    for (InputActionGroup g : groups) {
      if (isActive) {
        activeGroups.insert(g);
      } else {
        activeGroups.erase(g);
      }
    }
  }
  void SetInputActive(bool isActive, const std::vector<std::string>& inputTypes) override {
    std::string types;
    for (const auto& t : inputTypes) types += (types.empty() ? "" : "|") + t;
    Note("SetInputActive", isActive, types);
  }
  void SetPrologueInput(bool active) override { Note("SetPrologueInput", active); }
  void SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler) override {
    Note("SetActionHandler", map, action, handler ? 1 : 0);
    if (handler) {
      actionHandlers[map + "/" + action] = std::move(handler);
    } else {
      actionHandlers.erase(map + "/" + action);
    }
  }
  std::string CompositionString() override { return composition; }
  void SetBlockAllInput(bool block) override {
    Note("SetBlockAllInput", block);
    blockAllInput = block;
  }
  void SetDpadSendTerm(float seconds) override { Note("SetDpadSendTerm", seconds); }
  void AddHideObject(engine::SceneObject* object) override {
    Note("AddHideObject", object ? object->name() : std::string());
    if (object && std::find(hideObjects.begin(), hideObjects.end(), object) == hideObjects.end()) {
      hideObjects.push_back(object);
    }
  }
  void RemoveHideObject(engine::SceneObject* object) override {
    Note("RemoveHideObject", object ? object->name() : std::string());
    hideObjects.erase(std::remove(hideObjects.begin(), hideObjects.end(), object), hideObjects.end());
  }
  void SetBlockImage(bool block) override { Note("SetBlockImage", block); }
  void HideMoveCursor() override { Note("HideMoveCursor"); }
  void HideCursorAll() override { Note("HideCursorAll"); }
  bool HasPlay() override { return play; }
  void SetPCHotkeyMode(bool on) override { pcHotkeyMode = on; }
  bool canTouch = true;
  bool IsCanTouch() override { return canTouch; }
  float attackPauseTime = 0.0f;
  float AttackPauseTime() override { return attackPauseTime; }
  void ClearReadyPortal() override { Note("ClearReadyPortal"); }
  void SetBattleMode(bool value) override {
    Note("SetBattleMode", value);
    battleMode = value;
  }
  std::optional<engine::Vector3> GameCameraPosition() override { return gameCamera; }
  void SetGameCameraClipPlanes(float nearPlane, float farPlane) override {
    Note("SetGameCameraClipPlanes", nearPlane, farPlane);
  }
  bool SetGameCameraFarClipPlane(float farPlane) override {
    if (!gameCamera) return false;
    gameCameraFarClip = farPlane;
    return true;
  }
  engine::Vector3 WorldToViewport(const engine::Vector3& world) override { return world; }
  bool HasCameraShaker() override { return hasCameraShaker; }
  void Shake(const CameraShakeInstance& shake) override {
    Note("Shake", shake.magnitudeMin, shake.magnitudeMax);
    shakes.push_back(shake);
  }
  // The camera manager: the content set in force and the change counter.
  int SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1, std::any, std::any, std::any,
                    std::function<void()>) override {
    Note("SetContentSet", contentSetKey, isChangeCamBlend);
    contentSet = contentSetKey;
    contentSetParam1 = std::move(p1);
    // The portrait set gives the portrait state, any other the in-game one.
    cameraState = contentSetKey == CONTENT_SET_KEY_PORTRAIT ? CAMERA_MODE_PORTRAIT : 0;
    return ++cameraContext;
  }
  using InputCameraFace::SetContentSet;
  // The first state parameter of the last content set switch.
  std::any contentSetParam1;
  void RevertIngameContentSet() override {
    Note("RevertIngameContentSet");
    contentSet = ingameContentSet;
    cameraState = 0;
    ++cameraContext;
  }
  bool IsIngameContentsSetKey(int contentsSetKey) override { return ingameContentSet == contentsSetKey; }
  int CurrentCameraContext() override { return cameraContext; }
  void SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption) override {
    Note("SetNormalRotateYaw", degree.x, degree.y, speed, distance, inGameOption);
  }
  void SetInitYaw(float yaw) override { Note("SetInitYaw", yaw); }
  void SetTeleportCamera(int status) override { Note("SetTeleportCamera", status); }
  bool IsCameraState(int mode) override { return cameraState == mode; }
  std::optional<float> CurrentCameraStateDistRate() override { return cameraStateDistRate; }
  std::optional<float> cameraStateDistRate;
  void SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend,
                               bool isPlayRoulette) override {
    Note("SetCasinoRouletteCamera", tagID, isShow, isChangeCamBlend, isPlayRoulette);
  }
  void SetHousingCamera(bool isOn) override { Note("SetHousingCamera", isOn); }
  std::optional<std::int64_t> instantMazeSelectActor;
  void SetInstantMazeSelectActor(std::optional<std::int64_t> actorId) override { instantMazeSelectActor = actorId; }
  std::optional<std::int64_t> InstantMazeSelectActor() override { return instantMazeSelectActor; }
  void Play(const std::string& path, CutSceneMode mode, std::function<void()> onStarted,
            std::function<void()> stopped) override {
    Note("Play", path, Name(mode));
    Load(path, mode);
    onStopped = std::move(stopped);
    if (onStarted) onStarted();
  }
  void Play(const std::string& path, const std::string& targetCuid, int optionType, CutSceneMode mode,
            bool isAsyncLoad, std::function<void()> stopped) override {
    Note("Play", path, targetCuid, optionType, Name(mode), isAsyncLoad);
    Load(path, mode);
    onStopped = std::move(stopped);
  }
  void PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                       std::function<void(engine::SceneObject*)> onStarted,
                       const std::vector<std::int64_t>& actors) override {
    Note("PlayCreateActor", Name(mode), actors.size());
    Load(cutSceneObject ? cutSceneObject->name() : std::string(), mode);
    boundActors = actors;
    if (cutSceneObject) cutSceneObject->SetActive(true);
    if (onStarted) onStarted(cutSceneObject);
  }
  bool IsPlaying() override { return loaded; }
  void SetClearCameraLayer() override { Note("SetClearCameraLayer"); }
  void RevertCameraLayer() override { Note("RevertCameraLayer"); }
  void Stop() override {
    Note("Stop");
    const bool wasLoaded = loaded;
    loaded = false;
    armedPoint.clear();
    armedFinish = nullptr;
    std::function<void()> stopped = std::move(onStopped);
    onStopped = nullptr;
    if (wasLoaded && stopped) stopped();
  }
  std::optional<CutSceneMode> CurrentMode() override { return currentMode; }
  bool GotoTimePoint(const std::string& name, std::function<void()> onFinish) override {
    Note("GotoTimePoint", name);
    if (!loaded || timePoints.count(name) == 0) return false;
    armedPoint = name;
    armedFinish = std::move(onFinish);
    return true;
  }
  void StopCurrentGoToTimePoint() override {
    Note("StopCurrentGoToTimePoint");
    FinishCurrentPoint();
  }
  bool HasPlayableDirector() override { return loaded; }
  bool HasTimeline() override { return loaded && hasTimeline; }
  std::vector<std::string> OutputTrackNames() override {
    std::vector<std::string> names;
    for (const auto& entry : trackMuted) names.push_back(entry.first);
    return names;
  }
  void SetTrackMuted(const std::string& track, bool muted) override {
    Note("SetTrackMuted", track, muted);
    trackMuted[track] = muted;
  }
  void RebuildGraph() override { Note("RebuildGraph"); }
  bool IsSyncAfter() override { return syncAfter; }
  void PushPlayRelayStartAfter(const std::string& path) override { Note("PushPlayRelayStartAfter", path); }
  void ShowCutSceneSkip(bool show) override { Note("ShowCutSceneSkip", show); }
  void AddUserInfo(std::int64_t aid, int serverActorState) override { Note("AddUserInfo", aid, serverActorState); }
  void SetStopAudioActive(bool isForceInitialize) override { Note("SetStopAudioActive", isForceInitialize); }
  bool IsBossClearActor(std::int64_t instanceId) override {
    return instanceId > 0 && bossClearActors.count(instanceId) > 0;
  }
  void PlayVignetteEffect(const std::string& path) override { Note("PlayVignetteEffect", path); }
  void StopVignetteEffect(const std::string& path) override { Note("StopVignetteEffect", path); }
  void SetCameraLayer(const std::vector<std::string>& layerNames) override {
    Note("SetCameraLayer", layerNames.size());
  }
  engine::Texture2D* CaptureBlurBackGroundImage() override {
    Note("CaptureBlurBackGroundImage");
    return blurBackTexture;
  }
  void SetHideWorldmapCamera() override { Note("SetHideWorldmapCamera"); }
  engine::Texture2D* blurBackTexture = nullptr;

  bool HasCameraManager() override { return cameraManager; }
  bool cameraManager = false;
  // The actors a playing cut scene binds to its boss-clear streams.
  std::set<std::int64_t> bossClearActors;

 private:
  void Load(const std::string& path, CutSceneMode mode) {
    playing = path;
    currentMode = mode;
    loaded = true;
  }
};
