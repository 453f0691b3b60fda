/*
 * Drives the main camera, the effect camera and the virtual camera rig as one. Setup stores the
 * three and applies the mode, which decides whether the inherited move and rotate calls act on the
 * rig or on the main camera itself. ManualLateUpdate then runs the brain and the base's pending
 * steps. The cameras are held as references that are fetched and tested at each use, so calls made
 * without a main camera or rig do nothing or return a default. Culling masks go through a stack,
 * where a revert takes back the latest push.
 */
#include "input/camera/MirelCamera.h"

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/WorldMapFace.h"

namespace {

// Turns a layer name into its mask bit, so layer 3 gives 8. The range check keeps the shift within
// the layer count; an unknown name gives 0 and sets found to false.
unsigned LayerBit(const std::string& name, bool& found) {
  const int layer = engine::Layers::NameToLayer(name);
  found = layer >= 0 && layer < engine::Layers::kCount;
  return found ? 1u << static_cast<unsigned>(layer) : 0u;
}

}  // namespace

MirelCamera* MirelCamera::TryGetGameCamera() {
  if (!MirelCameraManager::IsValidationDefault()) return nullptr;
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  return manager ? manager->GameCamera() : nullptr;
}

void MirelCamera::Setup(engine::Camera* mainCamera, engine::Camera* fxCamera, MirelMainVirtualCamera* mainVirtualCamera) {
  _mainCamera = mainCamera;
  // Must be cleared before SetMode below: normal mode reads the cached transform, which would
  // otherwise still belong to the previous main camera.
  _isAllocCachedCam = false;
  _fxCamera = fxCamera;
  _mainVirtualCamera = mainVirtualCamera;
  SetMode(_mode);
}

// The base aims at this object's own transform when it wakes; a camera set
// up before it woke keeps what its mode moves.
void MirelCamera::Awake() {
  // The base has to wake first, because it sets its own targets and would overwrite the ones the
  // mode chooses.
  MirelTransform::Awake();
  ApplyModeTransforms();
}

void MirelCamera::Start() {
  if (engine::Camera* main = _mainCamera.Get()) _mainCameraBrain = main->sceneObject()->GetComponent<engine::CameraBrain>();
  ChangeAspectRatio();
}

engine::Transform* MirelCamera::CachedMainCamTransform() const {
  // The flag is set only once a main camera was there, so a call made before Setup returns null
  // and the next one tries again.
  if (!_isAllocCachedCam) {
    engine::Camera* main = _mainCamera.Get();
    if (main == nullptr) return nullptr;
    _cachedMainCamTransform = main->transform();
    _isAllocCachedCam = true;
  }
  return _cachedMainCamTransform.Get();
}

engine::VirtualCamera* MirelCamera::CurActiveVirtualCamera() const {
  engine::CameraBrain* brain = _mainCameraBrain.Get();
  return brain ? brain->ActiveVirtualCamera() : nullptr;
}

void MirelCamera::SetMode(int mode) {
  // Stored before the transforms are applied, since ApplyModeTransforms reads the member and not
  // the argument.
  _mode = mode;
  ApplyModeTransforms();
  MirelMainVirtualCamera* rig = _mainVirtualCamera.Get();
  if (engine::VirtualCamera* virtualCamera = rig ? rig->VirtualCamera() : nullptr) {
    virtualCamera->SetEnabled(mode == VIRTUAL_CAMERA);
  }
}

void MirelCamera::ApplyModeTransforms() {
  MirelMainVirtualCamera* rig = _mainVirtualCamera.Get();
  // Virtual mode without a rig falls through to the main camera's transform, the same target as
  // normal mode.
  if (_mode == VIRTUAL_CAMERA && rig) {
    SetMoveTransform(rig->TargetTransform());
    SetRotationTransform(rig->transform());
    return;
  }
  SetMoveTransform(CameraTransform());
  SetRotationTransform(CameraTransform());
}

float MirelCamera::FieldOfView() const {
  engine::Camera* main = _mainCamera.Get();
  return main ? main->fieldOfView() : _fov;
}

