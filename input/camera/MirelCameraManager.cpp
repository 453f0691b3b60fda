/*
 * Turns a requested content set into a running camera state and drives that state each frame. A
 * request goes through SetContentSet, which updates the context, then DoCameraState, which derives
 * the mode from the context's preset, then ChangeCameraState, which enters the state and hands
 * over the finish callback and any pending yaw. The context must be switched before the state,
 * because both the mode and the state's parameters are read from it. Touch input takes a separate
 * path through TouchTarget, which decides whether the current state may receive it. The vignette
 * effect loads asynchronously and uses a generation number to discard results that are no longer
 * wanted.
 */
#include "input/camera/MirelCameraManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "assets/BundleFileNames.h"
#include "input/camera/CameraMode.h"
#include "input/camera/Mirel3rdCameraState.h"
#include "input/camera/MirelAttentionCameraState.h"
#include "input/camera/MirelAutoCameraState.h"
#include "input/camera/MirelBigBossCameraState.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraState.h"
#include "input/camera/MirelFreeViewCameraState.h"
#include "input/camera/MirelHousingCameraState.h"
#include "input/camera/MirelInstantMazeCameraState.h"
#include "input/camera/MirelWorldmapCameraState.h"
#include "input/camera/MirelLookAtCameraState.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "input/camera/MirelNpcCameraState.h"
#include "input/camera/MirelPortraitCameraState.h"
#include "input/camera/MirelRouletteCameraState.h"
#include "input/camera/MirelTeleportCameraState.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/AssetsFace.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"
#include "util/MirelUtil.h"
#include "util/SingleInstance.h"

namespace {

constexpr int kContextWrap = 1000000;
constexpr float kTouchDeltaXLimit = 10.0f;

}  // namespace

MirelCameraManager* MirelCameraManager::GetDefault() { return SingleInstance<MirelCameraManager>::Get(); }

bool MirelCameraManager::IsValidationDefault() { return SingleInstance<MirelCameraManager>::Has(); }

void MirelCameraManager::SetGameCamera(MirelCamera* camera) { _mirelCamera = camera; }
MirelCamera* MirelCameraManager::GameCamera() const { return _mirelCamera.Get(); }

void MirelCameraManager::Awake() {
  SingleInstance<MirelCameraManager>::Set(this);
  std::vector<std::unique_ptr<MirelState>> states;
  states.push_back(std::make_unique<Mirel3rdCameraState>());
  states.push_back(std::make_unique<MirelAutoCameraState>());
  states.push_back(std::make_unique<MirelTeleportCameraState>());
  states.push_back(std::make_unique<MirelFreeViewCameraState>());
  states.push_back(std::make_unique<MirelBigBossCameraState>());
  states.push_back(std::make_unique<MirelLookAtCameraState>());
  states.push_back(std::make_unique<MirelAttentionCameraState>());
  states.push_back(std::make_unique<MirelPortraitCameraState>());
  states.push_back(std::make_unique<MirelNpcCameraState>());
  states.push_back(std::make_unique<MirelRouletteCameraState>());
  states.push_back(std::make_unique<MirelHousingCameraState>());
  states.push_back(std::make_unique<MirelInstantMazeCameraState>());
  states.push_back(std::make_unique<MirelWorldmapCameraState>());
  _cameraStateMachine.CreateState(std::move(states));
  // Repeated requests for one mode are normal here: the stages of a teleport share one content set
  // key and differ only in the status passed along, so a change to the mode already running has to
  // be accepted.
  _cameraStateMachine.SetAllowSameState(true);
}

void MirelCameraManager::Start() {
  // The actors' and the capsules' culling groups measure from this camera.
  engine::Camera* main = _mirelCamera ? _mirelCamera->MainCamera() : nullptr;
  // The game camera has to be set before this runs, since SetGameCamera does not itself register
  // the culling cameras.
  if (!main) return;
  ActorsFace::Get().SetActorCullingCamera(main);
  WorldFace::Get().SetCapsuleCullingCamera(main);
}

void MirelCameraManager::OnDestroy() {
  Clear();
  _context.Clear();
  SingleInstance<MirelCameraManager>::Release(this);
}

void MirelCameraManager::Update() {
  if (_isUpdateEnable && _mirelCamera) _mirelCamera->ChangeAspectRatio();
}

void MirelCameraManager::LateUpdate() { AfterUpdate(); }

