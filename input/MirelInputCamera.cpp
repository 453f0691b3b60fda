#include "input/MirelInputCamera.h"

#include "core/play/MirelPlayScene.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "input/MirelGameBlock.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayInput.h"
#include "input/MirelTouchDpadControl.h"
#include "input/MirelTouchInput.h"
#include "input/PlayToucheControl.h"
#include "input/UITouchDPad.h"

namespace {

InputCameraFace& Absent() { return InputCameraFace::Null(); }

template <class T>
T* Ensure(engine::SceneObject* object) {
  if (T* found = object->GetComponent<T>()) return found;
  return object->AddComponent<T>();
}

// The move pad's layout while no HUD panel carries it: the lower left of
// the screen, its home a little inside the corner.
constexpr float kPadAreaWidth = 0.4f;
constexpr float kPadAreaHeight = 0.6f;
constexpr float kPadHome = 200.0f;

}  // namespace

MirelInputCamera::MirelInputCamera()
    : play_(SceneLifecycle::Listen(LifecycleScene::Play, {.start = &OnPlaySceneStart, .end = &OnPlaySceneEnd})) {}

MirelInputCamera::~MirelInputCamera() {
  MirelTouchDpadControl::ReleaseDefault();
  MirelGameBlock::ReleaseDefault();
}

void MirelInputCamera::OnPlaySceneStart() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* camera = scene ? scene->MainCamera() : nullptr;
  if (!camera) return;
  Ensure<MirelTouchInput>(camera);
  Ensure<MirelPlayInput>(camera);
  Ensure<Mirel::PlayToucheControl>(camera);
  MirelPlay* play = MirelPlay::Instance();
  if (!play) return;
  play->Init();
  if (!UITouchDPad::Current()) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    UITouchDPad::Create(play->transform(), engine::Rect(0.0f, 0.0f, width * kPadAreaWidth, height * kPadAreaHeight),
                        engine::Vector3(kPadHome, kPadHome, 0.0f));
  }
}

void MirelInputCamera::OnPlaySceneEnd() {
  MirelTouchDpadControl::getDefault()->UIDpad().Context().Clear();
  MirelPlay::ClearVariables();
}

// ---- MirelInputAction ----

void MirelInputCamera::SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) {
  Absent().SetInputActiveGroup(isActive, groups);
}
void MirelInputCamera::SetInputActive(bool isActive, const std::vector<std::string>& inputTypes) {
  Absent().SetInputActive(isActive, inputTypes);
}
void MirelInputCamera::SetPrologueInput(bool active) { Absent().SetPrologueInput(active); }
void MirelInputCamera::SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler) {
  Absent().SetActionHandler(map, action, std::move(handler));
}
std::string MirelInputCamera::CompositionString() { return Absent().CompositionString(); }
void MirelInputCamera::SetDpadSendTerm(float seconds) { MirelTouchDpadControl::SEND_TERM = seconds; }
void MirelInputCamera::SetBlockImage(bool block) { MirelGameBlock::getDefault()->SetBlockImage(block); }

// ---- MirelPlay ----

bool MirelInputCamera::HasPlay() { return MirelPlay::IsInatance(); }
void MirelInputCamera::ClearReadyPortal() {
  if (MirelPlay::IsInatance()) MirelPlay::Instance()->SetIsUseReadyPortal(false);
}
void MirelInputCamera::SetBattleMode(bool value) {
  if (MirelPlay::IsInatance()) MirelPlay::Instance()->SetIsBattleMode(value);
}

// ---- MirelCamera ----

std::optional<engine::Vector3> MirelInputCamera::GameCameraPosition() { return Absent().GameCameraPosition(); }
void MirelInputCamera::SetGameCameraClipPlanes(float nearPlane, float farPlane) {
  Absent().SetGameCameraClipPlanes(nearPlane, farPlane);
}
bool MirelInputCamera::SetGameCameraFarClipPlane(float farPlane) { return Absent().SetGameCameraFarClipPlane(farPlane); }
engine::Vector3 MirelInputCamera::WorldToViewport(const engine::Vector3& world) { return Absent().WorldToViewport(world); }
bool MirelInputCamera::HasCameraShaker() { return Absent().HasCameraShaker(); }
void MirelInputCamera::SetClearCameraLayer() { Absent().SetClearCameraLayer(); }
void MirelInputCamera::RevertCameraLayer() { Absent().RevertCameraLayer(); }
void MirelInputCamera::Shake(const CameraShakeInstance& shake) { Absent().Shake(shake); }

// ---- MirelVirtualCameraTimeLine ----

void MirelInputCamera::Play(const std::string& path, CutSceneMode mode, std::function<void()> onStarted,
                            std::function<void()> onStopped) {
  Absent().Play(path, mode, std::move(onStarted), std::move(onStopped));
}
void MirelInputCamera::Play(const std::string& path, const std::string& targetCuid, int optionType, CutSceneMode mode,
                            bool isAsyncLoad) {
  Absent().Play(path, targetCuid, optionType, mode, isAsyncLoad);
}
void MirelInputCamera::PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                                       std::function<void(engine::SceneObject*)> onStarted,
                                       const std::vector<std::int64_t>& actors) {
  Absent().PlayCreateActor(cutSceneObject, mode, std::move(onStarted), actors);
}
bool MirelInputCamera::IsPlaying() { return Absent().IsPlaying(); }
void MirelInputCamera::Stop() { Absent().Stop(); }
std::optional<CutSceneMode> MirelInputCamera::CurrentMode() { return Absent().CurrentMode(); }
bool MirelInputCamera::GotoTimePoint(const std::string& name, std::function<void()> onFinish) {
  return Absent().GotoTimePoint(name, std::move(onFinish));
}
void MirelInputCamera::StopCurrentGoToTimePoint() { Absent().StopCurrentGoToTimePoint(); }
bool MirelInputCamera::HasPlayableDirector() { return Absent().HasPlayableDirector(); }
bool MirelInputCamera::HasTimeline() { return Absent().HasTimeline(); }
std::vector<std::string> MirelInputCamera::OutputTrackNames() { return Absent().OutputTrackNames(); }
void MirelInputCamera::SetTrackMuted(const std::string& track, bool muted) { Absent().SetTrackMuted(track, muted); }
void MirelInputCamera::RebuildGraph() { Absent().RebuildGraph(); }
bool MirelInputCamera::IsSyncAfter() { return Absent().IsSyncAfter(); }
void MirelInputCamera::PushPlayRelayStartAfter(const std::string& path) { Absent().PushPlayRelayStartAfter(path); }
void MirelInputCamera::ShowCutSceneSkip(bool show) { Absent().ShowCutSceneSkip(show); }