void MirelCamera::SetFieldOfView(float fov) {
  // Remembered so that FieldOfView can still answer with the last value set while there is no main
  // camera.
  _fov = fov;
  if (engine::Camera* main = _mainCamera.Get()) main->SetFieldOfView(fov);
  if (engine::Camera* fx = _fxCamera.Get()) fx->SetFieldOfView(fov);
  if (MirelMainVirtualCamera* rig = _mainVirtualCamera.Get()) rig->SetFOV(fov);
}

float MirelCamera::NearClipPlane() const {
  engine::Camera* main = _mainCamera.Get();
  return main ? main->nearClipPlane() : 0.0f;
}

void MirelCamera::SetNearClipPlane(float value) {
  if (engine::Camera* main = _mainCamera.Get()) main->SetNearClipPlane(value);
  MirelMainVirtualCamera* rig = _mainVirtualCamera.Get();
  // The rig's lens gets the same value, so the virtual camera and the main camera agree on the
  // plane.
  if (engine::VirtualCamera* v = rig ? rig->VirtualCamera() : nullptr) v->lens().nearClipPlane = value;
}

float MirelCamera::FarClipPlane() const {
  engine::Camera* main = _mainCamera.Get();
  return main ? main->farClipPlane() : 0.0f;
}

void MirelCamera::SetFarClipPlane(float value) {
  if (engine::Camera* main = _mainCamera.Get()) main->SetFarClipPlane(value);
  MirelMainVirtualCamera* rig = _mainVirtualCamera.Get();
  if (engine::VirtualCamera* v = rig ? rig->VirtualCamera() : nullptr) v->lens().farClipPlane = value;
}

float MirelCamera::Aspect() const {
  engine::Camera* main = _mainCamera.Get();
  return main ? main->aspect() : 1.0f;
}

engine::Vector3 MirelCamera::VirtualCamLookTargetPosition() const {
  MirelMainVirtualCamera* rig = _mainVirtualCamera.Get();
  engine::Transform* look = rig ? rig->LookTargetTransform() : nullptr;
  return look ? look->position() : engine::Vector3();
}

void MirelCamera::SetLookTargetPosition(const engine::Vector3& position) {
  MirelMainVirtualCamera* rig = _mainVirtualCamera.Get();
  if (engine::Transform* look = rig ? rig->LookTargetTransform() : nullptr) look->SetPosition(position);
}

// Reads the current target and writes it back moved. Without a rig the read gives a default vector
// and the write is dropped, so nothing changes.
void MirelCamera::AddLookTargetPosition(const engine::Vector3& offset) {
  SetLookTargetPosition(VirtualCamLookTargetPosition() + offset);
}

void MirelCamera::SetPosition(const engine::Vector3& value, int, bool) {
  if (std::isnan(value.x)) return;
  MirelTransform::SetPosition(value, 0, true);
}

void MirelCamera::AddPosition(const engine::Vector3& value, int status, bool applyImmediate) {
  if (std::isnan(value.x)) return;
  MirelTransform::AddPosition(value, status, applyImmediate);
}

engine::Vector3 MirelCamera::GetCurPosition() const {
  engine::Transform* t = CameraTransform();
  return t ? t->position() : engine::Vector3();
}

engine::Quaternion MirelCamera::GetCurRotation() const {
  engine::Transform* t = CameraTransform();
  return t ? t->rotation() : engine::Quaternion::Identity();
}

void MirelCamera::ChangeAspectRatio() {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // Runs every update through ManualUpdate, so an unchanged screen size ends here and the cameras
  // are written only after a resize.
  if (width == ScreenWidth && height == ScreenHeight) return;
  ScreenWidth = width;
  ScreenHeight = height;
  // A height of zero would divide by zero, so the cameras keep their aspect. The size is already
  // recorded, and the next different size sets it again: 1920 by 1080 gives about 1.78.
  if (height <= 0) return;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  if (engine::Camera* main = _mainCamera.Get()) main->SetAspect(aspect);
  if (engine::Camera* fx = _fxCamera.Get()) fx->SetAspect(aspect);
}

// The brain runs in either mode: a play state that places the main camera
// itself has the rig's virtual camera off, so nothing is live and the brain
// leaves the camera where the state put it; a cut scene's live virtual
// camera takes the view over.
void MirelCamera::ManualLateUpdate() {
  // The brain goes before the base's step, so in virtual mode a deferred move written by
  // UpdateManual reaches the main camera when the brain next runs.
  if (engine::CameraBrain* brain = _mainCameraBrain.Get()) brain->ManualUpdate();
  UpdateManual(engine::Time::deltaTime());
}

