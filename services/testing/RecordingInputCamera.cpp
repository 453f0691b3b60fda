/*
 * Stands in for the input, camera and cut scene services: calls are mostly noted as text, and
 * queries are answered from fields that a test can set. No input, rendering or timeline runs here,
 * so time-driven endings happen when a method is called: a cut scene ends through Stop or
 * StopCutScene, and an armed time point through FinishCurrentPoint. The play methods share the
 * loaded flag, which gates the cut scene queries and GotoTimePoint. Callbacks that end something
 * are moved out of their fields before they run, so they can start or arm the next thing.
 */
#include "services/testing/RecordingInputCamera.h"

RecordingInputCamera::RecordingInputCamera() = default;
RecordingInputCamera::~RecordingInputCamera() = default;

// Joins the group names in the order given, with '|' between them: groups of value 0 and 2 give
// "Lobby|Ingame". An empty list gives an empty string, and a repeated group is written again.
std::string RecordingInputCamera::Names(const std::vector<InputActionGroup>& groups) {
  // The enumerator's value is the index, so the order here must match the enum, and a new
  // enumerator needs its name added in the same place.
  static const char* const kNames[] = {"Lobby", "Prologue", "Ingame", "PhotoShoot"};
  std::string out;
  for (InputActionGroup g : groups) {
    if (!out.empty()) out += '|';
    out += kNames[static_cast<int>(g)];
  }
  return out;
}

const char* RecordingInputCamera::Name(CutSceneMode mode) {
  static const char* const kNames[] = {"LOGIN", "CREATE_ACTOR", "INGAME"};
  return kNames[static_cast<int>(mode)];
}

// Runs the handler registered under "map/action" and tells whether there was one; the key must be
// built exactly as SetActionHandler builds it.
bool RecordingInputCamera::FireAction(const std::string& map, const std::string& action) {
  auto it = actionHandlers.find(map + "/" + action);
  if (it == actionHandlers.end()) return false;
  // Calls a copy, because the handler may replace or remove its own registration, which would
  // destroy the function while it is still running.
  auto handler = it->second;
  handler();
  return true;
}

// Ends the armed time point as if the playback had reached it. The fields are emptied before the
// callback runs, so a callback that arms the next point through GotoTimePoint keeps it. With
// nothing armed this has no effect.
void RecordingInputCamera::FinishCurrentPoint() {
  auto finish = std::move(armedFinish);
  armedFinish = nullptr;
  armedPoint.clear();
  if (finish) finish();
}

// Besides the note, keeps the resulting state in activeGroups. Groups missing from the list keep
// their state, and switching on a group twice or switching off an inactive one changes nothing.
void RecordingInputCamera::SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) {
  Note("SetInputActiveGroup", isActive, Names(groups));
  for (InputActionGroup g : groups) {
    if (isActive) {
      activeGroups.insert(g);
    } else {
      activeGroups.erase(g);
    }
  }
}

// The types are only noted, joined by '|'; activeGroups is not touched.
void RecordingInputCamera::SetInputActive(bool isActive, const std::vector<std::string>& inputTypes) {
  std::string types;
  for (const auto& t : inputTypes) types += (types.empty() ? "" : "|") + t;
  Note("SetInputActive", isActive, types);
}

void RecordingInputCamera::SetPrologueInput(bool active) { Note("SetPrologueInput", active); }

void RecordingInputCamera::SetActionHandler(const std::string& map, const std::string& action,
                                            std::function<void()> handler) {
  // Notes 1 for a handler and 0 for an empty one, since the function itself can't be written as
  // text.
  Note("SetActionHandler", map, action, handler ? 1 : 0);
  if (handler) {
    actionHandlers[map + "/" + action] = std::move(handler);
  } else {
    // An empty handler means removal, so FireAction then returns false for this action rather than
    // calling an empty function.
    actionHandlers.erase(map + "/" + action);
  }
}

std::string RecordingInputCamera::CompositionString() { return composition; }

void RecordingInputCamera::SetBlockAllInput(bool block) {
  Note("SetBlockAllInput", block);
  blockAllInput = block;
}

void RecordingInputCamera::SetDpadSendTerm(float seconds) { Note("SetDpadSendTerm", seconds); }
void RecordingInputCamera::SetDpadShortTimeDisable(bool value) { Note("SetDpadShortTimeDisable", value); }

