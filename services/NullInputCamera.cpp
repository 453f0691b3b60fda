/*
 * Answers input, camera and cutscene calls when those systems are absent. Each NullInputCamera
 * method notes the call on absent_ and ignores its arguments; those with a result return false,
 * zero, null or an empty value. Callbacks are neither run nor kept, and no setting is remembered
 * for a later query. Code that waits for a cutscene to end must therefore look at the state
 * queries, not count on a finish callback.
 */
#include "services/NullInputCamera.h"

InputCameraFace& InputCameraFace::Null() {
  // All callers share this instance; it is created when Null() is first called.
  static NullInputCamera instance;
  return instance;
}

void NullInputCamera::SetInputActiveGroup(bool, const std::vector<InputActionGroup>&) { absent_.Note(); }
void NullInputCamera::SetInputActive(bool, const std::vector<std::string>&) { absent_.Note(); }
void NullInputCamera::SetPrologueInput(bool) { absent_.Note(); }
// The handler is not registered, so no input action will reach it through this object.
void NullInputCamera::SetActionHandler(const std::string&, const std::string&, std::function<void()>) { absent_.Note(); }
std::string NullInputCamera::CompositionString() { return absent_.Note(), std::string{}; }
void NullInputCamera::SetBlockAllInput(bool) { absent_.Note(); }
void NullInputCamera::SetDpadSendTerm(float) { absent_.Note(); }
// The pointer is not read or stored here, so a null object is accepted, and this class holds no
// reference to an object that is destroyed later.
void NullInputCamera::AddHideObject(engine::SceneObject*) { absent_.Note(); }
void NullInputCamera::RemoveHideObject(engine::SceneObject*) { absent_.Note(); }
void NullInputCamera::SetBlockImage(bool) { absent_.Note(); }
void NullInputCamera::HideMoveCursor() { absent_.Note(); }
void NullInputCamera::HideCursorAll() { absent_.Note(); }
bool NullInputCamera::HasPlay() { return absent_.Note(), false; }
void NullInputCamera::SetPCHotkeyMode(bool) { absent_.Note(); }
bool NullInputCamera::IsCanTouch() { return absent_.Note(), false; }
void NullInputCamera::ClearReadyPortal() { absent_.Note(); }
void NullInputCamera::SetBattleMode(bool) { absent_.Note(); }
float NullInputCamera::AttackPauseTime() { return absent_.Note(), 0.0f; }
// An empty optional tells a caller that there is no camera, which a zero vector could not do, as
// that is also a valid position.
std::optional<engine::Vector3> NullInputCamera::GameCameraPosition() { return absent_.Note(), std::nullopt; }
void NullInputCamera::SetGameCameraClipPlanes(float, float) { absent_.Note(); }

