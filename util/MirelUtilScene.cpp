// MirelUtil: subtree searches, layers, attaching, UI placement, the exit
// popup and the back key.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/ImageHeader.h"
#include "engine/assets/Template.h"
#include "engine/assets/PngPixels.h"
#include "engine/assets/Texture2D.h"
#include "engine/io/Files.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/camera/Screen.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/UIFrameworkFace.h"
#include "services/StringsFace.h"
#include "services/ClientCoreFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Tests t itself, then the whole subtree of each child in turn, and stops at the first match. A
// deep match under the first child therefore comes before a shallow one under the second. Inactive
// objects are visited too, and a null t gives null.
template <class F>
SceneObject* FirstPreOrder(Transform* t, const F& match) {
  if (!t) return nullptr;
  if (match(t->sceneObject())) return t->sceneObject();
  for (int i = 0; i < t->childCount(); ++i)
    if (SceneObject* found = FirstPreOrder(t->GetChild(i), match)) return found;
  return nullptr;
}

// Walks in the same order as FirstPreOrder but goes on to the end. It appends to out without
// clearing it, so one list can gather several subtrees, as FindChildSceneObjectsByLayer does.
template <class F>
void AllPreOrder(Transform* t, const F& match, std::vector<SceneObject*>& out) {
  if (!t) return;
  if (match(t->sceneObject())) out.push_back(t->sceneObject());
  for (int i = 0; i < t->childCount(); ++i) AllPreOrder(t->GetChild(i), match, out);
}

// Children first, then the object itself.
template <class F>
void LayerWalk(SceneObject* obj, const F& apply) {
  if (!obj) return;
  Transform* t = obj->transform();
  for (int i = 0; i < t->childCount(); ++i) LayerWalk(t->GetChild(i)->sceneObject(), apply);
  // The layer functions below test only the object's own layer, so a change made to a child has no
  // effect on whether its parent matches.
  apply(obj);
}

// Realtime in seconds of the last accepted click, shared by all callers of IsCheckClickTerm for
// the life of the process. As it starts at 0, a call within the first 0.3 seconds of realtime
// counts as too soon.
float g_enableClickTermStartup = 0.0f;

// How far a rect of `size` at screen position `at` (its pivot there) sticks
// out past 0..screen on one axis: past the far edge first, else the near
// edge (negative); 0 inside.
float OutsideScreen(float at, float pivot, float size, float screen) {
  // For a size of 100 with pivot 0.5 on a screen of 800, position 780 gives 780 + 50 - 800 = 30
  // and position 20 gives 20 - 50 = -30. A rect that sticks out on both sides reports only the far
  // edge.
  const float pastFar = at + (1 - pivot) * size - screen;
  if (pastFar > 0) return pastFar;
  const float pastNear = at - pivot * size;
  return pastNear < 0 ? pastNear : 0.0f;
}

}  // namespace

// The target's own name is tested as well, and matching is case-sensitive. An empty name matches
// each object visited, since find then returns 0. Results are added to what lstResult already
// holds.
void MirelUtil::FindChildSceneObjectsByContainName(Transform* target, std::string_view name,
                                                   std::vector<SceneObject*>& lstResult) {
  AllPreOrder(target, [&](SceneObject* o) { return o->name().find(name) != std::string::npos; }, lstResult);
}

SceneObject* MirelUtil::FindChildSceneObjectByContainName(Transform* target, std::string_view name) {
  return FirstPreOrder(target, [&](SceneObject* o) { return o->name().find(name) != std::string::npos; });
}

SceneObject* MirelUtil::FindChildSceneObjectByName(Transform* target, std::string_view name) {
  return FirstPreOrder(target, [&](SceneObject* o) { return o->name() == name; });
}

SceneObject* MirelUtil::FindChildSceneObjectByContainTransform(Transform* src, Transform* target) {
  return src && target && target->IsChildOf(src) ? target->sceneObject() : nullptr;
}

// Hands back the object that was passed in, so the result serves as a test of whether it belongs
// under root. Null for either argument gives null.
SceneObject* MirelUtil::FindChildSceneObjectBySceneObject(Transform* root, SceneObject* targetObject) {
  return root && targetObject && targetObject->transform()->IsChildOf(root) ? targetObject : nullptr;
}

