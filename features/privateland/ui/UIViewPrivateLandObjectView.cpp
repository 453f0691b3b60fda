/*
 * Shows a 3D preview of an item: a camera renders the loaded model into a texture that a UI image
 * displays. SetByObjectKey and SetByItemKey choose and load a model asynchronously, OnModelLoaded
 * places it, and InitializeCamera derives the camera distance from its bounds. Drags and the wheel
 * then change the angles in _axis and the _distance, and RefreshCamera turns these into the
 * camera's transform. A request counter ties each load to the item it was started for, so a late
 * load cannot replace a newer item.
 */
#include "features/privateland/ui/UIViewPrivateLandObjectView.h"

#include <algorithm>
#include <cmath>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameStructureData.h"
#include "engine/assets/Texture2D.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "services/WorldFace.h"

namespace UI::PrivateLand {

namespace {

constexpr float kDegToRad = 0.017453292f;

// What ChooseModel decides for an item. The factor scales the camera distance, and turnOnWall
// tilts the model by -90 degrees about x after loading.
struct ModelChoice {
  std::string path;
  float factor = 0.8f;
  std::string textureTag;  // empty: no texture
  bool turnOnWall = false;
};

// Matches the item type by exact, case-sensitive text. Wall and floor papers share one model each
// and differ by texture, so the tag of the surface to be textured comes along: for a wallpaper
// with model name "abc" the model is "wallpaper", and Texture later loads "abc.png". Other types
// use the model of their own name.
ModelChoice ChooseModel(const std::string& type, const std::string& model) {
  if (type == "land") return {std::string(UIViewPrivateLandObjectView::kCapsuleFolder) + model, 0.5f, {}, false};
  const std::string folder = UIViewPrivateLandObjectView::kModelFolder;
  if (type == "Wallpaper" || type == "wallpaper") return {folder + "wallpaper", 0.8f, "Housing_ChangeableWall", false};
  if (type == "Floorpaper" || type == "floor") return {folder + "floor", 0.8f, "Housing_ChangeableFloor", false};
  return {folder + model, 0.8f, {}, type == "walldeco"};
}

// Does nothing in a world without day control. OnEnable and OnDisable call it as a pair, so the
// main light is off while the preview is enabled.
void SwitchMainLight(bool on) {
  WorldFace& world = WorldFace::Get();
  if (!world.HasDayControl()) return;
  if (engine::Light* light = world.MainLight()) light->SetEnabled(on);
}

}  // namespace

// Delta is old minus new, so a move from x = 100 to x = 110 gives -10. At the beginning of a touch
// Old is set to the current position first, which makes the first Delta zero.
void UIViewPrivateLandObjectView::TouchData::Set(bool began, const engine::Vector2& now) {
  Now = now;
  if (began) {
    Began = now;
    Old = now;
  }
  Delta = Old - Now;
  Old = Now;
}

// Camera and image share one render texture that the view owns; the camera is given only a bare
// pointer to it. The field of view is read once here and used later for the distance.
UIViewPrivateLandObjectView* UIViewPrivateLandObjectView::Build(engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::Create("UIViewPrivateLandObjectView", parent);
  root->ReplaceTransform<engine::RectTransform>();
  const engine::RectLayout fill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, std::nullopt};
  fill.Place(root);
  engine::SceneObject* screen = engine::SceneObject::Create("Screen", root->transform());
  screen->ReplaceTransform<engine::RectTransform>();
  fill.Place(screen);
  engine::SceneObject* lookAt = engine::SceneObject::Create("CameraLookAt", root->transform());
  engine::SceneObject* cameraObject = engine::SceneObject::Create("PreviewCamera", root->transform());
  auto* view = root->AddComponent<UIViewPrivateLandObjectView>();
  view->_cameraLookAt = lookAt->transform();
  view->_cameraTransform = cameraObject->transform();
  view->_camera = cameraObject->AddComponent<engine::Camera>();
  view->_cameraFov = view->_camera->fieldOfView();
  view->_renderTarget = std::make_unique<engine::RenderTexture>(512, 512, 16);
  view->_camera->SetTargetTexture(view->_renderTarget.get());
  view->_screen = screen->AddComponent<engine::RawImage>();
  view->_screen->SetTexture(view->_renderTarget.get());
  return view;
}

