/*
 * Builds the input and camera objects of the play scene when it starts, clears their shared state
 * when it ends, and forwards the rest of the client's calls to them. The calls look their target
 * up each time: the play object, the game camera, the camera manager or the cutscene player. Where
 * the play object, camera or manager is absent, a command does nothing and a query gives a neutral
 * value such as false, 0 or an empty optional. OnPlaySceneStart() has to run before most of them
 * have any effect. Cutscene calls go through Player(), which expects the player to be there.
 */
#include "input/MirelInputCamera.h"

#include <optional>

#include "core/MirelHelper.h"
#include "core/play/MirelPlayScene.h"
#include "engine/camera/Screen.h"
#include "engine/core/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "input/MirelGameBlock.h"
#include "input/MirelInputAction.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayCursor.h"
#include "input/MirelPlayInput.h"
#include "services/ISpriteRendererTouchEvent.h"
#include "input/Pick3DObject.h"
#include "services/ActorsFace.h"
#include "input/MirelTouchDpadControl.h"
#include "input/MirelTouchInput.h"
#include "input/PlayToucheControl.h"
#include "input/UITouchDPad.h"
#include "input/camera/MirelCamera.h"
#include "services/PlatformFace.h"
#include "input/cutscene/CutSceneTemplates.h"
#include "input/cutscene/MirelVirtualCameraSkip.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/UICutSceneSkip.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelCameraState.h"
#include "input/camera/MirelInstantMazeCameraState.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Transform.h"

namespace {

// Gives the component the object already has, or adds one. Set-up can thus run again on the same
// camera without stacking a second component of the type. The object must not be null.
template <class T>
T* Ensure(engine::SceneObject* object) {
  if (T* found = object->GetComponent<T>()) return found;
  return object->AddComponent<T>();
}

// The move pad's layout while no HUD panel carries it: the lower left of
// the screen, its home a little inside the corner.
constexpr float kPadAreaWidth = 0.4f;
// Width and height are shares of the screen, while the home below is a fixed distance used for
// both x and y. On a 1920 by 1080 screen the area is 768 by 648 and the home lies at (200, 200).
constexpr float kPadAreaHeight = 0.6f;
constexpr float kPadHome = 200.0f;

}  // namespace

// The hooks are static functions, so they use no state of this object and find the scenes and
// services themselves. The main scene needs a start hook alone, the play scene both a start and an
// end.
MirelInputCamera::MirelInputCamera()
    : main_(SceneLifecycle::Listen(LifecycleScene::Main, {.start = &OnMainSceneStart})),
      play_(SceneLifecycle::Listen(LifecycleScene::Play, {.start = &OnPlaySceneStart, .end = &OnPlaySceneEnd})) {
  CutSceneTemplates::Register();
}

// This body runs before the members main_ and play_ are destroyed, so the scene hooks are still
// registered while the four shared objects are released.
MirelInputCamera::~MirelInputCamera() {
  MirelTouchDpadControl::ReleaseDefault();
  MirelGameBlock::ReleaseDefault();
  MirelVirtualCameraTimeLine::ReleaseDefault();
  MirelVirtualCameraSkip::ReleaseDefault();
}

// The skip button with rings for the local player and three party members.
void MirelInputCamera::OnMainSceneStart() {
  // The main scene may be absent, and the skip button may be left from an earlier start. It is
  // created only when there is a scene to hang it on and no button yet.
  engine::Behaviour* main = MirelHelper::mirelMainScene.Get();
  if (main && !UICutSceneSkip::Current()) UICutSceneSkip::Create(main->transform(), 3);
}

// Order matters here. The input components go on the camera first, then the play object is
// initialised, then come the pad and the camera manager. Without a scene camera nothing is done.
// Without a play object the four components are in place, but there is no pad and no camera
// manager.
void MirelInputCamera::OnPlaySceneStart() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* camera = scene ? scene->MainCamera() : nullptr;
  if (!camera) return;
  Ensure<MirelTouchInput>(camera);
  Ensure<MirelPlayInput>(camera);
  Ensure<MirelPlayCursor>(camera);
  Ensure<Mirel::PlayToucheControl>(camera);
  MirelPlay* play = MirelPlay::Instance();
  if (!play) return;
  play->Init();
  // The result is not used. The call is made so that the keyboard and pad service is up from the
  // start of the scene and not first at some later forwarded call.
  MirelInputAction::Instance();
  // A pad that a panel already carries is kept. The screen size is read once, at this moment, so
  // the area made here does not follow a later change of resolution.
  if (!UITouchDPad::Current()) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    UITouchDPad::Create(play->transform(), engine::Rect(0.0f, 0.0f, width * kPadAreaWidth, height * kPadAreaHeight),
                        engine::Vector3(kPadHome, kPadHome, 0.0f));
  }
  MirelCameraManager* manager = CreateGameCamera(*scene, *camera);
  // The field's own camera set; a capsule that names another switches to it
  // when the player enters it.
  if (manager) manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
}