// ---- culling masks ----

void MirelCamera::PushMask(unsigned mask) {
  engine::Camera* main = _mainCamera.Get();
  // Without a main camera there is no mask to save, so nothing is pushed.
  if (!main) return;
  _lstRevertLayers.push_back(main->cullingMask());
  // The 33rd push drops the oldest entry, which leaves the newest 32 masks to revert to.
  if (_lstRevertLayers.size() > kMaxRevertLayers) _lstRevertLayers.erase(_lstRevertLayers.begin());
  main->SetCullingMask(mask);
}

// Replaces the whole mask instead of adding to it: layers 0 and 5 give 33, and all other layers
// are hidden. Unknown names add nothing, so an empty list or one of only unknown names gives a
// mask of 0.
void MirelCamera::SetCameraLayer(const std::vector<std::string>& layers) {
  unsigned mask = 0;
  for (const std::string& name : layers) {
    bool found = false;
    mask |= LayerBit(name, found);
  }
  PushMask(mask);
}

// Pushed also when the mask is already empty: every clear pairs with one
// revert, so a nested panel's revert cannot bring back the world an outer
// panel has cleared.
void MirelCamera::SetClearCameraLayer() { PushMask(0u); }

engine::Texture2D* MirelCamera::CaptureBlurBackGroundImage() {
  engine::Camera* main = _mainCamera.Get();
  return main ? _blurBackGround.Capture(*main) : nullptr;
}

engine::ScriptableRenderer* MirelCamera::GetDefaultRenderer() {
  const engine::RenderPipelineAsset* asset = engine::GraphicsSettings::defaultRenderPipeline();
  if (!asset) {
    engine::Log::Error("camera", "MirelCamera.GetDefaultRenderer - no render pipeline is active");
    return nullptr;
  }
  // The asset's renderer data list is the pipeline's one renderer.
  return &engine::RenderPipeline::DefaultRenderer();
}

int MirelCamera::GetDefaultRendererIndex(const engine::RenderPipelineAsset* asset) { return asset ? 0 : -1; }

engine::Camera* MirelCamera::ActiveCamera() const {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  if (manager && manager->IsCameraState(CameraMode::WORLDMAP)) {
    // If the world map has no camera to offer, the main camera is used even in the world-map
    // state.
    if (engine::Camera* map = WorldMapFace::Get().WorldmapCamera()) return map;
  }
  return MainCamera();
}

// Undoes the latest push first. Starting from mask 7, setting 1 and then clearing to 0 leaves 7
// and 1 on the stack, so the first revert gives 1 and the second 7. On an empty stack the mask
// stays as it is.
void MirelCamera::RevertCameraLayer() {
  engine::Camera* main = _mainCamera.Get();
  if (!main || _lstRevertLayers.empty()) return;
  main->SetCullingMask(_lstRevertLayers.back());
  _lstRevertLayers.pop_back();
}

void MirelCamera::SetCameraLayerEnable(bool enable, const std::vector<std::string>& layers) {
  engine::Camera* main = _mainCamera.Get();
  if (!main) return;
  // The changes are gathered in a local copy and written once after the loop. With mask 5,
  // enabling layer 1 gives 7, and disabling it again gives 5.
  unsigned mask = main->cullingMask();
  for (const std::string& name : layers) {
    bool found = false;
    const unsigned bit = LayerBit(name, found);
    if (!found) continue;
    mask = enable ? (mask | bit) : (mask & ~bit);
  }
  main->SetCullingMask(mask);
}

// An unknown layer or a missing main camera counts as not enabled.
bool MirelCamera::IsCameraLayerEnable(const std::string& layer) const {
  engine::Camera* main = _mainCamera.Get();
  bool found = false;
  const unsigned bit = LayerBit(layer, found);
  return main && found && (main->cullingMask() & bit) != 0;
}

// A missing main camera gives false, so true means that a camera exists and draws no layer.
bool MirelCamera::IsCullingZeroMask() const {
  engine::Camera* main = _mainCamera.Get();
  return main && main->cullingMask() == 0;
}