void MirelCameraManager::AfterUpdate() {
  // This return and the next one skip the whole pass, including the camera's own late update and
  // the billboards.
  if (MirelHelper::isClosingApp() || MirelHelper::isRestartApp() || !_isUpdateEnable) return;
  if (!ActorsFace::Get().HasControlActor()) return;
  MirelCamera* camera = _mirelCamera.Get();
  // While the input camera is playing, the state does not advance and the frustum planes keep
  // their last values; the camera's late update and the billboards below still run.
  if (!InputCameraFace::Get().IsPlaying()) {
    if (MirelState* state = _cameraStateMachine.CurrentState()) {
      const float dt = static_cast<float>(engine::Time::deltaTime());
      state->LateUpdateState(dt);
      state->PostLateUpdateState();
    }
    if (engine::Camera* main = camera ? camera->MainCamera() : nullptr) {
      engine::GeometryUtility::CalculateFrustumPlanes(*main, _mainCamPlanes);
    }
  }
  if (camera) camera->ManualLateUpdate();
  // The plates face the camera's final pose of the frame.
  ActorPresentationFace::Get().ApplyActiveBillboard();
}

// ---- content sets ----

int MirelCameraManager::SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1, std::any p2, std::any p3,
                                      std::any p4, std::function<void()> finishEvent) {
  // An unchanged set only suppresses the blend. The state is still entered again below, because
  // the parameters or the finish callback may differ from the last request.
  const bool changed = _context.SetContentSet(contentSetKey);
  const int counter = DoCameraState(isChangeCamBlend && changed, std::move(p1), std::move(p2), std::move(p3),
                                    std::move(p4), std::move(finishEvent));
  // The HUD menu's buttons follow the camera's content.
  HudFace& hud = HudFace::Get();
  if (hud.HasHudMenu()) hud.RefreshHudMenuButton();
  return counter;
}

void MirelCameraManager::RevertIngameContentSet() {
  // Before any play mode was entered the in-game set is the one to return to.
  const int key = _context.RevertContentsSet ? _context.RevertContentsSet->key : CONTENT_SET_KEY_INGAME;
  SetContentSet(key, false);
}

void MirelCameraManager::ChangeNextCamera() {
  // Returning before the context is touched also keeps the preset index, and its stored copy, from
  // moving on while the camera is locked.
  if (IsCameraState(CameraMode::LOOKAT_FIX)) return;
  _context.SetNextCameraPresetKey();
  DoCameraState(true, {}, {}, {}, {}, nullptr);
}

int MirelCameraManager::DoCameraState(bool isBlendMode, std::any p1, std::any p2, std::any p3, std::any p4,
                                      std::function<void()> finishEvent) {
  if (MirelMainVirtualCamera* rig = _mirelCamera ? _mirelCamera->MainVirtualCamera() : nullptr) {
    // The rig is put back to normal before the state change, so that whatever the entering state
    // sets on it is not overwritten here.
    rig->SetMode(MirelMainVirtualCamera::Mode::Normal, false);
    rig->ApplyLookAt();
  }
  const GameCameraPreset::Ptr& preset = _context.PresetData();
  const int mode = CameraMode::FromPresetMode(preset ? preset->mode.str() : std::string_view());
  // Recorded ahead of the change, so that a state asking during its entry already finds the new
  // target mode and, for a play mode, the new return set.
  _context.SetTargetCameraMode(mode);
  return ChangeCameraState(mode, isBlendMode, std::move(p1), std::move(p2), std::move(p3), std::move(p4),
                           std::move(finishEvent));
}

int MirelCameraManager::ChangeCameraState(int mode, bool isBlendMode, std::any p1, std::any p2, std::any p3,
                                          std::any p4, std::function<void()> finishEvent) {
  // The counter runs from 1 to 999999 and then starts at 1 again: at 999999 the sum reaches the
  // wrap value. Zero therefore only means that no state change has happened yet.
  _cameraContext = _cameraContext + 1 >= kContextWrap ? 1 : _cameraContext + 1;
  MirelCameraStateParam param{isBlendMode, _context.PresetData()};
  _cameraStateMachine.ChangeState(mode, param, std::move(p1), std::move(p2), std::move(p3), std::move(p4));
  // A state that handed the camera back during its own entry leaves the
  // finish callback and the pending yaw to no one else.
  MirelState* state = _cameraStateMachine.CurrentState();
  if (state && _cameraStateMachine.IsState(mode)) {
    state->onFinishEvent = std::move(finishEvent);
    // A value of -1 marks that no yaw is pending. Any other value is used up here, so that later
    // state changes do not turn the camera again.
    if (_initYaw != -1.0f) {
      if (auto* cameraState = dynamic_cast<MirelCameraState*>(state)) cameraState->SetCameraYaw(_initYaw);
      _initYaw = -1.0f;
    }
  }
  return _cameraContext;
}