// The manager component on the scene marks a finished set-up: it is added last, and finding it
// ends the method at once. A second call therefore builds no second rig. Anything added here
// belongs before that last step.
MirelCameraManager* MirelInputCamera::CreateGameCamera(MirelPlayScene& scene, engine::SceneObject& mainCamera) {
  if (MirelCameraManager* existing = scene.sceneObject()->GetComponent<MirelCameraManager>()) return existing;
  mainCamera.SetTag("MainCamera");
  engine::Camera* main = Ensure<engine::Camera>(&mainCamera);
  // With the manual method the brain does not move the camera on its own each frame; it waits
  // until it is told to update.
  Ensure<engine::CameraBrain>(&mainCamera)->SetUpdateMethod(engine::CameraBrain::UpdateMethod::Manual);
  // Shaker() looks for this component on the main camera. Without it HasCameraShaker() answers
  // false and Shake() does nothing.
  Ensure<engine::CameraShake>(&mainCamera);
  // The field's sounds are heard from its camera.
  Ensure<engine::AudioListener>(&mainCamera);
  // The effects camera is optional. If the main camera has no child of that name, fx stays null
  // and is handed to Setup() as such.
  engine::Camera* fx = nullptr;
  if (engine::Transform* overlay = mainCamera.transform()->Find("OverlayFXCamera")) {
    fx = Ensure<engine::Camera>(overlay->sceneObject());
    // One above the main camera's depth, whatever that is: a main depth of -1 gives 0 here. The
    // depth is read once, so a later change to the main camera does not carry over.
    fx->SetDepth(main->depth() + 1.0f);
  }
  MirelMainVirtualCamera* rig = MirelMainVirtualCamera::Create(scene.transform());
  MirelCamera* game = Ensure<MirelCamera>(&mainCamera);
  // Setup() gives the game camera its two cameras and the rig before the manager receives it, so
  // the manager does not meet a half-built one.
  game->Setup(main, fx, rig);
  MirelCameraManager* manager = scene.sceneObject()->AddComponent<MirelCameraManager>();
  manager->SetGameCamera(game);
  return manager;
}

// Most of what is cleared here is static and would outlive the scene. Without this the next play
// scene would begin with the last direction of the pad, the last pick and hide entries for objects
// of the old scene.
void MirelInputCamera::OnPlaySceneEnd() {
  MirelTouchDpadControl::getDefault()->UIDpad().Context().Clear();
  MirelPlay::ClearVariables();
  Mirel::Pick3DObject::Clear();
  MirelSceneObjectHideControlManager::Clear();
}

// ---- MirelInputAction ----

namespace {

// The keyboard and pad service; none while the client closes.
MirelInputAction* Actions() { return MirelInputAction::Instance(); }

}  // namespace