// Looks up each piece in the whole subtree of the object found so far, not just among its direct
// children, so a/b_icon finds b_icon at any depth below a. The search starts with the current
// object itself, so a piece equal to its name stays where it is. A null start or a piece without a
// match gives null.
SceneObject* MirelUtil::FindSceneObjectByPath(SceneObject* start, std::string_view path) {
  SceneObject* current = start;
  std::size_t begin = 0;
  while (current) {
    std::size_t slash = path.find('/', begin);
    // The last piece has no slash after it and takes the rest of the path. Blanks around a piece
    // are trimmed, so "a/ b" means the same as "a/b".
    std::string_view piece = path.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
    current = FindChildSceneObjectByName(current->transform(), piece);
    if (slash == std::string_view::npos) break;
    // After a trailing slash begin equals the path's length, which substr still accepts; the empty
    // piece it yields is then searched for like any other name.
    begin = slash + 1;
  }
  return current;
}

void MirelUtil::FindChildSceneObjectsByTag(Transform* target, std::string_view tag, std::vector<SceneObject*>& lstResult) {
  AllPreOrder(target, [&](SceneObject* o) { return o->CompareTag(tag); }, lstResult);
}

SceneObject* MirelUtil::FindChildSceneObjectByTag(Transform* target, std::string_view tag) {
  return FirstPreOrder(target, [&](SceneObject* o) { return o->CompareTag(tag); });
}

engine::SkinnedMeshRenderer* MirelUtil::FindSkinnedMeshRenderer(Transform* target) {
  return FindComponentDeep<engine::SkinnedMeshRenderer>(target);
}

engine::Animator* MirelUtil::FindAnimator(Transform* target) { return FindComponentDeep<engine::Animator>(target); }

// A null root gives nullopt, which a caller can tell apart from an empty list. The walk starts
// from the root objects of each scene, whatever root is. Objects that are inactive, or lie under
// an inactive parent, are left out.
std::optional<std::vector<SceneObject*>> MirelUtil::FindChildSceneObjectsByLayer(SceneObject* root, int layer) {
  if (!root) return std::nullopt;
  std::vector<SceneObject*> out;
  engine::SceneManager::ForEachScene([&](engine::Scene& scene) {
    for (SceneObject* r : scene.GetRootObjects())
      AllPreOrder(r->transform(), [&](SceneObject* o) { return o->activeInHierarchy() && o->layer() == layer; }, out);
  });
  return out;
}

// Switches direct children only. The object keeps its own state, and deeper objects keep their own
// flags.
void MirelUtil::SetActiveChilds(SceneObject* obj, bool value) {
  if (!obj) return;
  Transform* t = obj->transform();
  for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->sceneObject()->SetActive(value);
}

void MirelUtil::SetLayerRecursively(SceneObject* obj, int layer) {
  LayerWalk(obj, [&](SceneObject* o) { o->SetLayer(layer); });
}
// An object on ignoreLayer keeps its layer but does not shield its subtree: its children are
// visited and changed as usual.
void MirelUtil::SetLayerRecursively(SceneObject* obj, int layer, int ignoreLayer) {
  LayerWalk(obj, [&](SceneObject* o) {
    if (o->layer() != ignoreLayer) o->SetLayer(layer);
  });
}
void MirelUtil::SetCheckLayerRecursively(SceneObject* obj, int layer, int checkLayer) {
  LayerWalk(obj, [&](SceneObject* o) {
    if (o->layer() == checkLayer) o->SetLayer(layer);
  });
}
// When checkLayer and ignoreLayer are equal no object can pass both tests, so a call with 5, 3, 3
// changes nothing.
void MirelUtil::SetCheckLayerRecursively(SceneObject* obj, int layer, int checkLayer, int ignoreLayer) {
  LayerWalk(obj, [&](SceneObject* o) {
    if (o->layer() == checkLayer && o->layer() != ignoreLayer) o->SetLayer(layer);
  });
}

SceneObject* MirelUtil::AddChild(SceneObject* parent, const engine::Template* templ) {
  // The flags keep the template's position and the copy's own layer, and reset the rotation and
  // the scale. For a copy with a RectTransform the position, rotation and scale flags have no
  // effect.
  return AddChild(parent, templ, false, false, true, true);
}