void MirelCameraManager::SetTeleportCamera(int status) {
  // On arrival the outgoing state takes the pending yaw first and runs one update with zero time,
  // so it reacts to the new heading before the teleport state replaces it. Clearing the yaw here
  // also keeps ChangeCameraState from applying it a second time.
  if (status == MirelTeleportCameraState::Arrive) {
    if (MirelCameraState* state = GetCurrentState()) {
      if (_initYaw != -1.0f) {
        state->SetCameraYaw(_initYaw);
        _initYaw = -1.0f;
      }
      state->LateUpdateState(0.0f);
    }
  }
  SetContentSet(CONTENT_SET_KEY_TELEPORT, false, status);
}

void MirelCameraManager::SetFreeViewCamera() { SetContentSet(CONTENT_SET_KEY_FREEVIEW, false); }

void MirelCameraManager::SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend,
                                                 bool isPlayRoulette) {
  // These travel as untyped values in the order isShow, tagID, isPlayRoulette. The compiler cannot
  // check them against what the receiving state unpacks, so order and types must change on both
  // sides together.
  SetContentSet(CONTENT_SET_KEY_ROULLET, isChangeCamBlend, isShow, tagID, isPlayRoulette);
}

void MirelCameraManager::SetHousingCamera(bool isOn) {
  if (isOn) {
    // The check keeps a repeated call from entering the housing state again, which the state
    // machine would otherwise accept.
    if (!IsCameraState(CameraMode::HOUSING)) SetContentSet(CONTENT_SET_KEY_HOUSING, true);
  } else {
    RevertIngameContentSet();
  }
}

MirelInstantMazeCameraState* MirelCameraManager::InstantMazeCameraState() const {
  // Looks the state up by mode among the registered ones, so it can be reached while another
  // camera is current.
  return dynamic_cast<MirelInstantMazeCameraState*>(_cameraStateMachine.GetState(CameraMode::INSTANT_MAZE));
}

void MirelCameraManager::SetInitYaw(float yaw) {
  _initYaw = yaw;
  // With a state running the yaw takes effect at once and nothing stays pending. Without one it
  // waits for the next state change.
  if (MirelCameraState* state = GetCurrentState()) {
    state->SetCameraYaw(yaw);
    _initYaw = -1.0f;
  }
}

void MirelCameraManager::SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption) {
  if (MirelCameraState* state = GetCurrentState()) state->SetForcePointOfView(degree, speed, distance, inGameOption);
}

// ---- touches ----

MirelCameraState* MirelCameraManager::TouchTarget() {
  MirelCameraState* state = GetCurrentState();
  // A forced point of view that is playing blocks touches altogether. In any other phase the touch
  // wins and resets it to NONE, so calling this has a side effect and belongs only where a touch
  // is really being forwarded.
  if (!state || state->ForcePointOfViewState() == MirelCameraState::ForcePointOfViewStateType::PLAY) return nullptr;
  state->SetForcePointOfViewState(MirelCameraState::ForcePointOfViewStateType::NONE);
  return state;
}

void MirelCameraManager::OnTouchMoveBegin(engine::Vector2 position, MirelTouch::eEXT_TYPE) {
  if (MirelCameraState* state = TouchTarget()) state->OnTouchMoveBegin(position, MirelTouch::eEXT_TYPE::eNone);
}

void MirelCameraManager::OnTouchMove(float deltaX, float deltaY, float deltaTime, engine::Vector2 position,
                                     MirelTouch::eEXT_TYPE type) {
  if (MirelCameraState* state = TouchTarget()) {
    // Only the horizontal delta is limited, which caps the turn from one jumpy frame: 25 becomes
    // 10 and -25 becomes -10, while deltaY passes unchanged.
    state->OnTouchMove(std::clamp(deltaX, -kTouchDeltaXLimit, kTouchDeltaXLimit), deltaY, deltaTime, position, type);
  }
}

void MirelCameraManager::OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay,
                                       MirelTouch::eEXT_TYPE type) {
  if (MirelCameraState* state = TouchTarget()) state->OnTouchMoveUp(position, touchRay, type);
}

void MirelCameraManager::OnTwoTouchMove(float deltaX, float deltaY) {
  if (MirelCameraState* state = TouchTarget()) state->OnTwoTouchMove(deltaX, deltaY);
}

void MirelCameraManager::SetZoomInOut(float deltaX, float deltaTime) {
  if (MirelCameraState* state = TouchTarget()) state->SetZoomInOut(deltaX, deltaTime);
}

// ---- queries ----

bool MirelCameraManager::IsCameraState(int mode) const {
  // The null test makes the answer false for every mode as long as no state has been entered.
  return _cameraStateMachine.CurrentState() != nullptr && _cameraStateMachine.IsState(mode);
}

