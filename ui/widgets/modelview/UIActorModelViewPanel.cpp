/*
 * Shows an actor's model inside the UI: a dummy actor is spawned, a camera draws it into a
 * texture, and a raw image displays that texture. ApplyModel updates the dummy already on show or
 * unloads and spawns another. Loading ends in OnDummyLoaded, which sets the model up the first
 * time and then runs the context's callback. _dummyActor holds the current dummy's id, 0 for none,
 * and reports for other ids are ignored. Unloading returns the actor's object to its former parent
 * before the dummy is removed.
 */
#include "ui/widgets/modelview/UIActorModelViewPanel.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameUIModelCamera.h"
#include "data/strings/GameEmotionData.h"
#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "services/ActorsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/modelview/UIModelController.h"
#include "util/MirelUtil.h"

namespace {

// ActorType values of the preview kinds.
constexpr int kActorTypeNpc = 1, kActorTypeMonster = 2, kActorTypeStoneMonster = 7, kActorTypeDummyInventory = 22;
// EmotionType.Custom_Animation and IdleStatePlayType.None.
constexpr int kEmotionCustomAnimation = 11;
constexpr int kIdlePlayTypeNone = 3;

// The actor type to spawn, and the distance rate that matters only when the camera is framed
// automatically.
struct PreviewKind {
  int actorType;
  float farRate;
};

// A missing row or an unknown type ends at the last line. Mannequins share that line's actor type
// and differ only in the rate, 1.8 instead of 1.0.
PreviewKind KindOf(const GameActorData* row) {
  const std::string type = row ? row->type.str() : std::string();
  if (type == "stone_monster") return {kActorTypeStoneMonster, 1.5f};
  if (type == "monster") return {kActorTypeMonster, 1.5f};
  if (type == "npc") return {kActorTypeNpc, 1.5f};
  if (type == "mannequin") return {kActorTypeDummyInventory, 1.8f};
  return {kActorTypeDummyInventory, 1.0f};
}

// A path such as "a/b/hero" gives "hero"; one without a slash is returned whole.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int UIActorModelViewPanel::ModelLayer() {
  int layer = engine::Layers::NameToLayer(kModelLayer);
  if (layer >= 0) return layer;
  // When the layer's name is unknown, the highest unnamed layer is claimed by naming it, so later
  // calls find the same one.
  for (int i = engine::Layers::kCount - 1; i >= 0; --i) {
    if (!engine::Layers::LayerToName(i).empty()) continue;
    engine::Layers::SetLayerName(i, kModelLayer);
    return i;
  }
  // With every layer named, the panel falls back on layer 0, where its camera can also draw other
  // objects.
  return 0;
}

void UIActorModelViewPanel::BuildTemplate(engine::SceneObject& panelRoot) {
  const bool wasActive = panelRoot.activeSelf();
  // Kept inactive while it is put together, because Awake reads RawImage and UILayerCamera, which
  // are assigned only further down.
  panelRoot.SetActive(false);
  auto* panel = panelRoot.AddComponent<UIActorModelViewPanel>();
  panel->root = engine::SceneObject::Create("ModelRoot", panelRoot.transform());
  engine::SceneObject* cameraObject = engine::SceneObject::Create("UILayerCamera", panelRoot.transform());
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // A mask of one bit, so the camera draws the model layer alone; layer 5 would give 1 << 5 = 32.
  camera->SetCullingMask(1u << ModelLayer());
  panel->UILayerCamera = camera;
  panel->UILayerDirectionLight = engine::SceneObject::Create("UILayerDirectionLight", panelRoot.transform());
  // The model's picture covers the whole area the panel is built on.
  panel->RawImage = engine::RectLayout::Fill()
                        .Place(UiParts::Rect(panelRoot.transform(), "RawImage"))
                        ->AddComponent<engine::RawImage>();
  panelRoot.SetActive(wasActive);
}