void RecordingInputCamera::AddHideObject(engine::SceneObject* object) {
  Note("AddHideObject", object ? object->name() : std::string());
  // Null is noted with an empty name but not stored, and an object already in the list is not
  // added twice. The list holds plain pointers and doesn't own the objects.
  if (object && std::find(hideObjects.begin(), hideObjects.end(), object) == hideObjects.end()) {
    hideObjects.push_back(object);
  }
}

void RecordingInputCamera::RemoveHideObject(engine::SceneObject* object) {
  Note("RemoveHideObject", object ? object->name() : std::string());
  hideObjects.erase(std::remove(hideObjects.begin(), hideObjects.end(), object), hideObjects.end());
}
void RecordingInputCamera::AddSceneObjectHideControl(engine::SceneObject* go, int hideStatus, bool isDontDestroy) {
  Note("AddSceneObjectHideControl", go ? go->name() : std::string(), hideStatus, isDontDestroy);
}
void RecordingInputCamera::SetSceneObjectHideStatus(int statusFlag, bool value) {
  Note("SetSceneObjectHideStatus", statusFlag, value);
}

void RecordingInputCamera::SetBlockImage(bool block) { Note("SetBlockImage", block); }

void RecordingInputCamera::HideMoveCursor() { Note("HideMoveCursor"); }
bool RecordingInputCamera::PickActorProcess(std::int64_t actorId, bool isForce) {
  Note("PickActorProcess", actorId, isForce);
  return true;
}
// Adds to the same list as PickTerrainProcess. The note carries no position, so the list tells
// where and the note tells which of the two was called.
void RecordingInputCamera::PickTerrainAction(const engine::Vector3& hitPos) { pickedTerrain.push_back(hitPos); Note("PickTerrainAction"); }
void RecordingInputCamera::PickTerrainProcess(const engine::Vector3& hitPos) {
  pickedTerrain.push_back(hitPos);
  Note("PickTerrainProcess");
}
bool RecordingInputCamera::PickActorProcessUnder(engine::SceneObject* object, bool isForce) {
  Note("PickActorProcessUnder", object ? object->name() : std::string("none"), isForce);
  // A pick succeeds on any object unless the test sets noPickableUnder; null fails either way and
  // is noted as "none".
  return object != nullptr && !noPickableUnder;
}
bool RecordingInputCamera::TouchUpSprite(engine::SceneObject* object) {
  Note("TouchUpSprite", object ? object->name() : std::string("none"));
  return object != nullptr;
}

void RecordingInputCamera::SetMainVirtualCameraZeroDamping() { Note("SetMainVirtualCameraZeroDamping"); }
void RecordingInputCamera::SetMainVirtualCameraJumpMode() { Note("SetMainVirtualCameraJumpMode"); }
void RecordingInputCamera::EndMainVirtualCameraJumpMode() { Note("EndMainVirtualCameraJumpMode"); }

void RecordingInputCamera::RevertMainVirtualCameraAttributeValues() { Note("RevertMainVirtualCameraAttributeValues"); }

void RecordingInputCamera::HideCursorAll() { Note("HideCursorAll"); }
void RecordingInputCamera::HideSelectCursor() { Note("HideSelectCursor"); }
void RecordingInputCamera::ShowSelectCursor(engine::Transform* housingObject) {
  // Noted under a different name from the call, so that the two overloads can be told apart in the
  // record.
  Note("ShowSelectCursorOnObject", housingObject != nullptr);
}
void RecordingInputCamera::ShowSelectCursor(std::int64_t actorId, int selectActorType) {
  Note("ShowSelectCursor", actorId, selectActorType);
}

bool RecordingInputCamera::HasPlay() { return play; }
bool RecordingInputCamera::IsPlayEnabled() { return play && playEnabled; }
void RecordingInputCamera::SetPlayEnabled(bool enabled) {
  // Without a play object the request is dropped, not remembered: setting play afterwards shows
  // the earlier playEnabled value.
  if (play) playEnabled = enabled;
}

void RecordingInputCamera::SetPCHotkeyMode(bool on) { pcHotkeyMode = on; }

bool RecordingInputCamera::IsCanTouch() { return canTouch; }

float RecordingInputCamera::AttackPauseTime() { return attackPauseTime; }

void RecordingInputCamera::ClearReadyPortal() { Note("ClearReadyPortal"); }

void RecordingInputCamera::SetNextCapsuleInstance(std::int32_t instanceId) {
  Note("SetNextCapsuleInstance", instanceId);
}

