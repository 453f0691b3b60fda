/*
 * Spawns a dummy actor for a boss key and shows it through a separate camera whose render texture
 * fills a UI picture. ApplyModel checks the key, removes the previous actor and starts the spawn;
 * OnModelLoaded then attaches, turns and places the model, and Update keeps placing it.
 * _dummyActor ties the steps together: a load report counts only if its id equals it. Loading may
 * finish during the spawn call or later, and both ways end in OnModelLoaded.
 */
#include "features/dungeons/instant/InstantDungeonBossModel.h"

#include <algorithm>
#include <utility>

#include "data/rows/GameActorData.h"
#include "engine/camera/Camera.h"
#include "engine/assets/Texture2D.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "services/ActorsFace.h"
#include "util/MirelUtil.h"

InstantDungeonBossModel* InstantDungeonBossModel::Build(engine::SceneObject& parent) {
  const bool wasActive = parent.activeSelf();
  // Awake reads the camera and picture refs, so the parent stays inactive until they are linked
  // and then gets its earlier state back.
  parent.SetActive(false);
  auto* preview = parent.AddComponent<InstantDungeonBossModel>();
  preview->root = engine::SceneObject::Create("ModelRoot", parent.transform());
  preview->UILayerCamera =
      engine::SceneObject::Create("UILayerCamera", parent.transform())->AddComponent<engine::Camera>();
  preview->UILayerDirectionLight = engine::SceneObject::Create("UILayerDirectionLight", parent.transform());
  preview->RawImage =
      engine::SceneObject::CreateWith<engine::RectTransform>("RawImage", parent.transform())->AddComponent<engine::RawImage>();
  parent.SetActive(wasActive);
  return preview;
}

InstantDungeonBossModel::InstantDungeonBossModel() = default;
InstantDungeonBossModel::~InstantDungeonBossModel() = default;

void InstantDungeonBossModel::Awake() {
  if (engine::Camera* camera = UILayerCamera.Get()) {
    // A camera that already has a target keeps it; otherwise the component creates the texture and
    // owns it.
    if (!camera->targetTexture()) {
      _renderTexture = std::make_unique<engine::RenderTexture>(kTextureSize, kTextureSize, kTextureDepth);
      camera->SetTargetTexture(_renderTexture.get());
    }
    // The starting pose and field of view are kept so that OnModelLoaded can put the camera back
    // to them for each boss.
    _cameraLocalPosition = camera->transform()->localPosition();
    _cameraLocalRotation = camera->transform()->localEulerAngles();
    _cameraFov = camera->fieldOfView();
  }
  if (engine::RawImage* image = RawImage.Get()) image->sceneObject()->SetActive(false);
  _rectTransform = engine::RectTransform::Of(sceneObject());
}

void InstantDungeonBossModel::ApplyModel(int actorKey, std::function<void()> onLoadFinish) {
  // On these early returns the callback is neither stored nor run. The key is recorded before
  // loading ends, so asking again for a boss that is still loading also stops here.
  if (actorKey < 1 || actorKey == _curLoadedActkey) return;
  const GameActorData::Ptr row = GameActorData::Find(actorKey);
  if (!row || row->key == _curLoadedActkey) return;
  // Has to come before the new key is stored, because unloading sets _curLoadedActkey to 0. The
  // callback of a boss replaced before it loaded is overwritten and never runs.
  UnloadActorModel();
  _onLoadFinish = std::move(onLoadFinish);
  _curLoadedActkey = actorKey;
  if (engine::Camera* camera = UILayerCamera.Get()) camera->sceneObject()->SetActive(true);
  if (engine::SceneObject* light = UILayerDirectionLight.Get()) light->SetActive(true);
  if (engine::RawImage* image = RawImage.Get()) {
    image->sceneObject()->SetActive(true);
    if (!image->texture() && UILayerCamera) image->SetTexture(UILayerCamera->targetTexture());
  }
  MirelDummyActor preview;
  preview.actorDataKey = actorKey;
  preview.modelPath = row->GetModel();
  preview.actorType = kActorTypeMonster;
  const int rowKey = row->key;
  // The load may end after this component is gone; the Ref then gives null and the report is
  // dropped.
  engine::Ref<InstantDungeonBossModel> self(this);
  preview.onLoaded = [self, rowKey](std::int64_t id) {
    InstantDungeonBossModel* model = self.Get();
    if (!model) return;
    // A model loaded while it is being spawned shows once its id is known.
    if (model->_spawning) {
      model->_loadedDuringSpawn = id;
      return;
    }
    model->OnModelLoaded(id, rowKey);
  };
  // If the model loads inside SpawnDummyActor, _dummyActor is still 0 and OnModelLoaded would
  // reject the id. The callback therefore only notes it: with an id of 7 noted and 7 returned by
  // the spawn, the model is shown right after the call.
  _spawning = true;
  _loadedDuringSpawn = 0;
  _dummyActor = ActorsFace::Get().SpawnDummyActor(preview);
  _spawning = false;
  if (_dummyActor != 0 && _loadedDuringSpawn == _dummyActor) OnModelLoaded(_dummyActor, rowKey);
  SetResolution();
}

