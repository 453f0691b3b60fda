/*
 * Builds the object tree of the character-select scene and runs its controlling component from
 * load to destruction. The builder makes the cameras, volume and backdrop, attaches the component,
 * whose Awake publishes it in MirelHelper and switches the input groups, and then fills in its
 * references. Start, on the first frame, uses those references, drops the login scene and pushes
 * the canvas scalers, which OnDestroy pops again. Content builders kept in a shared list add to
 * the finished tree.
 */
#include "core/create/MirelSelectCharacterScene.h"

#include <utility>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "services/WorldFace.h"
#include "services/InputCameraFace.h"
#include "core/MirelMainScene.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/QualitySettings.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/camera/Screen.h"
#include "net/session/MirelNetwork.h"

namespace {

constexpr const char* kTag = "MirelSelectCharacterScene";

// The list is made on first call and read when the scene is built, so a builder may be added
// before or after RegisterSceneBuilder.
std::vector<MirelSelectCharacterScene::ContentBuilder>& Builders() {
  static std::vector<MirelSelectCharacterScene::ContentBuilder> builders;
  return builders;
}

engine::VirtualCamera* AddVirtualCamera(engine::SceneObject& object) {
  auto* camera = object.AddComponent<engine::VirtualCamera>();
  camera->SetPriority(MirelSelectCharacterScene::kVirtualCameraPriority);
  return camera;
}

}  // namespace

// Runs before BuildSceneObjects has set any reference, so nothing here may read the cameras,
// Volume or the backdrop; that work waits for Start.
void MirelSelectCharacterScene::Awake() {
  MirelHelper::mirelSelectCharacterScene = this;
  MirelHelper::isPlayFromLoginScene = true;
  InputCameraFace& input = InputCameraFace::Get();
  input.SetInputActiveGroup(true, {InputActionGroup::Lobby});
  input.SetInputActiveGroup(false, {InputActionGroup::Prologue, InputActionGroup::Ingame});
}

void MirelSelectCharacterScene::Start() {
  const bool postEffect = MirelHelper::isSupportPostEffect;
  engine::QualitySettings::SetQualityLevel(postEffect ? 2 : 1);
  if (Volume) Volume->SetActive(postEffect);
  MirelMainScene::SetAutoPortraitMode(false);
  if (WorldFace::Get().HasDayControl()) WorldFace::Get().ResumeDayConrol();
  MirelNetwork::ClearEmptyReceiver();
  // A zero height would divide by zero. The casts keep the fraction of the aspect ratio: 2400 x
  // 1080 gives 2.222 * 2 + 0.1 = 4.544, where integer division would give 4.1.
  if (_backgroundPanel && engine::Screen::height() > 0) {
    engine::Vector3 scale = _backgroundPanel->localScale();
    scale.x = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) * 2.0f + 0.1f;
    scale.y = 2.0f;
    _backgroundPanel->SetLocalScale(scale);
  }
  UnloadLoginScene();
  // The same list is kept for OnDestroy, so the pop matches this push; a canvas added under the
  // root later is in neither.
  _canvasScaler = sceneObject()->GetComponentsInChildren<engine::CanvasScaler>(true);
  MirelCanvasScalerControl::getDefault()->Push(_canvasScaler);
  _pushedScalers = true;
  MirelHelper::isClickedCharacterSelectButton = true;
}

// MirelHelper's references are cleared only after their last use here, and before unused assets
// are unloaded. Without a login scene it returns at once and unloads no assets.
void MirelSelectCharacterScene::UnloadLoginScene() {
  if (!MirelHelper::LoginScene) return;
  engine::Log::Info(kTag, "Begin Unload LoginScene");
  engine::Object::Destroy(MirelHelper::LoginScene->sceneObject());
  MirelAddressables::UnloadScene(MirelHelper::mirelLoginSceneInstance);
  MirelHelper::LoginScene = nullptr;
  MirelHelper::mirelLoginSceneInstance = {};
  engine::Resources::UnloadUnusedAssets();
  engine::Log::Info(kTag, "End Unload LoginScene");
}

void MirelSelectCharacterScene::OnDestroy() {
  // Another instance may have registered itself since; its entry must survive the end of this one.
  if (MirelHelper::mirelSelectCharacterScene.Get() == this) MirelHelper::mirelSelectCharacterScene = nullptr;
  // False when the object is destroyed before Start ran: nothing was pushed, so nothing is popped.
  if (_pushedScalers) MirelCanvasScalerControl::getDefault()->Pop(_canvasScaler);
  _pushedScalers = false;
  _canvasScaler.clear();
}