void RecordingInputCamera::SetBattleMode(bool value) {
  Note("SetBattleMode", value);
  battleMode = value;
}

std::optional<engine::Vector3> RecordingInputCamera::GameCameraPosition() { return gameCamera; }

// An empty gameCamera stands for having no camera, so the yaw is withheld even if gameCameraYaw
// was set. The angles, the far clip plane and the layers follow the same rule.
std::optional<float> RecordingInputCamera::GameCameraYaw() {
  if (!gameCamera) return std::nullopt;
  return gameCameraYaw;
}

std::optional<engine::Vector3> RecordingInputCamera::GameCameraLocalEulerAngles() {
  if (!gameCamera) return std::nullopt;
  return gameCameraLocalEuler;
}

bool RecordingInputCamera::IsAutoCameraOption(int value) { return autoCameraOption == value; }

void RecordingInputCamera::SetGameCameraClipPlanes(float nearPlane, float farPlane) {
  Note("SetGameCameraClipPlanes", nearPlane, farPlane);
}

// Not noted: the result shows in gameCameraFarClip, and false means there was no camera and the
// field kept its value.
bool RecordingInputCamera::SetGameCameraFarClipPlane(float farPlane) {
  if (!gameCamera) return false;
  gameCameraFarClip = farPlane;
  return true;
}

// No projection is done: the world point (3, 4, 5) comes back as (3, 4, 5), so a test chooses
// viewport coordinates by placing the object there.
engine::Vector3 RecordingInputCamera::WorldToViewport(const engine::Vector3& world) { return world; }

std::optional<engine::Ray> RecordingInputCamera::GameCameraScreenPointToRay(const engine::Vector3& screen) {
  return screenPointToRay ? screenPointToRay(screen) : std::nullopt;
}

void RecordingInputCamera::SetTouchedScreenHandler(TouchedScreenHandler handler) {
  Note("SetTouchedScreenHandler", static_cast<bool>(handler));
  touchedScreenHandler = std::move(handler);
}

bool RecordingInputCamera::HasCameraShaker() { return hasCameraShaker; }

void RecordingInputCamera::Shake(const CameraShakeInstance& shake) {
  Note("Shake", shake.magnitudeMin, shake.magnitudeMax);
  shakes.push_back(shake);
}

// Keeps the first extra parameter and drops the other three. onFinish is stored in
// contentSetFinished and not called here, so the blend's end is left to whoever calls that field.
int RecordingInputCamera::SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1, std::any, std::any,
                                        std::any, std::function<void()> onFinish) {
  Note("SetContentSet", contentSetKey, isChangeCamBlend);
  contentSet = contentSetKey;
  contentSetParam1 = std::move(p1);
  contentSetFinished = std::move(onFinish);
  // The portrait set gives the portrait state, any other the in-game one.
  cameraState = contentSetKey == CONTENT_SET_KEY_PORTRAIT ? CAMERA_MODE_PORTRAIT : 0;
  // Each change gets a new context number: with cameraContext at 4 this returns 5, and
  // CurrentCameraContext answers 5 until the next change or revert.
  return ++cameraContext;
}

void RecordingInputCamera::RevertIngameContentSet() {
  Note("RevertIngameContentSet");
  contentSet = ingameContentSet;
  cameraState = 0;
  // A revert counts as a change too, so a caller comparing its kept context number sees that its
  // content set is no longer the current one.
  ++cameraContext;
}

bool RecordingInputCamera::IsIngameContentsSetKey(int contentsSetKey) { return ingameContentSet == contentsSetKey; }

int RecordingInputCamera::CurrentCameraContext() { return cameraContext; }

void RecordingInputCamera::SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption) {
  Note("SetNormalRotateYaw", degree.x, degree.y, speed, distance, inGameOption);
}

void RecordingInputCamera::SetInitYaw(float yaw) { Note("SetInitYaw", yaw); }

void RecordingInputCamera::SetTeleportCamera(int status) { Note("SetTeleportCamera", status); }

void RecordingInputCamera::CameraAfterUpdate() { Note("CameraAfterUpdate"); }

bool RecordingInputCamera::IsCameraState(int mode) { return cameraState == mode; }

std::optional<float> RecordingInputCamera::CurrentCameraStateDistRate() { return cameraStateDistRate; }

void RecordingInputCamera::ChangeNextCamera() {
  Note("ChangeNextCamera");
  // The note is made first, so whatever the hook records comes after it.
  if (onChangeNextCamera) onChangeNextCamera();
}