void UIActorModelViewPanel::Awake() {
  InitControl();
  if (engine::RawImage* image = RawImage.Get()) {
    image->sceneObject()->SetActive(true);
    // Stays disabled until OnLoadedFinishModel has a texture to show.
    image->SetEnabled(false);
  }
  if (engine::Camera* camera = UILayerCamera.Get()) {
    // The camera draws into a texture of the panel's own unless the
    // template gave it one.
    if (!camera->targetTexture()) {
      _renderTexture = std::make_unique<engine::RenderTexture>(kTextureSize, kTextureSize, kTextureDepth);
      camera->SetTargetTexture(_renderTexture.get());
    }
    // Remembered before any model is placed, because a camera row overwrites these values and
    // FrameAutomatically starts from them. The rotation comes from eulerAngles, the same property
    // that is written back later.
    uiCameraOriginLocalPos = camera->transform()->localPosition();
    uiCameraOriginLocalRot = camera->transform()->eulerAngles();
    uiCameraOriginFov = camera->fieldOfView();
  }
}

UIActorModelViewPanel::~UIActorModelViewPanel() = default;

void UIActorModelViewPanel::OnBeforeDestroy(engine::SceneObject& /*root*/) { UnloadActorModel(); }

void UIActorModelViewPanel::OnDestroy() {
  // May follow the unload in OnBeforeDestroy; the second call finds the id at 0 and returns early.
  UnloadActorModel();
  UITemplateBehaviour<UIActorModelViewPanel>::OnDestroy();
}

// Can be called again at any time: it does nothing once the controller exists, and without an
// image it leaves the work to a later call.
void UIActorModelViewPanel::InitControl() {
  if (_modelController) return;
  engine::RawImage* image = RawImage.Get();
  if (!image) return;
  image->SetRaycastTarget(true);
  _modelController = image->sceneObject()->AddComponent<UIModelController>();
}

UIModelController* UIActorModelViewPanel::ModelController() const { return _modelController.Get(); }

void UIActorModelViewPanel::ApplyModel(const Context& context) {
  InitControl();
  // The whole context is replaced, so an earlier callback that has not run yet is dropped with it.
  _context = context;
  // A dummy that is still loading also counts as not created: a second call during the load drops
  // it and spawns another.
  if (!_isCreatedModel) {
    UnloadActorModel();
    LoadActorModel(context);
    return;
  }
  ActorsFace& actors = ActorsFace::Get();
  // Only the enchant level, items and dyes reach a dummy on this path. The actor row, template and
  // hair, skin and eye colours are read when a dummy is spawned.
  actors.SetEnchantLevel(_dummyActor, context.WeaponEnchantLv);
  actors.ReEquip(_dummyActor, context.ItemKeys());
  actors.SetEquipColors(_dummyActor, context.ItemColorList());
  actors.LoadAsyncModelParts(_dummyActor);
}

void UIActorModelViewPanel::LoadActorModel(const Context& context) {
  const PreviewKind kind = KindOf(context.ActorData.get());
  _farRate = kind.farRate;
  if (engine::RawImage* image = RawImage.Get()) image->SetEnabled(false);

  MirelDummyActor preview;
  preview.itemKeys = context.ItemKeys();
  // Key 0 stands for a context without an actor row.
  preview.actorDataKey = context.ActorData ? context.ActorData->key : 0;
  preview.modelPath = context.ModelTemplate;
  preview.actorType = kind.actorType;
  preview.equipColors = context.ItemColorList();
  preview.skin = context.SkinColor;
  preview.hair = context.HairColor;
  preview.eye = context.EyeColor;
  preview.enchantLevel = context.WeaponEnchantLv;
  preview.npcTypeStringKey = _npcTypeStringKey;
  // The load may finish after the panel is gone, so the callback holds a Ref and checks it instead
  // of capturing this.
  engine::Ref<UIActorModelViewPanel> self(this);
  preview.onLoaded = [self](std::int64_t id) {
    if (UIActorModelViewPanel* panel = self.Get()) panel->OnDummyLoaded(id);
  };
  // The load may be reported before SpawnDummyActor returns, while _dummyActor does not hold the
  // new id yet. OnDummyLoaded then only notes the id.
  _spawning = true;
  _loadedDuringSpawn = 0;
  _dummyActor = ActorsFace::Get().SpawnDummyActor(preview);
  _spawning = false;
  if (_dummyActor == 0) return;
  ActorsFace::Get().SetEnchantLevel(_dummyActor, context.WeaponEnchantLv);
  // Handles a report noted during the spawn: if id 7 was reported and the spawn returned 7, the
  // model is set up now. Without this step it would stay hidden.
  if (_loadedDuringSpawn == _dummyActor) OnDummyLoaded(_dummyActor);
}