engine::Transform* MirelSelectCharacterScene::ModelCenterTransform() {
  if (!_modelCenterTransform) {
    engine::SceneObject* center = engine::SceneObject::Create("modelTargetTransform", transform());
    center->transform()->SetLocalPosition(engine::Vector3(0.0f, kModelCenterHeight, 0.0f));
    _modelCenterTransform = center->transform();
  }
  return _modelCenterTransform;
}

// The base and model cameras and the first virtual camera look at the model
// centre from the lobby's view; the second, the creation's close-up, at the
// face from nearer.
void MirelSelectCharacterScene::PlaceCameras(engine::SceneObject& base, engine::SceneObject& model,
                                             engine::SceneObject& lobbyView, engine::SceneObject& closeUp) {
  // A half turn about y makes the cameras look along -z, from z = 3.2 back to the model at the
  // origin.
  const engine::Quaternion facingTheModel = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
  const engine::Vector3 lobby(0.0f, kModelCenterHeight, kLobbyViewDistance);
  for (engine::SceneObject* camera : {&base, &model, &lobbyView})
    camera->transform()->SetPositionAndRotation(lobby, facingTheModel);
  closeUp.transform()->SetPositionAndRotation(engine::Vector3(0.0f, 1.45f, 1.2f), facingTheModel);
}

MirelSelectCharacterScene* MirelSelectCharacterScene::BuildSceneObjects() {
  engine::SceneObject* root = engine::SceneObject::Create(kSceneName);
  auto child = [root](const char* name) { return engine::SceneObject::Create(name, root->transform()); };
  engine::SceneObject* base = child("BaseCamera");
  // The base camera draws the scene; the model camera draws the preview
  // models over it.
  base->SetTag("MainCamera");
  engine::SceneObject* model = child("ModelCamera");
  // Added ahead of SelectSceneCamera, whose Awake then finds this camera and keeps its depth and
  // clear flags; the base object gets its camera from that Awake.
  engine::Camera* modelView = model->AddComponent<engine::Camera>();
  modelView->SetDepth(1.0f);
  modelView->SetClearFlags(engine::CameraClearFlags::Depth);
  // The model camera takes the pose and lens of the live virtual camera.
  model->AddComponent<engine::CameraBrain>();
  engine::SceneObject* vcam0 = child("VirtualCamera0");
  engine::SceneObject* vcam1 = child("VirtualCamera1");
  vcam1->SetActive(false);
  PlaceCameras(*base, *model, *vcam0, *vcam1);
  engine::SceneObject* volume = child("Volume");
  engine::SceneObject* backdrop = child("BackgroundPanel");
  // Made without a parent, so it stands beside the root, not under it, and destroying the root
  // does not take it along.
  engine::SceneObject* viewCamera = engine::SceneObject::Create("viewCamera");
  engine::SceneObject::Create("acGroundObject", viewCamera->transform());
  // Wake runs inside AddComponent; the references are set right after it,
  // before the first frame reads them.
  auto* scene = root->AddComponent<MirelSelectCharacterScene>();
  scene->_baseCamera = base->AddComponent<SelectSceneCamera>();
  scene->_modelCamera = model->AddComponent<SelectSceneCamera>();
  scene->_virtualCamera0 = AddVirtualCamera(*vcam0);
  scene->_virtualCamera1 = AddVirtualCamera(*vcam1);
  scene->Volume = volume;
  scene->_backgroundPanel = backdrop->transform();
  return scene;
}

void MirelSelectCharacterScene::RegisterSceneBuilder() {
  engine::SceneManager::RegisterBuilder(kSceneName, [](engine::Scene& built) {
    MirelSelectCharacterScene* scene = BuildSceneObjects();
    // The components and references are all in place by now, so a content builder can use the
    // scene's cameras at once.
    for (const ContentBuilder& b : Builders()) b(built, *scene);
  });
}

void MirelSelectCharacterScene::AddContentBuilder(ContentBuilder builder) { Builders().push_back(std::move(builder)); }

void MirelSelectCharacterScene::ClearContentBuilders() { Builders().clear(); }