// This and the other forwards to the service test the pointer, because calls can still arrive
// while the client closes.
void MirelInputCamera::SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) {
  if (MirelInputAction* actions = Actions()) actions->SetInputActiveGroup(isActive, groups);
}
// Names are turned into types first, and a name TypeOf() does not know is left out without
// stopping the others. Two names of which one is unknown give a list of one type; if none is
// known, the service gets an empty list.
void MirelInputCamera::SetInputActive(bool isActive, const std::vector<std::string>& inputTypes) {
  std::vector<MirelInputAction::InputActionType> types;
  for (const std::string& name : inputTypes) {
    if (std::optional<MirelInputAction::InputActionType> type = MirelInputAction::TypeOf(name)) types.push_back(*type);
  }
  if (MirelInputAction* actions = Actions()) actions->SetInputActive(isActive, types);
}
void MirelInputCamera::SetPrologueInput(bool active) {
  if (MirelInputAction* actions = Actions()) actions->SetPrologueInput(active);
}
// An empty handler takes an installed one off again, so a caller whose captured objects are about
// to go must call this with nullptr. The handler runs only while its map is enabled.
void MirelInputCamera::SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler) {
  if (MirelInputAction* actions = Actions()) actions->SetActionHandler(map, action, std::move(handler));
}
// The client runs without an input method: nothing is ever being composed.
std::string MirelInputCamera::CompositionString() { return std::string(); }
// Blocks nest in the service: each true needs its own false, and the maps come back at the last
// one. A caller that leaves early without its false keeps the input off for everyone.
void MirelInputCamera::SetBlockAllInput(bool block) {
  if (MirelInputAction* actions = Actions()) actions->SetBlockAllInput(block);
}
// The interval is a static of the control, so it can be set before any control exists and holds
// for whichever one is used later.
void MirelInputCamera::SetDpadSendTerm(float seconds) { MirelTouchDpadControl::SEND_TERM = seconds; }
void MirelInputCamera::SetDpadShortTimeDisable(bool value) { MirelTouchDpadControl::getDefault()->SetShortTimeDiable(value); }
void MirelInputCamera::AddHideObject(engine::SceneObject* object) {
  MirelTouchDpadControl::getDefault()->AddHideObject(object);
}
void MirelInputCamera::RemoveHideObject(engine::SceneObject* object) {
  MirelTouchDpadControl::getDefault()->RemoveHideObject(object);
}
// The status is a set of flags, the same ones SetSceneObjectHideStatus() switches. The entries are
// held in a static manager that is cleared at the end of the play scene.
void MirelInputCamera::AddSceneObjectHideControl(engine::SceneObject* go, int hideStatus, bool isDontDestroy) {
  MirelSceneObjectHideControlManager::Add(go, hideStatus, isDontDestroy);
}
void MirelInputCamera::SetSceneObjectHideStatus(int statusFlag, bool value) {
  MirelSceneObjectHideControlManager::SetStatus(statusFlag, value);
}
void MirelInputCamera::SetBlockImage(bool block) { MirelGameBlock::getDefault()->SetBlockImage(block); }
// The play object's cursor, when both exist.
static MirelPlayCursor* PlayCursor() {
  // Asks whether the play object exists before fetching it, so a cursor call outside the play
  // scene is dropped. Both the play object and its cursor can be missing, and the callers below
  // test one pointer for the two cases.
  MirelPlay* play = MirelPlay::IsInatance() ? MirelPlay::Instance() : nullptr;
  return play ? play->PlayCursor() : nullptr;
}
void MirelInputCamera::HideCursorAll() {
  if (MirelPlayCursor* cursor = PlayCursor()) cursor->HideCursorAll();
}
void MirelInputCamera::PickTerrainAction(const engine::Vector3& hitPos) {
  Mirel::Pick3DObject::PickTerrainProcessAction(hitPos);
}

// Goes from the id to the actor's object and from there to its pick data. False can mean that
// there is no pick data or that the pick itself was turned down; the caller cannot tell the two
// apart.
bool MirelInputCamera::PickActorProcess(std::int64_t actorId, bool isForce) {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelPickData> pick = actors.FindPickData(actors.ActorObject(actorId));
  return pick && Mirel::Pick3DObject::PickActorProcess(*pick, isForce);
}

void MirelInputCamera::PickTerrainProcess(const engine::Vector3& hitPos) {
  Mirel::Pick3DObject::PickTerrainProcess(hitPos);
}

namespace {

// The pick data of the object or, depth first, of its active descendants.
std::optional<MirelPickData> PickDataUnder(engine::SceneObject* object) {
  // An inactive object ends the search for its whole branch. The object's own data wins over that
  // of its children, and earlier children win over later ones. If child 0 is inactive and child 1
  // has a grandchild with data, the grandchild's data is the result.
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  if (std::optional<MirelPickData> pick = ActorsFace::Get().FindPickData(object)) return pick;
  engine::Transform* transform = object->transform();
  for (int i = 0; i < transform->childCount(); ++i) {
    if (std::optional<MirelPickData> pick = PickDataUnder(transform->GetChild(i)->sceneObject())) return pick;
  }
  return std::nullopt;
}

}  // namespace

// Unlike PickActorProcess(), which starts from an actor id, this starts from a scene object, so a
// parent that has no pick data itself can be given. A null object gives false.
bool MirelInputCamera::PickActorProcessUnder(engine::SceneObject* object, bool isForce) {
  const std::optional<MirelPickData> pick = PickDataUnder(object);
  return pick && Mirel::Pick3DObject::PickActorProcess(*pick, isForce);
}

// Looks for the handler from the object upwards, inactive parents included, so a sprite below the
// one that handles touches still works. True means that a handler was found and called, not that
// it did something with the touch.
bool MirelInputCamera::TouchUpSprite(engine::SceneObject* object) {
  auto* handler = object ? object->GetComponentInParent<Mirel::ISpriteRendererTouchEvent>(true) : nullptr;
  if (!handler) return false;
  handler->OnTouchUp(true);
  return true;
}