SceneObject* MirelUtil::AddChild(SceneObject* parent, const engine::Template* templ, bool isZeroPosition,
                                 bool isLayerInheritance, bool isZeroRotation, bool isOneScale) {
  SceneObject* copy = templ ? templ->Instantiate(nullptr) : nullptr;
  // A null template gives null. A null parent returns the copy unattached, with none of the flags
  // applied.
  if (!copy || !parent) return copy;
  auto* frame = dynamic_cast<engine::RectTransform*>(copy->transform());
  if (frame) {
    // Copy the layout as the template made it, after the move.
    Vector2 anchored = frame->anchoredPosition(), amax = frame->anchorMax(), amin = frame->anchorMin();
    engine::Quaternion rot = frame->localRotation();
    Vector3 scale = frame->localScale();
    Vector2 pivot = frame->pivot(), size = frame->sizeDelta();
    // The layout values were all read before this call, because changing the parent can rewrite
    // them. They are written back afterwards, so the copy has the same layout numbers under its
    // new parent.
    frame->SetParent(parent->transform(), true);
    frame->SetLocalPosition(Vector3::Zero());
    frame->SetAnchoredPosition(anchored);
    frame->SetAnchorMax(amax);
    frame->SetAnchorMin(amin);
    frame->SetLocalRotation(rot);
    frame->SetLocalScale(scale);
    frame->SetPivot(pivot);
    frame->SetSizeDelta(size);
  } else {
    // Read before the move and then set as the local position: a template at (1, 2, 3) ends at
    // local (1, 2, 3) under the parent, wherever the parent stands.
    Vector3 templatePosition = copy->transform()->position();
    copy->transform()->SetParent(parent->transform(), true);
    copy->transform()->SetLocalPosition(isZeroPosition ? Vector3::Zero() : templatePosition);
    if (isZeroRotation) copy->transform()->SetLocalRotation(engine::Quaternion::Identity());
    if (isOneScale) copy->transform()->SetLocalScale(Vector3::One());
  }
  // Changes the copy's top object only; its children keep the layers the template gave them.
  if (isLayerInheritance) copy->SetLayer(parent->layer());
  return copy;
}

// Attaches the instance once it has been loaded and then calls resultFunc, also when the instance
// is null. If the parent has gone by then, resultFunc receives an instance that was not attached
// and has to deal with it.
void MirelUtil::CreateAttachObject(std::string_view resName, Transform* parent,
                                   std::function<void(SceneObject*)> resultFunc, bool IsFirstSibling) {
  std::string address = ChangeExtensionNoGC(resName, AssetsFace::TemplateExtension);
  // The callback may run after the parent was destroyed. The Ref can be tested for that, where a
  // captured raw pointer would dangle.
  engine::Ref<Transform> parentRef(parent);
  auto attach = [parentRef, resultFunc = std::move(resultFunc), IsFirstSibling](SceneObject* instance) {
    if (instance && parentRef) {
      instance->transform()->SetParent(parentRef.Get(), false);
      if (IsFirstSibling) instance->transform()->SetAsFirstSibling();
    }
    if (resultFunc) resultFunc(instance);
  };
  AssetsFace::Get().InstantiateAsync(0, address, attach);
}

// The instance is there when Instantiate returns, so the parent can be used directly without a
// Ref. Without a parent the instance is returned unattached, and a failed load gives null.
SceneObject* MirelUtil::CreateAttachObject(std::string_view resName, Transform* parent, bool IsFirstSibling, bool, bool) {
  SceneObject* instance = AssetsFace::Get().Instantiate(ChangeExtensionNoGC(resName, AssetsFace::TemplateExtension));
  if (instance && parent) {
    instance->transform()->SetParent(parent, false);
    if (IsFirstSibling) instance->transform()->SetAsFirstSibling();
  }
  return instance;
}

bool MirelUtil::HasShaderKeyword(const std::vector<std::string>& keywordSource, std::string_view keyword) {
  return std::find(keywordSource.begin(), keywordSource.end(), keyword) != keywordSource.end();
}