// The camera belongs to another scene object and may outlive this view. It has to let go of the
// texture here, before the member that owns the texture is destroyed.
UIViewPrivateLandObjectView::~UIViewPrivateLandObjectView() {
  if (engine::Camera* camera = _camera.Get()) camera->SetTargetTexture(nullptr);
}

engine::SceneObject* UIViewPrivateLandObjectView::Model() const {
  engine::Transform* model = _transformObject.Get();
  return model != nullptr ? model->sceneObject() : nullptr;
}

// Raising the counter makes loads still on their way outdated, even when no model is shown yet;
// their callbacks then release what they loaded.
void UIViewPrivateLandObjectView::ClearModel() {
  ++_request;
  if (engine::SceneObject* model = Model()) MirelAddressables::ReleaseInstance(model);
  _transformObject = nullptr;
}

// An unknown key empties the preview instead of leaving the previous model in it.
void UIViewPrivateLandObjectView::SetByObjectKey(int object_key) {
  const auto structure = GameStructureData::FindByKey(object_key);
  if (!structure) {
    _itemData = nullptr;
    ClearModel();
    return;
  }
  SetByItemKey(structure->item_key);
}

void UIViewPrivateLandObjectView::SetByItemKey(int item_key) {
  _itemData = GameItemData::Find(item_key);
  // Runs before the test for a missing item, so an unknown item key also leaves the preview empty.
  ClearModel();
  if (!_itemData) return;
  const std::string model = _itemData->model_mon.str();
  const ModelChoice choice = ChooseModel(_itemData->itemtype.str(), model);
  _distanceOffset = choice.factor;
  std::function<void(engine::SceneObject&)> extra;
  if (!choice.textureTag.empty()) {
    // The bare this is usable because OnModelLoaded runs this step, and that is called only after
    // the load callback has found the view alive.
    extra = [this, tag = choice.textureTag](engine::SceneObject& loaded) { Texture(loaded, tag); };
  } else if (choice.turnOnWall) {
    extra = [](engine::SceneObject& loaded) { loaded.transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f}); };
  }
  engine::Ref<UIViewPrivateLandObjectView> self(this);
  // Read after ClearModel has raised the counter. If item A loads as request 1 and item B is then
  // chosen as request 2, A's callback finds 1 != 2 and releases its model.
  const int request = _request;
  MirelAddressables::InstantiateAsync(GetInstanceID(), choice.path + kTemplateExtension,
                                      [self, request, extra](engine::SceneObject* loaded) {
                                        UIViewPrivateLandObjectView* view = self.Get();
                                        if (view == nullptr || request != view->_request) {
                                          // A later item (or none) took the preview's place.
                                          if (loaded != nullptr) MirelAddressables::ReleaseInstance(loaded);
                                          return;
                                        }
                                        view->OnModelLoaded(loaded, extra);
                                      });
}

// Puts a loaded model under the view; a failed load (null) leaves the preview empty.
void UIViewPrivateLandObjectView::OnModelLoaded(engine::SceneObject* model,
                                                std::function<void(engine::SceneObject&)> extra) {
  if (model == nullptr) return;
  engine::Transform* t = model->transform();
  t->SetParent(transform(), false);
  t->SetLocalPosition({0.0f, kModelDepth, 0.0f});
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  _transformObject = t;
  // Must come before the measuring below: the turn for wall pieces changes the rotation from which
  // the bounds are computed.
  if (extra) extra(*model);
  InitializeCamera(model->GetComponentsInChildren<engine::MeshRenderer>(true));
}