// The false result reports that the far plane was not changed. SetGameCameraClipPlanes above
// returns nothing, so a caller can't learn the same from it.
bool NullInputCamera::SetGameCameraFarClipPlane(float) {
  absent_.Note();
  return false;
}
// The input position plays no part: each world position maps to the same value-initialised vector.
// Unlike GameCameraPosition, the result carries no sign that the camera is missing.
engine::Vector3 NullInputCamera::WorldToViewport(const engine::Vector3&) { return absent_.Note(), engine::Vector3{}; }
bool NullInputCamera::HasCameraShaker() { return absent_.Note(), false; }
void NullInputCamera::Shake(const CameraShakeInstance&) { absent_.Note(); }
// The std::any arguments and the callback are taken by value and destroyed unused. The 0 is the
// same value that CurrentCameraContext returns, and IsIngameContentsSetKey(0) is false
// nonetheless.
int NullInputCamera::SetContentSet(int, bool, std::any, std::any, std::any, std::any, std::function<void()>) {
  return absent_.Note(), 0;
}
void NullInputCamera::RevertIngameContentSet() { absent_.Note(); }
bool NullInputCamera::IsIngameContentsSetKey(int) { return absent_.Note(), false; }
int NullInputCamera::CurrentCameraContext() { return absent_.Note(), 0; }
void NullInputCamera::SetNormalRotateYaw(engine::Vector2, float, float, int) { absent_.Note(); }
void NullInputCamera::SetInitYaw(float) { absent_.Note(); }
void NullInputCamera::SetTeleportCamera(int) { absent_.Note(); }
bool NullInputCamera::IsCameraState(int) { return absent_.Note(), false; }
void NullInputCamera::SetCasinoRouletteCamera(const std::string&, bool, bool, bool) { absent_.Note(); }
void NullInputCamera::SetHousingCamera(bool) { absent_.Note(); }
void NullInputCamera::SetInstantMazeSelectActor(std::optional<std::int64_t>) { absent_.Note(); }
// Empty even directly after SetInstantMazeSelectActor(7), since the id is not kept.
std::optional<std::int64_t> NullInputCamera::InstantMazeSelectActor() { return absent_.Note(), std::nullopt; }
// Neither callback runs, and IsPlaying stays false afterwards. Anything placed in them, such as
// restoring the screen after the scene, is not done by this call.
void NullInputCamera::Play(const std::string&, CutSceneMode, std::function<void()>, std::function<void()>) { absent_.Note(); }
void NullInputCamera::Play(const std::string&, const std::string&, int, CutSceneMode, bool, std::function<void()>) {
  absent_.Note();
}
// No actor is created, so the callback that would receive a scene object is not called, not even
// with null.
void NullInputCamera::PlayCreateActor(engine::SceneObject*, CutSceneMode, std::function<void(engine::SceneObject*)>, const std::vector<std::int64_t>&) { absent_.Note(); }
bool NullInputCamera::IsPlaying() { return absent_.Note(), false; }
void NullInputCamera::SetClearCameraLayer() { absent_.Note(); }
void NullInputCamera::RevertCameraLayer() { absent_.Note(); }
void NullInputCamera::Stop() { absent_.Note(); }
std::optional<CutSceneMode> NullInputCamera::CurrentMode() { return absent_.Note(), std::nullopt; }
// False comes back at once and the callback is left uncalled, so the return value is the only
// signal to the caller.
bool NullInputCamera::GotoTimePoint(const std::string&, std::function<void()>) { return absent_.Note(), false; }
void NullInputCamera::StopCurrentGoToTimePoint() { absent_.Note(); }
bool NullInputCamera::HasPlayableDirector() { return absent_.Note(), false; }
bool NullInputCamera::HasTimeline() { return absent_.Note(), false; }
std::vector<std::string> NullInputCamera::OutputTrackNames() { return absent_.Note(), std::vector<std::string>{}; }
void NullInputCamera::SetTrackMuted(const std::string&, bool) { absent_.Note(); }
void NullInputCamera::RebuildGraph() { absent_.Note(); }
bool NullInputCamera::IsSyncAfter() { return absent_.Note(), false; }
void NullInputCamera::PushPlayRelayStartAfter(const std::string&) { absent_.Note(); }
void NullInputCamera::ShowCutSceneSkip(bool) { absent_.Note(); }

bool NullInputCamera::HasCameraManager() {
  absent_.Note();
  return false;
}

void NullInputCamera::AddUserInfo(std::int64_t, int) { absent_.Note(); }
void NullInputCamera::SetStopAudioActive(bool) { absent_.Note(); }
bool NullInputCamera::IsBossClearActor(std::int64_t) { return absent_.Note(), false; }
void NullInputCamera::PlayVignetteEffect(const std::string&) { absent_.Note(); }
void NullInputCamera::StopVignetteEffect(const std::string&) { absent_.Note(); }
void NullInputCamera::SetCameraLayer(const std::vector<std::string>&) { absent_.Note(); }
// There is no image to own or release; the pointer must be checked before it is used as a texture.
engine::Texture2D* NullInputCamera::CaptureBlurBackGroundImage() {
  absent_.Note();
  return nullptr;
}
void NullInputCamera::SetHideWorldmapCamera() { absent_.Note(); }

std::optional<float> NullInputCamera::CurrentCameraStateDistRate() { return absent_.Note(), std::nullopt; }
