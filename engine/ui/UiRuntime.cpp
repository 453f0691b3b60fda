/*
 * Tracks the registered canvases, scalers, raycasters and event systems and runs the UI from the
 * engine's frame hooks. The static methods share one Registries object through R().
 * EnsureInstalled sets up input, the screen listener, the reset handler and the hooks once; after
 * that the hooks refresh the screen-space canvases, let the current event system process input and
 * later perform the canvas update. The lists drop dead references whenever they are changed or
 * read.
 */
#include "engine/ui/UiRuntime.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/camera/Screen.h"

namespace engine {
namespace {

struct Registries {
  bool installed = false;
  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<CanvasScaler>> scalers;
  std::vector<Ref<GraphicRaycaster>> raycasters;
  std::vector<Ref<EventSystem>> systems;
  Ref<EventSystem> current;
};

Registries& R() {
  static Registries r;
  return r;
}

template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
  // An item already listed is taken out first, so registering again moves it to the end. For event
  // systems the end of the list is the next choice for current.
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
  list.emplace_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
}

// The result is a fresh vector of raw pointers, so callers can loop over it while entries are
// registered or removed.
template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  std::vector<T*> out;
  out.reserve(list.size());
  for (const Ref<T>& r : list) out.push_back(r.Get());
  return out;
}

void AddHooks() {
  Engine::AddFrameHook(FrameStage::PreUpdate, [] { UiRuntime::RefreshScreenSpace(); });
  Engine::AddFrameHook(FrameStage::PreUpdate, [] {
    if (EventSystem* es = UiRuntime::CurrentEventSystem()) es->Process();
  });
  Engine::AddFrameHook(FrameStage::PostLateUpdate, [] { CanvasUpdateRegistry::PerformUpdate(); });
}

}  // namespace

void UiRuntime::EnsureInstalled() {
  Registries& r = R();
  if (r.installed) return;
  r.installed = true;
  // Input is sampled before the UI reads it in the same frame.
  Input::Install();
  static const bool listening = [] {
    Screen::AddChangeListener([] { UiRuntime::RefreshScreenSpace(); });
    return true;
  }();
  (void)listening;
  Engine::AddResetHandler([] {
    Registries& reg = R();
    reg.canvases.clear();
    reg.scalers.clear();
    reg.raycasters.clear();
    reg.systems.clear();
    reg.current = nullptr;
    CanvasUpdateRegistry::Clear();
    FontAsset::ClearLoaded();
    Canvas::willRenderCanvases().Clear();
    // `installed` stays true through a reset, so EnsureInstalled will not add the hooks again; it
    // has to happen here.
    AddHooks();
  });
  AddHooks();
}

void UiRuntime::RefreshScreenSpace() {
  for (CanvasScaler* s : Live(R().scalers)) s->Handle();
  for (Canvas* c : Live(R().canvases)) c->UpdateScreenSpaceRect();
}

void UiRuntime::Register(Canvas* canvas) { Add(R().canvases, canvas); }
void UiRuntime::Unregister(Canvas* canvas) { Remove(R().canvases, canvas); }
std::vector<Canvas*> UiRuntime::Canvases() { return Live(R().canvases); }
void UiRuntime::Register(CanvasScaler* scaler) { Add(R().scalers, scaler); }
void UiRuntime::Unregister(CanvasScaler* scaler) { Remove(R().scalers, scaler); }
void UiRuntime::Register(GraphicRaycaster* raycaster) { Add(R().raycasters, raycaster); }
void UiRuntime::Unregister(GraphicRaycaster* raycaster) { Remove(R().raycasters, raycaster); }
std::vector<GraphicRaycaster*> UiRuntime::Raycasters() { return Live(R().raycasters); }

void UiRuntime::Register(EventSystem* system) {
  Add(R().systems, system);
  R().current = system;
}

void UiRuntime::Unregister(EventSystem* system) {
  Registries& r = R();
  Remove(r.systems, system);
  // Removing a system that is not current leaves the current one alone. With A, B and C registered
  // in that order, removing C makes B current, and removing A after that changes nothing.
  if (!r.current || r.current.Get() == system) {
    std::vector<EventSystem*> live = Live(r.systems);
    r.current = live.empty() ? nullptr : live.back();
  }
}

EventSystem* UiRuntime::CurrentEventSystem() {
  Registries& r = R();
  if (!r.current) {
    std::vector<EventSystem*> live = Live(r.systems);
    r.current = live.empty() ? nullptr : live.back();
  }
  return r.current.Get();
}

// Null does not switch events off: the next CurrentEventSystem call picks the last registered
// system again, if there is one.
void UiRuntime::SetCurrentEventSystem(EventSystem* system) { R().current = system; }

std::vector<int> UiRuntime::HierarchyPath(const SceneObject& obj) {
  std::vector<int> path;
  for (const Transform* t = obj.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  // An object whose scene is not found below keeps this value, one past the last index, and so
  // sorts after the others.
  int sceneIndex = SceneManager::sceneCount();
  const Scene* scene = obj.scene();
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    if (SceneManager::GetSceneAt(i) == scene) {
      sceneIndex = i;
      break;
    }
  }
  path.push_back(sceneIndex);
  // The path was collected from the object upwards: sibling 2 under root 1 in scene 0 gives 2, 1,
  // 0, reversed to 0, 1, 2. A parent's path is a prefix of its child's and so compares less.
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace engine