// The shared list is never altered: a new keyword goes into a copy. If the keyword is already
// there the same pointer comes back, so a caller can compare pointers to see whether anything
// changed. A null source counts as an empty list.
std::shared_ptr<const std::vector<std::string>> MirelUtil::EnableShaderKeyword(
    std::shared_ptr<const std::vector<std::string>> source, std::string_view keyword) {
  if (source && HasShaderKeyword(*source, keyword)) return source;
  auto next = std::make_shared<std::vector<std::string>>(source ? *source : std::vector<std::string>{});
  next->emplace_back(keyword);
  return next;
}

// Removes each occurrence, so A, B, A without A leaves just B. When the keyword is not there, the
// source pointer is returned as it came, null included.
std::shared_ptr<const std::vector<std::string>> MirelUtil::DisableShaderKeyword(
    std::shared_ptr<const std::vector<std::string>> source, std::string_view keyword) {
  if (!source || !HasShaderKeyword(*source, keyword)) return source;
  auto next = std::make_shared<std::vector<std::string>>();
  for (const auto& k : *source)
    if (k != keyword) next->push_back(k);
  return next;
}

// Returns null only when the file cannot be read. A file that does not decode still gives a
// texture, so a non-null result does not prove that the image was valid.
std::unique_ptr<engine::Texture2D> MirelUtil::LoadPNG(const std::filesystem::path& filePath) {
  auto bytes = engine::Files::ReadText(filePath);
  if (!bytes) return nullptr;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::string error;
  if (!engine::PngPixels::Decode(*bytes, width, height, rgba, error)) {
    // Bytes that are no whole image leave the texture at its first size.
    auto header = engine::ImageHeader::ReadPng(*bytes);
    // The header may be readable even if the pixel data is not, and then its size is used;
    // otherwise the texture is 2 x 2. No pixels are set on this path.
    return std::make_unique<engine::Texture2D>(filePath.filename().string(), header ? header->width : 2,
                                               header ? header->height : 2);
  }
  auto texture = std::make_unique<engine::Texture2D>(filePath.filename().string(), width, height);
  // The decoder gives RGBA rows from the top; the texture holds RGB rows
  // from the bottom.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // Rows are taken in reverse: with height 2, target row 0 reads source row 1. Source pixels are
    // 4 bytes wide and target pixels 3, so each row has two offsets, and the alpha byte is
    // dropped.
    const std::size_t from = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
    const std::size_t to = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 3; ++c) rgb[to + x * 3 + c] = rgba[from + x * 4 + c];
    }
  }
  texture->SetRgbPixels(std::move(rgb));
  return texture;
}

bool MirelUtil::OnClickOutside(SceneObject* panel) {
  if (!panel || !panel->activeSelf()) return false;
  bool released = engine::Input::GetMouseButtonUp(0);
  Vector2 point(engine::Input::mousePosition().x, engine::Input::mousePosition().y);
  // Touches are looked at only when the left button was not released in this frame, and the first
  // one that ended supplies the point.
  for (int i = 0; !released && i < engine::Input::touchCount(); ++i) {
    const auto& touch = engine::Input::GetTouch(i);
    if (touch.phase == engine::TouchPhase::Ended) {
      released = true;
      point = touch.position;
    }
  }
  if (!released) return false;
  auto* frame = dynamic_cast<engine::RectTransform*>(panel->transform());
  if (!frame) return false;
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(frame, point, nullptr);
}

// Returns true when the last accepted call is at most 0.3 seconds old. The time is stored only for
// an accepted call, so repeated early clicks do not extend the wait: after a click at 10.0, one at
// 10.2 is turned down and one at 10.5 is accepted.
bool MirelUtil::IsCheckClickTerm() {
  float now = ClientCoreFace::Get().RealtimeSinceStartup();
  if (now - g_enableClickTermStartup <= 0.3f) return true;
  g_enableClickTermStartup = now;
  return false;
}

void MirelUtil::RepositionInsdeScreen(Vector2 S, engine::RectTransform* target) {
  if (!target) return;
  Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(nullptr, target->position());
  engine::Rect r = target->rect();
  Vector2 pivot = target->pivot();
  Vector2 anchored = target->anchoredPosition();
  // The overhang is subtracted as it is, so a unit of anchored position has to be as large as a
  // screen unit. A positive overhang moves the rect back from the far edge, a negative one from
  // the near edge.
  anchored.x -= OutsideScreen(p.x, pivot.x, r.width, S.x);
  anchored.y -= OutsideScreen(p.y, pivot.y, r.height, S.y);
  target->SetAnchoredPosition(anchored);
}