void MirelInputCamera::HideSelectCursor() {
  if (MirelPlayCursor* cursor = PlayCursor()) cursor->HideSelectCursor();
}
// The number is cast without a range check, so callers should pass the SELECT_ACTOR_TYPE
// constants. The assertions further down hold those equal to the cursor's own enumeration.
void MirelInputCamera::ShowSelectCursor(std::int64_t actorId, int selectActorType) {
  if (MirelPlayCursor* cursor = PlayCursor()) {
    cursor->ShowSelectCursor(actorId, static_cast<MirelPlayCursor::SelectActorType>(selectActorType));
  }
}
// A null object is ignored and does not hide a cursor that is showing; HideSelectCursor() is the
// call for that.
void MirelInputCamera::ShowSelectCursor(engine::Transform* housingObject) {
  if (MirelPlayCursor* cursor = PlayCursor(); cursor && housingObject) cursor->ShowSelectCursorEffect(true, housingObject);
}
void MirelInputCamera::HideMoveCursor() {
  if (MirelPlayCursor* cursor = PlayCursor()) cursor->HideMoveCursor();
}
// Tests IsDefault() first, so that a mere question does not bring a pad control into being.
bool MirelInputCamera::IsOnDpad() {
  return MirelTouchDpadControl::IsDefault() && MirelTouchDpadControl::getDefault()->IsOnDpad();
}
// Hands the rig three empty values in place of its usual ones.
// RevertMainVirtualCameraAttributeValues() is the counterpart that puts the rig's values back.
void MirelInputCamera::SetMainVirtualCameraZeroDamping() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (MirelMainVirtualCamera* rig = camera ? camera->MainVirtualCamera() : nullptr) rig->SetAttributeValues({}, {}, {}, false);
}
void MirelInputCamera::SetMainVirtualCameraJumpMode() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (MirelMainVirtualCamera* rig = camera ? camera->MainVirtualCamera() : nullptr)
    rig->SetMode(MirelMainVirtualCamera::Mode::Jump, false);
}
// Goes back to the previous mode only if the rig is still in the jump mode. If something else
// changed the mode during the jump, stepping back would undo that change.
void MirelInputCamera::EndMainVirtualCameraJumpMode() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  MirelMainVirtualCamera* rig = camera ? camera->MainVirtualCamera() : nullptr;
  if (rig && rig->IsMode(MirelMainVirtualCamera::Mode::Jump)) rig->SetPrevMode(true);
}
void MirelInputCamera::RevertMainVirtualCameraAttributeValues() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (MirelMainVirtualCamera* rig = camera ? camera->MainVirtualCamera() : nullptr) rig->RevertAttributeValues(false);
}
// Gives 0 when there is no cursor to ask, so 0 should be read as no selected actor.
std::int64_t MirelInputCamera::SelectCursorActorID() {
  MirelPlayCursor* cursor = PlayCursor();
  return cursor ? cursor->SelectCursorActorID() : 0;
}

// ---- MirelPlay ----

bool MirelInputCamera::HasPlay() { return MirelPlay::IsInatance(); }
bool MirelInputCamera::IsCanTouch() { return Mirel::PlayToucheControl::IsCanTouch(); }
void MirelInputCamera::SetPCHotkeyMode(bool on) { MirelPlay::bPCHotkeyMode = on; }
// False covers two cases, no play object and a disabled one. HasPlay() tells them apart.
bool MirelInputCamera::IsPlayEnabled() { return MirelPlay::IsInatance() && MirelPlay::Instance()->enabled(); }
void MirelInputCamera::SetPlayEnabled(bool enabled) {
  if (MirelPlay::IsInatance()) MirelPlay::Instance()->SetEnabled(enabled);
}

float MirelInputCamera::AttackPauseTime() {
  return MirelPlay::IsInatance() ? MirelPlay::Instance()->AttackPauseTime() : 0.0f;
}
void MirelInputCamera::ClearReadyPortal() {
  if (MirelPlay::IsInatance()) MirelPlay::Instance()->SetIsUseReadyPortal(false);
}
bool MirelInputCamera::IsBattleMode() { return MirelPlay::IsInatance() && MirelPlay::Instance()->IsBattleMode(); }