// Puts the item's picture on the renderers that carry the tag. A property block changes the look
// of that renderer alone and leaves the material it may share with others untouched. If the
// picture cannot be loaded, the model keeps its own look.
void UIViewPrivateLandObjectView::Texture(engine::SceneObject& model, const std::string& tag) const {
  if (!_itemData) return;
  const std::string address = std::string(kModelFolder) + _itemData->model_mon.str() + ".png";
  engine::Texture2D* texture = MirelAddressables::LoadAsset<engine::Texture2D>(address);
  if (texture == nullptr) return;
  for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!renderer->sceneObject()->CompareTag(tag)) continue;
    engine::MaterialPropertyBlock block;
    block.SetTexture(kTextureProperty, texture);
    renderer->SetPropertyBlock(block);
  }
}

// Collects a box around the renderers, aims the look-at point at its centre and sets the starting
// distance.
void UIViewPrivateLandObjectView::InitializeCamera(const std::vector<engine::MeshRenderer*>& renderers) {
  _objectBounds = engine::Bounds();
  for (const engine::MeshRenderer* renderer : renderers) {
    const engine::Transform* t = renderer->sceneObject()->transform();
    const engine::Quaternion r = t->rotation();
    const engine::Bounds local = renderer->localBounds();
    const engine::Vector3 k = t->localScale();
    const engine::Vector3 v = r * (local.extents * 2.0f);
    const engine::Vector3 w = r * local.center;
    const engine::Vector3 h = engine::Vector3(k.x * v.x, k.y * v.y, k.z * v.z) * 0.5f;
    // Rotation can make parts of h negative: a size of (1, 2, 3) turned by -90 degrees about x
    // becomes (1, 3, -2). Adding both w - h and w + h covers the same box whatever the signs.
    _objectBounds.Encapsulate(w - h);
    _objectBounds.Encapsulate(w + h);
  }
  const engine::Vector3 origin = _transformObject.Get() != nullptr ? _transformObject->localPosition() : engine::Vector3();
  if (_cameraLookAt.Get() != nullptr) _cameraLookAt->SetLocalPosition(origin + _objectBounds.center);
  const engine::Vector3 size = _objectBounds.size();
  const float largest = std::max({size.x, size.y, size.z});
  const float fov = _cameraFov.value_or(60.0f);
  // The largest side, scaled down, is set against the tangent of half the field of view. For a
  // side of 2, a factor of 0.8 and 60 degrees this gives 1.28 / 0.577, about 2.22. RefreshCamera
  // then limits the distance to 3.22 up to 10.22, so the preview opens at 3.22.
  _distance = largest * _distanceOffset * 0.8f / std::tan(fov * 0.5f * kDegToRad);
  _minDistance = _distance;
  RefreshCamera();
}

// Damps the pitch for tall models with a smoothstep over the height: 1 at height 0, 0.6 at 2.5 and
// 0.2 from 5 upwards. The result never gets to 0, which OnDrag relies on when it divides by it.
float UIViewPrivateLandObjectView::HeightFactor() const {
  const float height = _objectBounds.extents.y * 2.0f;
  const float t = std::clamp(height * 0.2f, 0.0f, 1.0f);
  const float s = t * t * (3.0f - 2.0f * t);
  return s * 0.2f + (1.0f - s);
}

// Single place where angles and distance become the camera's transform, so whoever changes them
// calls this afterwards. The limits on the distance also hold for zooming, since Zoom adds its
// value unchecked.
void UIViewPrivateLandObjectView::RefreshCamera() {
  _distance = std::clamp(_distance, _minDistance + 1.0f, _minDistance + 8.0f);
  engine::Transform* camera = _cameraTransform.Get();
  engine::Transform* lookAt = _cameraLookAt.Get();
  if (camera == nullptr || lookAt == nullptr) return;
  camera->SetLocalEulerAngles({_axis.y * HeightFactor(), -_axis.x, 0.0f});
  const engine::Vector3 forward = camera->localRotation() * engine::Vector3::Forward();
  // Stepping back from the look-at point along the camera's own forward direction keeps that point
  // in the middle of the picture at any angle.
  camera->SetLocalPosition(lookAt->localPosition() - forward * _distance);
}

void UIViewPrivateLandObjectView::Zoom(float value) {
  _distance += value;
  RefreshCamera();
}

void UIViewPrivateLandObjectView::OnBeginDrag(int pointerId, const engine::Vector2& position) {
  if (_touchs.count(pointerId) > 0) return;
  _touchs[pointerId].Set(true, position);
}