void UIActorModelViewPanel::OnDummyLoaded(std::int64_t id) {
  if (_spawning) {
    _loadedDuringSpawn = id;
    return;
  }
  // A dummy dropped since (a newer context, an unload) is not shown.
  if (id == 0 || id != _dummyActor) return;
  // Only the first load sets the model up; a later load of parts for the same dummy goes straight
  // to the callback.
  if (!_isCreatedModel) OnLoadedFinishModel();
  // Taken out and cleared before it is called, so it runs once, and a new context it applies keeps
  // its own callback.
  if (std::function<void()> onFinish = std::move(_context.OnFinishLoad)) {
    _context.OnFinishLoad = nullptr;
    onFinish();
  }
}

void UIActorModelViewPanel::OnLoadedFinishModel() {
  ActorsFace& actors = ActorsFace::Get();
  engine::SceneObject* actorObject = actors.ActorObject(_dummyActor);
  // Without an object the model stays marked as not created, so the next ApplyModel spawns a new
  // dummy.
  if (!actorObject) return;
  _isCreatedModel = true;
  engine::SceneObject* model = actors.ModelObject(_dummyActor);
  if (engine::SceneObject* parent = root.Get()) {
    // UnloadActorModel needs the former parent to put the object back. The flag is separate
    // because that parent may itself be null.
    _actorHome = actorObject->transform()->parent();
    _actorMoved = true;
    actorObject->transform()->SetParent(parent->transform(), true);
    actorObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  } else if (model) {
    model->transform()->SetParent(actorObject->transform(), true);
  }
  if (UIModelController* controller = _modelController.Get()) controller->SetModel(actorObject);
  // The template's camera draws only the model layer, so the actor's whole object tree has to be
  // on it to be seen.
  MirelUtil::SetLayerRecursively(actorObject, ModelLayer(), engine::Layers::NameToLayer(kKeptLayer));
  PlaceModel(*actorObject, model);
  // Comes after PlaceModel, whose automatic framing also turns the model; a yaw that was set
  // replaces that turn.
  if (_isSetYaw && model) model->transform()->SetLocalEulerAngles(engine::Vector3(0, _yaw, 0));
  actors.SetMoveEnabled(_dummyActor, false);
  actors.DoIdle(_dummyActor, kIdlePlayTypeNone, false);

  if (engine::Camera* camera = UILayerCamera.Get()) camera->sceneObject()->SetActive(true);
  if (engine::SceneObject* light = UILayerDirectionLight.Get()) light->SetActive(true);
  if (engine::RawImage* image = RawImage.Get()) {
    // A texture the image already has is kept; otherwise it takes the one the camera draws into.
    if (!image->texture() && UILayerCamera) image->SetTexture(UILayerCamera->targetTexture());
    // Without a picture of the model the area stays as its panel draws it, not a blank white box.
    image->SetEnabled(image->texture() != nullptr);
  }
}

void UIActorModelViewPanel::PlaceModel(engine::SceneObject& actorObject, engine::SceneObject* model) {
  engine::Transform* dummy = actorObject.transform();
  // With a manual camera the model stands at its parent's origin, turned by 180 degrees, and the
  // camera is left as it is.
  if (isManualCamera) {
    dummy->SetLocalPosition(engine::Vector3(0, 0, 0));
    dummy->SetEulerAngles(engine::Vector3(0, 180, 0));
    return;
  }
  // Rows are looked up by file name alone, so templates with the same name in different folders
  // share one.
  auto row = GameUIModelCamera::Find_Single(NullableString(FileName(_context.ModelTemplate)), 0);
  engine::Camera* camera = UILayerCamera.Get();
  if (row && camera) {
    dummy->SetLocalPosition(engine::Vector3(row->object_pos_x, row->object_pos_y, row->object_pos_z));
    dummy->SetEulerAngles(engine::Vector3(row->object_rotation_x, row->object_rotation_y, row->object_rotation_z));
    camera->transform()->SetEulerAngles(
        engine::Vector3(row->camera_rotation_x, row->camera_rotation_y, row->camera_rotation_z));
    camera->SetFieldOfView(static_cast<float>(row->camera_fov));
    camera->transform()->SetLocalPosition(engine::Vector3(row->camera_pos_x, row->camera_pos_y, row->camera_pos_z));
    return;
  }
  FrameAutomatically(model);
}