void MirelInputCamera::SetBattleMode(bool value) {
  if (MirelPlay::IsInatance()) MirelPlay::Instance()->SetIsBattleMode(value);
}
void MirelInputCamera::SetNextCapsuleInstance(std::int32_t instanceId) {
  if (MirelPlay::IsInatance()) MirelPlay::Instance()->SetNextCapsuleInstance(instanceId);
}

// ---- MirelCamera ----

std::optional<engine::Vector3> MirelInputCamera::GameCameraPosition() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) return std::nullopt;
  return camera->GetCurPosition();
}

std::optional<float> MirelInputCamera::GameCameraYaw() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) return std::nullopt;
  return camera->Rotation().EulerAngles().y;
}

// These are the angles relative to the camera's parent, taken from its transform, whereas
// GameCameraYaw() uses the rotation the game camera reports.
std::optional<engine::Vector3> MirelInputCamera::GameCameraLocalEulerAngles() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  engine::Transform* t = camera ? camera->CameraTransform() : nullptr;
  if (!t) return std::nullopt;
  return t->localEulerAngles();
}

bool MirelInputCamera::IsAutoCameraOption(int value) { return MirelCameraState::IsAutoCameraOption(value); }

void MirelInputCamera::SetGameCameraClipPlanes(float nearPlane, float farPlane) {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) {
    camera->SetNearClipPlane(nearPlane);
    camera->SetFarClipPlane(farPlane);
  }
}

// Tells the caller whether there was a camera to change, unlike SetGameCameraClipPlanes(), which
// is silent about it. On false the value is not kept for later, so it has to be set again once a
// camera exists.
bool MirelInputCamera::SetGameCameraFarClipPlane(float farPlane) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) return false;
  camera->SetFarClipPlane(farPlane);
  return true;
}

// Uses the active camera, which need not be the main one. With none active the answer is the zero
// vector.
engine::Vector3 MirelInputCamera::WorldToViewport(const engine::Vector3& world) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  engine::Camera* active = camera ? camera->ActiveCamera() : nullptr;
  return active ? active->WorldToViewportPoint(world) : engine::Vector3();
}

// Only x and y of the screen point are used; z is dropped. The empty optional means that no camera
// is active.
std::optional<engine::Ray> MirelInputCamera::GameCameraScreenPointToRay(const engine::Vector3& screen) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  engine::Camera* active = camera ? camera->ActiveCamera() : nullptr;
  if (!active) return std::nullopt;
  return active->ScreenPointToRay(engine::Vector2(screen.x, screen.y));
}

// There is a single handler slot on the touch input. Setting a handler replaces the play object's
// own, which then hears no touches until an empty handler is passed and RestorePlayTouchHandler()
// puts it back. A handler is dropped if there is no touch input yet.
void MirelInputCamera::SetTouchedScreenHandler(TouchedScreenHandler handler) {
  if (!MirelPlay::IsInatance()) return;
  MirelPlay* play = MirelPlay::Instance();
  if (handler) {
    if (MirelTouchInput* input = play->TouchInput()) input->onTouchedScreen = std::move(handler);
  } else {
    play->RestorePlayTouchHandler();
  }
}

namespace {

// Looks the shaker up anew each time, from the game camera to its main camera to the component
// that CreateGameCamera() added, and gives null if one link is missing.
engine::CameraShake* Shaker() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  engine::Camera* main = camera ? camera->MainCamera() : nullptr;
  return main ? main->sceneObject()->GetComponent<engine::CameraShake>() : nullptr;
}

}  // namespace

bool MirelInputCamera::HasCameraShaker() { return Shaker() != nullptr; }

void MirelInputCamera::SetClearCameraLayer() {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) camera->SetClearCameraLayer();
}

void MirelInputCamera::RevertCameraLayer() {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) camera->RevertCameraLayer();
}

void MirelInputCamera::Shake(const CameraShakeInstance& shake) {
  engine::CameraShake* shaker = Shaker();
  if (!shaker) return;
  CameraShakeInstance played = shake;
  played.Reset();
  shaker->Play("shake", played.magnitudeMax, played.roughnessMax, played.fadeIn + played.fadeOutMax);
}

// ---- MirelCameraManager ----

int MirelInputCamera::SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1, std::any p2, std::any p3,
                                    std::any p4, std::function<void()> finishEvent) {
  // Without a manager the answer is 0 and finishEvent is dropped without being run, so a caller
  // must not wait for it in that case.
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  if (!manager) return 0;
  return manager->SetContentSet(contentSetKey, isChangeCamBlend, std::move(p1), std::move(p2), std::move(p3),
                                std::move(p4), std::move(finishEvent));
}