bool MirelUtil::IsOutsideScreenX(Vector2 S, const engine::RectTransform* target) {
  if (!target) return false;
  Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(nullptr, target->position());
  float w = target->rect().width, px = target->pivot().x;
  // Touching an edge counts as inside: a width of 100 with pivot 0.5 at x 750 ends exactly at 800
  // and is not outside a screen that wide.
  return p.x - px * w < 0 || p.x + (1 - px) * w > S.x;
}

// A screen 1920 wide gives about 1 and one 960 wide about 0.5; the height below reaches 1 at 1080.
float MirelUtil::PixelWidthToResolution() { return static_cast<float>(engine::Screen::width()) * 0.00052083336f; }
float MirelUtil::PixelHeightToResolution() { return static_cast<float>(engine::Screen::height()) * 0.0009259259f; }
Vector3 MirelUtil::ScreenCenterPosition() {
  // The division is done on integers, so an odd width of 801 gives 400.
  return {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2), 0};
}

// The result grows ever more slowly towards viewSize and takes the sign of overStretching. A
// stretch of 100 in a view of 100 gives (1 - 1 / 1.55) x 100, about 35.5. viewSize is a divisor
// and must not be zero.
float MirelUtil::RubberDelta(float overStretching, float viewSize) {
  float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
  return overStretching < 0 ? -magnitude : magnitude;
}

// Made on first use and then kept, so showing, hiding and updating all refer to the same popup.
const std::string& MirelUtil::exit_popup_guid() {
  static const std::string guid = GetGuidHashString();
  return guid;
}

namespace {

// The back key does nothing in the main scene's own mode and while loading.
bool IsMainOrLoadingMode(ClientCoreFace& core) {
  const MirelGameMode mode = core.CurGameMode();
  return mode == MirelGameMode::Main || mode == MirelGameMode::Loading;
}

}  // namespace

// Works as a toggle: a call while the popup is up hides it. Without a main scene, or behind the
// loading screen, it only hides. In the Main and Loading modes it returns before either, so a
// popup already open is left alone.
void MirelUtil::ShowExitPopup() {
  ClientCoreFace& core = ClientCoreFace::Get();
  if (IsMainOrLoadingMode(core)) return;
  const std::string& guid = exit_popup_guid();
  UIFrameworkFace& popups = UIFrameworkFace::Get();
  if (!core.HasMainScene() || core.IsLoadingScreenShowing() || popups.IsPopup(guid)) {
    popups.Hide(guid);
    return;
  }
  // A blue confirm and a red cancel with their default labels, no close button.
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("popUp_AppExit");
  box.guid = guid;
  box.onConfirm = [] {
    // This runs later, when the user confirms, so the service is fetched again and the main scene
    // is checked again.
    ClientCoreFace& core = ClientCoreFace::Get();
    if (!core.HasMainScene()) return;
    core.SendExitApp(10);
    // Without an answer from the server (offline, or the link lost) the app
    // still closes.
    MirelTimerEvent::PlayOneShot(0, ExitQuitTimeout, nullptr,
                                 MirelTimerEvent::FinishEvent([] { ClientCoreFace::Get().CloseApp(); }));
  };
  box.onCancel = [] {};
  popups.Show(std::move(box));
}

// Hides the popup in any game mode, unlike UpdateAndroidBackBtn, which checks the mode first.
void MirelUtil::HideAndroidBackBtn() { UIFrameworkFace::Get().Hide(exit_popup_guid()); }

// Never shows the popup. It takes it down once the main scene has gone or the loading screen is
// up.
void MirelUtil::UpdateAndroidBackBtn() {
  ClientCoreFace& core = ClientCoreFace::Get();
  if (IsMainOrLoadingMode(core)) return;
  if (!core.HasMainScene() || core.IsLoadingScreenShowing()) UIFrameworkFace::Get().Hide(exit_popup_guid());
}