void UIActorModelViewPanel::FrameAutomatically(engine::SceneObject* model) {
  engine::Camera* camera = UILayerCamera.Get();
  if (!camera) return;
  // An earlier model's row may have moved the camera, and the position worked out below depends on
  // where it stands.
  camera->transform()->SetLocalPosition(uiCameraOriginLocalPos);
  camera->transform()->SetEulerAngles(uiCameraOriginLocalRot);
  camera->SetFieldOfView(uiCameraOriginFov);
  // Very small models count as kMinModelHeight. The height is then scaled like the camera: above
  // that minimum, 2 at a scale of 0.5 gives 1.
  const float height =
      std::max(ActorsFace::Get().ModelHeight(_dummyActor), kMinModelHeight) * camera->transform()->lossyScale().x;
  actorModelHeight = height;
  const engine::Vector3 p = MirelUtil::GetPositionByViewport(*camera, height + modelPositionYGap, {0.5f, 0.5f}, _farRate);
  // The point found is meant for the middle of the model, so the actor goes half a height lower:
  // with p.y at 3 and a height of 2, it is placed at 2.
  ActorsFace::Get().SetNaviPosition(_dummyActor, engine::Vector3(p.x, p.y - 0.5f * height, p.z), true);
  if (model) {
    engine::Vector3 euler = model->transform()->localEulerAngles();
    euler.y += kAutoTurnDegrees;
    model->transform()->SetLocalEulerAngles(euler);
  }
}

void UIActorModelViewPanel::UnloadActorModel() {
  _isCreatedModel = false;
  if (_dummyActor == 0) return;
  const std::int64_t id = _dummyActor;
  // Cleared before the face is called, so a late load report for the old id no longer matches in
  // OnDummyLoaded.
  _dummyActor = 0;
  ActorsFace& actors = ActorsFace::Get();
  if (engine::SceneObject* actorObject = actors.ActorObject(id)) {
    // The layer, active state and parent are restored while the object can still be found by its
    // id; RemoveDummyActor therefore comes last.
    MirelUtil::SetLayerRecursively(actorObject, MirelHelper::CharacterLayer);
    actorObject->SetActive(false);
    // Back where the actors' subsystem keeps it, which pools it by the
    // object it stands under.
    if (_actorMoved) actorObject->transform()->SetParent(_actorHome.Get(), false);
  }
  _actorMoved = false;
  _actorHome = nullptr;
  // The controller lets go of the object before the dummy is removed.
  if (UIModelController* controller = _modelController.Get()) controller->SetModel(nullptr);
  actors.RemoveDummyActor(id);
}

void UIActorModelViewPanel::ShowRoot(bool value) {
  if (engine::SceneObject* r = root.Get()) r->SetActive(value);
  engine::RawImage* image = RawImage.Get();
  // Runs when hiding as well, and only supplies a missing texture; whether the image is enabled
  // does not change here.
  if (image && !image->texture() && UILayerCamera) image->SetTexture(UILayerCamera->targetTexture());
}

void UIActorModelViewPanel::SetDoEmotion(int emotionType) {
  // Without a dummy the request is dropped, not kept for the next model.
  if (_dummyActor == 0) return;
  ActorsFace::Get().DoEmotion(_dummyActor, emotionType, true, std::string());
}

void UIActorModelViewPanel::SetDoEmotion(const GameEmotionData* emotionData) {
  if (_dummyActor == 0 || !emotionData) return;
  // The third argument is true for a row whose aniLoop is 0 and false for any other value.
  ActorsFace::Get().DoEmotion(_dummyActor, kEmotionCustomAnimation, emotionData->aniLoop == 0,
                              emotionData->animationName.str());
}

// Takes effect when the next model is set up; one already on show keeps its angle.
UIActorModelViewPanel* UIActorModelViewPanel::SetModelYaw(float yaw) {
  _yaw = yaw;
  _isSetYaw = true;
  return this;
}

// Read when a dummy is spawned, so it has to be set before the ApplyModel call that spawns it.
UIActorModelViewPanel* UIActorModelViewPanel::SetNpcTypeStringKey(std::string key) {
  _npcTypeStringKey = std::move(key);
  return this;
}