void MirelInputCamera::RevertIngameContentSet() {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->RevertIngameContentSet();
}

bool MirelInputCamera::IsIngameContentsSetKey(int contentsSetKey) {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  return manager && manager->IsIngameContentsSetKey(contentsSetKey);
}

// Gives 0 when there is no manager.
int MirelInputCamera::CurrentCameraContext() {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  return manager ? manager->CurrentContext() : 0;
}

void MirelInputCamera::SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) {
    manager->SetNormalRotateYaw(degree, speed, distance, inGameOption);
  }
}

void MirelInputCamera::SetInitYaw(float yaw) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->SetInitYaw(yaw);
}

void MirelInputCamera::SetTeleportCamera(int status) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->SetTeleportCamera(status);
}

void MirelInputCamera::CameraAfterUpdate() {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->AfterUpdate();
}

void MirelInputCamera::SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend,
                                               bool isPlayRoulette) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) {
    manager->SetCasinoRouletteCamera(tagID, isShow, isChangeCamBlend, isPlayRoulette);
  }
}

void MirelInputCamera::SetHousingCamera(bool isOn) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->SetHousingCamera(isOn);
}

// The value goes straight into the maze camera state, so an empty optional clears the selected
// actor. Nothing is kept if that state does not exist yet.
void MirelInputCamera::SetInstantMazeSelectActor(std::optional<std::int64_t> actorId) {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  if (MirelInstantMazeCameraState* maze = manager ? manager->InstantMazeCameraState() : nullptr) {
    maze->SelectActor = actorId;
  }
}


bool MirelInputCamera::IsCameraState(int mode) {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  return manager && manager->IsCameraState(mode);
}

bool MirelInputCamera::IsCameraBlending() {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  return manager && manager->IsBlending();
}

std::optional<engine::Vector3> MirelInputCamera::CameraManagerPosition() {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  if (!manager) return std::nullopt;
  return manager->transform()->position();
}

void MirelInputCamera::ChangeNextCamera() {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->ChangeNextCamera();
}

// The preset is shared and read-only: a caller may hold it after the state has changed, but cannot
// alter it. Null means no manager, no current state or a state without a preset.
std::shared_ptr<const GameCameraPreset> MirelInputCamera::CurrentCameraPreset() {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  MirelCameraState* state = manager ? manager->GetCurrentState() : nullptr;
  return state ? state->CameraPreset() : nullptr;
}

std::optional<int> MirelInputCamera::CurrentForcePointOfViewState() {
  // The state goes out below as a plain number without conversion, so the interface's constants
  // must equal the camera state's. A change on one side stops the build here.
  static_assert(FORCE_POINT_OF_VIEW_NONE == MirelCameraState::ForcePointOfViewStateType::NONE &&
                FORCE_POINT_OF_VIEW_PLAY == MirelCameraState::ForcePointOfViewStateType::PLAY &&
                FORCE_POINT_OF_VIEW_STOPPING == MirelCameraState::ForcePointOfViewStateType::STOPPING);
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  MirelCameraState* state = manager ? manager->GetCurrentState() : nullptr;
  // No current state is an empty optional, which differs from a state that reports NONE.
  if (!state) return std::nullopt;
  return state->ForcePointOfViewState();
}

std::optional<float> MirelInputCamera::CurrentCameraStateDistRate() {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  MirelCameraState* state = manager ? manager->GetCurrentState() : nullptr;
  if (!state) return std::nullopt;
  return state->GetDistRate();
}

// ---- MirelVirtualCameraTimeLine ----

namespace {

// Dereferences without a test, so it relies on getDefault() giving a player. IsPlaying(),
// CurrentCutScenePath() and some other queries ask IsDefault() first and answer without fetching
// one.
MirelVirtualCameraTimeLine& Player() { return *MirelVirtualCameraTimeLine::getDefault(); }

// Null has two causes, no current director or a director without an asset. The track methods below
// treat both as having no tracks.
std::shared_ptr<engine::TimelineAsset> Timeline() {
  engine::PlayableDirector* director = Player().CurPlayableDirector();
  return director ? director->asset() : nullptr;
}

}  // namespace