void InstantDungeonBossModel::OnModelLoaded(std::int64_t id, int actorKey) {
  // A preview replaced or removed since is not shown.
  if (id == 0 || id != _dummyActor) return;
  ActorsFace& actors = ActorsFace::Get();
  engine::SceneObject* actorObject = actors.ActorObject(id);
  engine::SceneObject* model = actors.ModelObject(id);
  _curLoadedActkey = actorKey;
  if (engine::SceneObject* parent = root.Get(); parent && actorObject) {
    actorObject->transform()->SetParent(parent->transform(), false);
    actorObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  } else if (model && actorObject) {
    model->transform()->SetParent(actorObject->transform(), true);
  }
  if (engine::Camera* camera = UILayerCamera.Get()) {
    camera->transform()->SetLocalPosition(_cameraLocalPosition);
    camera->transform()->SetLocalEulerAngles(_cameraLocalRotation);
    camera->SetFieldOfView(_cameraFov);
  }
  // The floor applies to the framing only, not to the model's scale: a height of 2 is framed as 5,
  // a height of 8 stays 8.
  actorModelHeight = std::max(actors.ModelHeight(id), kMinModelHeight);
  _modelShown = true;
  PlaceModel();
  if (model) {
    engine::Vector3 euler = model->transform()->localEulerAngles();
    euler.y += kTurnDegrees;
    model->transform()->SetLocalEulerAngles(euler);
  }
  actors.SetMoveEnabled(id, false);
  actors.DoIdle(id, ActorsFace::kIdlePlayTypeNone, false);
  // The callback is moved out and the member emptied before the call, so a callback that calls
  // ApplyModel can store a new one without it being wiped afterwards.
  if (std::function<void()> onFinish = std::move(_onLoadFinish)) {
    _onLoadFinish = nullptr;
    onFinish();
  }
}

// The model's middle at the picture's centre, as far from the camera as it
// needs to be seen whole.
void InstantDungeonBossModel::PlaceModel() {
  engine::Camera* camera = UILayerCamera.Get();
  if (!camera || _dummyActor == 0) return;
  // With the default gap of 1.7 and a height of 5, the framed height is 6.7. The actor is then set
  // 2.5 below the point found, which brings its middle to the centre.
  const engine::Vector3 p =
      MirelUtil::GetPositionByViewport(*camera, modelPositionYGap + actorModelHeight, {0.5f, 0.5f}, kFarRate);
  ActorsFace::Get().SetNaviPosition(_dummyActor, engine::Vector3(p.x, p.y - 0.5f * actorModelHeight, p.z), true);
}

void InstantDungeonBossModel::Update() {
  // Placing again on each update lets the model follow later changes of the camera, the height or
  // the gap.
  if (_modelShown) PlaceModel();
}

void InstantDungeonBossModel::SetResolution() {
  engine::RawImage* image = RawImage.Get();
  engine::Object* texture = image ? image->texture() : nullptr;
  // Both sizes stay 0 when the picture has no texture or one of another type, and the rect then
  // keeps its present size.
  int w = 0, h = 0;
  if (const auto* target = dynamic_cast<engine::RenderTexture*>(texture)) {
    w = target->width();
    h = target->height();
  } else if (const auto* picture = dynamic_cast<engine::Texture2D*>(texture)) {
    w = picture->width();
    h = picture->height();
  }
  engine::RectTransform* rect = _rectTransform.Get();
  const float screenW = static_cast<float>(engine::Screen::width());
  const float screenH = static_cast<float>(engine::Screen::height());
  if (w <= 0 || h <= 0 || !rect || screenW <= 0 || screenH <= 0) return;
  // The scale is relative to a 1920x1080 screen. At 1600x1200 the ratio of 1.33 is below 1.7778,
  // so the width decides: 1600 / 1920 is about 0.83, and a 512 texture gets a side of about 427.
  const float scale = screenW / screenH > defaultAspectRatio ? screenH / 1080.0f : screenW / 1920.0f;
  const float side = scale * static_cast<float>(std::min(w, h));
  rect->SetSizeDelta({side, side});
}

void InstantDungeonBossModel::UnloadActorModel() {
  _modelShown = false;
  if (_dummyActor == 0) return;
  const std::int64_t id = _dummyActor;
  // Reset before ActorsFace is called, so a late load report for this id no longer matches in
  // OnModelLoaded.
  _dummyActor = 0;
  _curLoadedActkey = 0;
  ActorsFace& actors = ActorsFace::Get();
  if (engine::SceneObject* actorObject = actors.ActorObject(id)) actorObject->SetActive(false);
  actors.RemoveDummyActor(id);
}

void InstantDungeonBossModel::OnDestroy() { UnloadActorModel(); }