void RecordingInputCamera::SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend,
                                                   bool isPlayRoulette) {
  Note("SetCasinoRouletteCamera", tagID, isShow, isChangeCamBlend, isPlayRoulette);
}

void RecordingInputCamera::SetHousingCamera(bool isOn) { Note("SetHousingCamera", isOn); }

void RecordingInputCamera::SetInstantMazeSelectActor(std::optional<std::int64_t> actorId) {
  instantMazeSelectActor = actorId;
}


void RecordingInputCamera::Play(const std::string& path, CutSceneMode mode, std::function<void()> onStarted,
                                std::function<void()> stopped) {
  Note("Play", path, Name(mode));
  Load(path, mode);
  // Stored before onStarted runs, so that a Stop made from within onStarted already finds this
  // callback. The callback of an earlier play is replaced without being called.
  onStopped = std::move(stopped);
  if (onStarted) onStarted();
}

void RecordingInputCamera::Play(const std::string& path, const std::string& targetCuid, int optionType,
                                CutSceneMode mode, bool isAsyncLoad, std::function<void()> stopped) {
  Note("Play", path, targetCuid, optionType, Name(mode), isAsyncLoad);
  Load(path, mode);
  onStopped = std::move(stopped);
}

void RecordingInputCamera::PlayKeepingContents(const std::string& path, int optionType, CutSceneMode mode,
                                               std::function<void()> onStarted) {
  Note("PlayKeepingContents", path, optionType, Name(mode));
  Load(path, mode);
  // This variant takes no stop callback, so the one left by an earlier play is cleared; otherwise
  // the next Stop would run it for the wrong cut scene.
  onStopped = nullptr;
  if (onStarted) onStarted();
}

// The path stays in playing after a stop, so the loaded flag decides whether it still counts as
// current.
std::string RecordingInputCamera::CurrentCutScenePath() { return loaded ? playing : std::string(); }

// The object's name serves as the path, empty for null. The note holds just the number of actors;
// their ids are in boundActors. onStarted is called even when the object is null, and receives
// that null.
void RecordingInputCamera::PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                                           std::function<void(engine::SceneObject*)> onStarted,
                                           const std::vector<std::int64_t>& actors) {
  Note("PlayCreateActor", Name(mode), actors.size());
  Load(cutSceneObject ? cutSceneObject->name() : std::string(), mode);
  boundActors = actors;
  if (cutSceneObject) cutSceneObject->SetActive(true);
  if (onStarted) onStarted(cutSceneObject);
}

bool RecordingInputCamera::IsPlaying() { return loaded; }

void RecordingInputCamera::SetOnStoppedEvent(std::function<void()> onStopped) {
  Note("SetOnStoppedEvent");
  // The parameter hides the member onStopped. These listeners gather in a separate list that
  // StopCutScene runs, while the member holds the single callback that Stop runs.
  cutSceneStopped.push_back(std::move(onStopped));
}

void RecordingInputCamera::StopCutScene() {
  loaded = false;
  // The list is taken out before the calls, so a listener that registers again joins the next
  // round and doesn't disturb this loop. Each registration is therefore good for one stop.
  const auto listeners = std::move(cutSceneStopped);
  cutSceneStopped.clear();
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
}

void RecordingInputCamera::SetClearCameraLayer() { Note("SetClearCameraLayer"); }

void RecordingInputCamera::RevertCameraLayer() { Note("RevertCameraLayer"); }

// Ends the cut scene and runs its stop callback, at most once per play: a second Stop is noted but
// finds nothing loaded. The finish callback of an armed time point is dropped here, unlike in
// StopCurrentGoToTimePoint, which runs it.
void RecordingInputCamera::Stop() {
  Note("Stop");
  const bool wasLoaded = loaded;
  loaded = false;
  armedPoint.clear();
  armedFinish = nullptr;
  // Moved to a local and the field emptied first, so a callback that calls Play can store a new
  // stop callback without losing it.
  std::function<void()> stopped = std::move(onStopped);
  onStopped = nullptr;
  if (wasLoaded && stopped) stopped();
}

// Stopping doesn't reset the mode, so this still answers the last loaded one; IsPlaying tells
// whether a cut scene is loaded.
std::optional<CutSceneMode> RecordingInputCamera::CurrentMode() { return currentMode; }