// The wrappers drop the arguments the player passes, since callers of this interface take none.
// The player gets a filled callback even if the caller's is empty, so the test for an empty one
// sits inside the wrapper.
void MirelInputCamera::Play(const std::string& path, CutSceneMode mode, std::function<void()> onStarted,
                            std::function<void()> onStopped) {
  Player().Play(
      path, mode, [onStarted = std::move(onStarted)](engine::SceneObject*) { if (onStarted) onStarted(); },
      [onStopped = std::move(onStopped)](const GameCutSceneEventData*) { if (onStopped) onStopped(); }, false);
}
// Here an empty onStopped stays an empty StopCallback, so the player itself can see that nobody is
// waiting. The overload above hands over a wrapper in either case.
void MirelInputCamera::Play(const std::string& path, const std::string& targetCuid, int optionType, CutSceneMode mode,
                            bool isAsyncLoad, std::function<void()> onStopped) {
  MirelVirtualCameraTimeLine::StopCallback stopped;
  if (onStopped) stopped = [onStopped = std::move(onStopped)](const GameCutSceneEventData*) { onStopped(); };
  Player().Play(path, targetCuid, nullptr, std::move(stopped), optionType, mode, isAsyncLoad);
}
// The hiding of contents is turned off on the player before its Play() is called, in one chain. No
// stop callback is passed, so a caller that needs the end sets one with SetOnStoppedEvent().
void MirelInputCamera::PlayKeepingContents(const std::string& path, int optionType, CutSceneMode mode,
                                           std::function<void()> onStarted) {
  Player().SetHideContents(false).Play(
      path, std::string(), [onStarted = std::move(onStarted)](engine::SceneObject*) { if (onStarted) onStarted(); },
      nullptr, optionType, mode, false);
}
std::string MirelInputCamera::CurrentCutScenePath() {
  return MirelVirtualCameraTimeLine::IsDefault() ? MirelVirtualCameraTimeLine::getDefault()->CurPath() : std::string();
}
void MirelInputCamera::PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                                       std::function<void(engine::SceneObject*)> onStarted,
                                       const std::vector<std::int64_t>& actors) {
  Player().PlayCreateActor(cutSceneObject, mode, std::move(onStarted), actors);
}
bool MirelInputCamera::IsPlaying() {
  return MirelVirtualCameraTimeLine::IsDefault() && MirelVirtualCameraTimeLine::getDefault()->IsPlaying();
}
// An empty callback is ignored, so this cannot be used to take off one that is set. Without a
// player the callback is dropped and will not run later.
void MirelInputCamera::SetOnStoppedEvent(std::function<void()> onStopped) {
  if (!MirelVirtualCameraTimeLine::IsDefault() || !onStopped) return;
  MirelVirtualCameraTimeLine::getDefault()->SetOnStoppedEvent(
      [onStopped = std::move(onStopped)](const GameCutSceneEventData*) { onStopped(); });
}
void MirelInputCamera::Stop() { Player().Stop(); }
// HasMode() is asked first, so that the absence of a mode comes out as an empty optional and not
// as some value of CutSceneMode.
std::optional<CutSceneMode> MirelInputCamera::CurrentMode() {
  if (!Player().HasMode()) return std::nullopt;
  return Player().GetMode();
}
bool MirelInputCamera::GotoTimePoint(const std::string& name, std::function<void()> onFinish) {
  return Player().GotoTimePoint(name, std::move(onFinish));
}
void MirelInputCamera::StopCurrentGoToTimePoint() { Player().StopCurrentGoToTimePoint(); }
bool MirelInputCamera::HasPlayableDirector() { return Player().CurPlayableDirector() != nullptr; }
bool MirelInputCamera::HasTimeline() { return Timeline() != nullptr; }
// Names are in the order of the asset's tracks, and the list is empty without a timeline.
// SetTrackMuted() takes the same names.
std::vector<std::string> MirelInputCamera::OutputTrackNames() {
  std::vector<std::string> names;
  if (std::shared_ptr<engine::TimelineAsset> timeline = Timeline()) {
    for (const engine::TimelineTrack& track : timeline->tracks) names.push_back(track.name);
  }
  return names;
}
// Sets the flag on the track inside the asset and does not touch the running graph; RebuildGraph()
// is a separate call. An unknown track name is ignored.
void MirelInputCamera::SetTrackMuted(const std::string& track, bool muted) {
  if (std::shared_ptr<engine::TimelineAsset> timeline = Timeline()) {
    if (engine::TimelineTrack* t = timeline->FindTrack(track)) t->muted = muted;
  }
}
void MirelInputCamera::RebuildGraph() {
  if (engine::PlayableDirector* director = Player().CurPlayableDirector()) director->RebuildGraph();
}
bool MirelInputCamera::IsSyncAfter() {
  return MirelVirtualCameraTimeLine::IsDefault() && MirelVirtualCameraTimeLine::getDefault()->IsSyncAfter();
}
void MirelInputCamera::PushPlayRelayStartAfter(const std::string& path) { Player().PushPlayRelayStartAfter(path); }
void MirelInputCamera::PlayRelayStartAfter() { Player().PlayRelayStartAfter(); }
void MirelInputCamera::ClearCameraManager() {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->Clear();
}