bool MirelCameraManager::IsWorldmapCameraState() const { return IsCameraState(CameraMode::WORLDMAP); }

bool MirelCameraManager::IsLockChange() const { return IsCameraState(CameraMode::LOOKAT_FIX); }

MirelCameraState* MirelCameraManager::GetCurrentState() const {
  // The cast yields null both without a state and for a state of another type, so callers need
  // just one pointer test.
  return dynamic_cast<MirelCameraState*>(_cameraStateMachine.CurrentState());
}

MirelCameraState* MirelCameraManager::GetPrevState() const {
  return dynamic_cast<MirelCameraState*>(_cameraStateMachine.GetPrevState());
}

MirelCameraState* MirelCameraManager::InGameCameraState() const {
  // Uses the last play mode recorded by the context, not the current mode, so it finds the in-game
  // state even while a content camera is running.
  return dynamic_cast<MirelCameraState*>(_cameraStateMachine.GetState(_context.InGameCameraMode));
}

bool MirelCameraManager::IsBlending() const {
  const MirelCameraState* state = GetCurrentState();
  return state && state->IsBlendUpdate();
}

bool MirelCameraManager::IsIngameContentsSetKey(int contentsSetKey) const {
  // Compares with the set to return to, not the one in force, so it can be true during a content
  // camera.
  return _context.RevertContentsSet && _context.RevertContentsSet->key == contentsSetKey;
}

// ---- the vignette ----

void MirelCameraManager::PlayVignetteEffect(const std::string& path) {
  // Runs before the path check, so a refused path still removes the effect that was showing.
  Clear();
  if (!BundleFileNames::IsSafe(path)) {
    engine::Log::Warning("MirelCameraManager", "refused the vignette path {}", path);
    return;
  }
  // Read after Clear has advanced it. If Clear moves it from 4 to 5 and a stop during the load
  // moves it to 6, the callback still carries 5 and its instance is dropped.
  const std::uint64_t generation = vignetteGeneration_;
  // The load can finish after the manager is gone, so the callback holds a Ref instead of a bare
  // pointer. In that case nobody else would own the new instance, and the callback destroys it.
  engine::Ref<MirelCameraManager> self(this);
  AssetsFace::Get().InstantiateAsync(sceneObject()->GetInstanceID(), "fx/" + path + AssetsFace::TemplateExtension,
                                     [self, generation](engine::SceneObject* instance) {
                                       if (MirelCameraManager* manager = self.Get()) {
                                         manager->OnLoadedVignette(generation, instance);
                                       } else if (instance) {
                                         engine::Object::Destroy(instance);
                                       }
                                     });
}

void MirelCameraManager::OnLoadedVignette(std::uint64_t generation, engine::SceneObject* instance) {
  if (!instance) return;
  engine::Transform* camera = _mirelCamera ? _mirelCamera->CameraTransform() : nullptr;
  // From here the instance belongs to this method: it is either destroyed because it is outdated
  // or has no active place to go, or it is attached and stored below.
  if (generation != vignetteGeneration_ || !sceneObject()->activeInHierarchy() || !camera) {
    engine::Object::Destroy(instance);
    return;
  }
  instance->transform()->SetParent(camera, false);
  instance->transform()->SetLocalRotation(engine::Quaternion::Identity());
  vignetteEffectObject = instance;
  SetVignetteRate(*instance, 5.0f);
  MirelUtil::ShowParticlePlay(instance->transform(), 0.0f, false);
}

void MirelCameraManager::StopVignetteEffect(const std::string& /*path*/) {
  // Advanced before the null test, because during a load there is no instance yet and this is what
  // cancels it.
  ++vignetteGeneration_;
  engine::SceneObject* instance = vignetteEffectObject.Get();
  if (!instance) return;
  SetVignetteRate(*instance, 0.0f);
  MirelUtil::ShowParticlePlay(instance->transform(), 0.0f, false);
  engine::Object::Destroy(instance, 3.0);
  // The reference is dropped at once although the object lives on for its delay, so a Clear or a
  // new effect in the meantime does not cut the fade short.
  vignetteEffectObject = nullptr;
}

void MirelCameraManager::Clear() {
  // Cancels a load under way as well, not just the effect already showing.
  ++vignetteGeneration_;
  if (engine::SceneObject* instance = vignetteEffectObject.Get()) engine::Object::Destroy(instance);
  vignetteEffectObject = nullptr;
}

// The emission rate of the effect's first particle system.
void MirelCameraManager::SetVignetteRate(engine::SceneObject& instance, float rate) {
  if (auto* system = instance.GetComponentInChildren<engine::ParticleSystem>(true)) system->rateOverTime = rate;
}