bool RecordingInputCamera::GotoTimePoint(const std::string& name, std::function<void()> onFinish) {
  Note("GotoTimePoint", name);
  // A refused jump leaves a point armed earlier in place. The name must be in timePoints, which
  // the test fills.
  if (!loaded || timePoints.count(name) == 0) return false;
  armedPoint = name;
  // onFinish waits for FinishCurrentPoint. Arming over another point replaces that point's
  // callback without running it.
  armedFinish = std::move(onFinish);
  return true;
}

void RecordingInputCamera::StopCurrentGoToTimePoint() {
  Note("StopCurrentGoToTimePoint");
  FinishCurrentPoint();
}

bool RecordingInputCamera::HasPlayableDirector() { return loaded; }

bool RecordingInputCamera::HasTimeline() { return loaded && hasTimeline; }

// The tracks are the keys of trackMuted, muted or not, so a track that SetTrackMuted names for the
// first time is listed from then on.
std::vector<std::string> RecordingInputCamera::OutputTrackNames() {
  std::vector<std::string> names;
  for (const auto& entry : trackMuted) names.push_back(entry.first);
  return names;
}

void RecordingInputCamera::SetTrackMuted(const std::string& track, bool muted) {
  Note("SetTrackMuted", track, muted);
  trackMuted[track] = muted;
}

void RecordingInputCamera::RebuildGraph() { Note("RebuildGraph"); }

bool RecordingInputCamera::IsSyncAfter() { return syncAfter; }

void RecordingInputCamera::PushPlayRelayStartAfter(const std::string& path) { Note("PushPlayRelayStartAfter", path); }
void RecordingInputCamera::PlayRelayStartAfter() { Note("PlayRelayStartAfter"); }
void RecordingInputCamera::ClearCameraManager() { Note("ClearCameraManager"); }

void RecordingInputCamera::ShowCutSceneSkip(bool show) { Note("ShowCutSceneSkip", show); }

void RecordingInputCamera::AddUserInfo(std::int64_t aid, int serverActorState) {
  Note("AddUserInfo", aid, serverActorState);
}

void RecordingInputCamera::SetStopAudioActive(bool isForceInitialize) { Note("SetStopAudioActive", isForceInitialize); }

bool RecordingInputCamera::IsBossClearActor(std::int64_t instanceId) {
  // Ids of zero or below are refused even if the set contains them.
  return instanceId > 0 && bossClearActors.count(instanceId) > 0;
}

void RecordingInputCamera::PlayVignetteEffect(const std::string& path) { Note("PlayVignetteEffect", path); }

void RecordingInputCamera::StopVignetteEffect(const std::string& path) { Note("StopVignetteEffect", path); }

void RecordingInputCamera::SetCameraLayer(const std::vector<std::string>& layerNames) {
  Note("SetCameraLayer", layerNames.size());
}

bool RecordingInputCamera::IsCameraLayerEnable(const std::string& layerName) {
  return gameCamera.has_value() && cameraLayers.contains(layerName);
}

void RecordingInputCamera::SetCameraLayerEnable(bool enable, const std::vector<std::string>& layerNames) {
  // Without a camera the change is lost, not kept for later, so gameCamera must be set before
  // layers are switched.
  if (!gameCamera) return;
  for (const auto& name : layerNames) {
    if (enable) cameraLayers.insert(name);
    else cameraLayers.erase(name);
  }
}

// Returns the same texture as LastBlurBackGroundImage, whether or not a capture came first; the
// notes show which one was asked for.
engine::Texture2D* RecordingInputCamera::CaptureBlurBackGroundImage() {
  Note("CaptureBlurBackGroundImage");
  return blurBackTexture;
}

engine::Texture2D* RecordingInputCamera::LastBlurBackGroundImage() {
  Note("LastBlurBackGroundImage");
  return blurBackTexture;
}

void RecordingInputCamera::SetGameCameraEnabled(bool enabled) { Note("SetGameCameraEnabled", enabled); }

void RecordingInputCamera::SetHideWorldmapCamera() { Note("SetHideWorldmapCamera"); }

bool RecordingInputCamera::HasCameraManager() { return cameraManager; }
void RecordingInputCamera::SetCameraUpdateEnable(bool value) { Note("SetCameraUpdateEnable", value); }

// The common part of the play methods. It makes no note and leaves the callbacks alone, so each
// caller notes its own arguments and sets its callbacks after this.
void RecordingInputCamera::Load(const std::string& path, CutSceneMode mode) {
  playing = path;
  currentMode = mode;
  loaded = true;
}