// The interface repeats these values as its own constants, and they pass through this class as
// plain numbers, for instance into the cast in ShowSelectCursor(). If one side is renumbered, the
// build stops here and no wrong camera mode or cursor is picked at run time.
static_assert(InputCameraFace::CAMERA_MODE_PORTRAIT == CameraMode::PORTRAIT);
static_assert(InputCameraFace::CAMERA_MODE_NPC_INTERACTION == CameraMode::NPC_INTERACTION);
static_assert(InputCameraFace::CONTENT_SET_KEY_PORTRAIT == MirelCameraManager::CONTENT_SET_KEY_PORTRAIT);
static_assert(InputCameraFace::kHideStatusNpcTalk == SceneObjectShowStatusFlag::NPCTALK);
static_assert(InputCameraFace::SELECT_ACTOR_TYPE_ENEMY == static_cast<int>(MirelPlayCursor::SelectActorType::Enemy));
static_assert(InputCameraFace::SELECT_ACTOR_TYPE_NPC == static_cast<int>(MirelPlayCursor::SelectActorType::Npc));
static_assert(InputCameraFace::SELECT_ACTOR_TYPE_PARTY == static_cast<int>(MirelPlayCursor::SelectActorType::Party));
static_assert(InputCameraFace::kHideWhileCutSceneOrNpcTalk == SceneObjectShowStatusFlag::ALL);

bool MirelInputCamera::HasCameraManager() { return MirelCameraManager::GetDefault() != nullptr; }
void MirelInputCamera::SetCameraUpdateEnable(bool value) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->SetIsUpdateEnable(value);
}

void MirelInputCamera::ShowCutSceneSkip(bool show) { MirelVirtualCameraSkip::getDefault()->ShowCutSceneSkip(show); }
void MirelInputCamera::SetStopAudioActive(bool isForceInitialize) { Player().SetStopAudioActive(isForceInitialize); }

void MirelInputCamera::SetCameraLayer(const std::vector<std::string>& layerNames) {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) camera->SetCameraLayer(layerNames);
}

bool MirelInputCamera::IsCameraLayerEnable(const std::string& layerName) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  return camera && camera->IsCameraLayerEnable(layerName);
}

void MirelInputCamera::SetCameraLayerEnable(bool enable, const std::vector<std::string>& layerNames) {
  if (MirelCamera* camera = MirelCamera::TryGetGameCamera()) camera->SetCameraLayerEnable(enable, layerNames);
}

// Asks the camera for a new capture. Null means there is no game camera, or that the camera gave
// none.
engine::Texture2D* MirelInputCamera::CaptureBlurBackGroundImage() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  return camera ? camera->CaptureBlurBackGroundImage() : nullptr;
}

// Reads the texture the camera holds from before and takes no new picture, so
// CaptureBlurBackGroundImage() has to come first.
engine::Texture2D* MirelInputCamera::LastBlurBackGroundImage() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  return camera ? camera->BlurBackTexture() : nullptr;
}

// Switches the camera component and not its scene object, so the shaker, the listener and the
// input components on the same object are left as they are.
void MirelInputCamera::SetGameCameraEnabled(bool enabled) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (engine::Camera* main = camera ? camera->MainCamera() : nullptr) main->SetEnabled(enabled);
}

void MirelInputCamera::SetHideWorldmapCamera() {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->SetHideWorldmapCamera();
}

// Without a cutscene player no actor counts as one, and the question does not fetch a player.
bool MirelInputCamera::IsBossClearActor(std::int64_t instanceId) {
  return MirelVirtualCameraTimeLine::IsDefault() && MirelVirtualCameraTimeLine::getDefault()->IsBossClearActor(instanceId);
}

void MirelInputCamera::PlayVignetteEffect(const std::string& path) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->PlayVignetteEffect(path);
}

void MirelInputCamera::StopVignetteEffect(const std::string& path) {
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) manager->StopVignetteEffect(path);
}

// Goes through Player() without asking IsDefault(), so it also reaches the player when no cutscene
// is running.
void MirelInputCamera::AddUserInfo(std::int64_t aid, int serverActorState) {
  Player().AddUserInfo(aid, serverActorState);
}