// One finger turns the view, two or more zoom it. Pointers that did not go through OnBeginDrag are
// ignored.
void UIViewPrivateLandObjectView::OnDrag(int pointerId, const engine::Vector2& position) {
  auto found = _touchs.find(pointerId);
  if (found == _touchs.end()) return;
  found->second.Set(false, position);
  if (_touchs.size() == 1) {
    _axis.x = std::fmod(_axis.x + found->second.Delta.x, 360.0f);
    const float factor = HeightFactor();
    // The limit applies to the damped angle, the one the camera really gets, and the division
    // turns it back into the stored value. With a factor of 0.5, a stored 100 and a Delta of 90,
    // the sum 190 becomes 95, is cut to 85 and stored as 170; RefreshCamera multiplies again and
    // pitches by 85.
    _axis.y = std::clamp((_axis.y + found->second.Delta.y) * factor, 5.0f, 85.0f) / factor;
    RefreshCamera();
    return;
  }
  // A pinch: the first two pointers, their positions kept current; its
  // first step only measures, so that a gesture starts without a jump.
  auto it = _touchs.begin();
  // At least two entries exist here, so the second one can be taken. The pair points into _touchs
  // and must be dropped before those entries are removed.
  _touchsPair = {&it->second, &std::next(it)->second};
  // A distance of 0 stands for "not measured yet". Fingers 100 apart and then 120 apart give a
  // change of 0 first and 20 next.
  const bool starting = _pairDistanceNow == 0.0f;
  _pairDistanceBefore = _pairDistanceNow;
  _pairDistanceNow = (_touchsPair[0]->Now - _touchsPair[1]->Now).Magnitude();
  _pairDistanceDelta = starting ? 0.0f : _pairDistanceNow - _pairDistanceBefore;
  Zoom(_pairDistanceDelta);
}

void UIViewPrivateLandObjectView::OnEndDrag(int pointerId, const engine::Vector2& position) {
  auto found = _touchs.find(pointerId);
  if (found == _touchs.end()) return;
  if (_touchs.size() == 1) {
    found->second.Set(false, position);
    _touchs.erase(found);
    return;
  }
  const bool ofPair = &found->second == _touchsPair[0] || &found->second == _touchsPair[1];
  if (!ofPair) {
    // A finger outside the pinch (or lifted before any pinch) goes alone:
    // kept, it would leave the view counting a finger that is gone, and
    // the next one-finger drag would be taken for a pinch.
    _touchs.erase(found);
    return;
  }
  // Lifting either finger of the pinch ends the gesture for every pointer. A finger still down has
  // to begin a new drag, because OnDrag skips pointers it does not know. The zeroed distance makes
  // the next pinch measure first again.
  _touchsPair = {nullptr, nullptr};
  _pairDistanceBefore = _pairDistanceNow = _pairDistanceDelta = 0.0f;
  _touchs.clear();
}

void UIViewPrivateLandObjectView::OnScroll(float wheelY) { Zoom(wheelY); }

// The event versions only unpack pointer id and position, which keeps the gesture logic
// independent of the event type.
void UIViewPrivateLandObjectView::OnBeginDrag(engine::PointerEventData& eventData) {
  OnBeginDrag(eventData.pointerId, eventData.position);
}

void UIViewPrivateLandObjectView::OnDrag(engine::PointerEventData& eventData) {
  OnDrag(eventData.pointerId, eventData.position);
}

void UIViewPrivateLandObjectView::OnEndDrag(engine::PointerEventData& eventData) {
  OnEndDrag(eventData.pointerId, eventData.position);
}

void UIViewPrivateLandObjectView::OnScroll(engine::PointerEventData& eventData) { OnScroll(eventData.scrollDelta.y); }

void UIViewPrivateLandObjectView::OnEnable() { SwitchMainLight(false); }

// Passes the same instance id under which SetByItemKey starts its loads, then gives the world its
// main light back.
void UIViewPrivateLandObjectView::OnDisable() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  SwitchMainLight(true);
}

}  // namespace UI::PrivateLand
