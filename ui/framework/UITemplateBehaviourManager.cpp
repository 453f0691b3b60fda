/*
 * Keeps three main-thread lists: the registered panel types, the default instance recorded per
 * type, and the instances that a release may destroy. Making a panel looks up its type's address,
 * instantiates the template and lists the result; releasing takes an instance off the list before
 * destroying it. The lists sit apart, so dropping a default record does not destroy its object,
 * and a release leaves an unlisted object standing. The typed side's own default slot is reached
 * through the callbacks in its type entry.
 */
#include "ui/framework/UITemplateBehaviourManager.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRelativeSibling.h"

namespace KVUI {
namespace {

struct State {
  std::vector<UITemplateBehaviourManager::TypeEntry> types;
  std::vector<std::pair<std::string, engine::Ref<engine::SceneObject>>> defaults;
  std::vector<engine::Ref<engine::SceneObject>> loaded;
};

State& state() {
  static State s;
  // The static initialiser registers the handler once, at first use. The handler empties the
  // instance lists without destroying anything itself.
  static const int reset = engine::Engine::AddResetHandler([] {
    s.defaults.clear();
    s.loaded.clear();
    // Types stay registered; each empties its default slot.
    for (auto& t : s.types)
      if (t.resetDefault) t.resetDefault();
  });
  (void)reset;
  return s;
}

UITemplateBehaviourManager::TypeEntry* FindType(std::string_view type) {
  for (auto& t : state().types)
    if (t.name == type) return &t;
  return nullptr;
}

auto FindDefault(std::string_view type) {
  auto& d = state().defaults;
  return std::find_if(d.begin(), d.end(), [&](const auto& e) { return e.first == type; });
}

// An entry whose Get() yields null would match a null object, so callers rule null out before they
// ask.
auto FindLoaded(const engine::SceneObject* object) {
  auto& l = state().loaded;
  return std::find_if(l.begin(), l.end(), [&](const auto& r) { return r.Get() == object; });
}

// Drops the object's pending requests before it goes, so that a late result
// never reaches a destroyed panel.
void DestroyListed(engine::SceneObject* object) {
  MirelAddressables::OnDestroySceneObject(object);
  MirelAddressables::ReleaseInstance(object);
}

}  // namespace

void UITemplateBehaviourManager::RegisterType(TypeEntry entry) {
  if (entry.name.empty()) return;
  // A second registration of a name merges into the first: non-empty callbacks replace the old
  // ones, but an address only fills an empty one. A start-up entry with just a name and address
  // thus gains its callbacks later and keeps its address.
  if (TypeEntry* known = FindType(entry.name)) {
    if (entry.resetDefault) known->resetDefault = std::move(entry.resetDefault);
    if (entry.createOrGetDefault) known->createOrGetDefault = std::move(entry.createOrGetDefault);
    if (known->templatePath.empty()) known->templatePath = std::move(entry.templatePath);
    return;
  }
  state().types.push_back(std::move(entry));
}

bool UITemplateBehaviourManager::IsRegistered(std::string_view type) { return FindType(type) != nullptr; }

void UITemplateBehaviourManager::ForgetType(std::string_view type) {
  ForgetDefault(type);
  std::erase_if(state().types, [type](const TypeEntry& t) { return t.name == type; });
}

const std::string& UITemplateBehaviourManager::GetTypeTemplateName(std::string_view type) {
  static const std::string empty;
  const TypeEntry* t = FindType(type);
  return t ? t->templatePath : empty;
}

engine::SceneObject* UITemplateBehaviourManager::GetDefault(std::string_view type) {
  auto it = FindDefault(type);
  return it == state().defaults.end() ? nullptr : it->second.Get();
}

bool UITemplateBehaviourManager::HasDefault(std::string_view type) { return FindDefault(type) != state().defaults.end(); }

engine::SceneObject* UITemplateBehaviourManager::CreateOrGetDefault(std::string_view type, engine::Transform* forceParent) {
  const TypeEntry* t = FindType(type);
  if (!t || !t->createOrGetDefault) return nullptr;
  return t->createOrGetDefault(forceParent);
}

void UITemplateBehaviourManager::Release(engine::SceneObject* target) {
  if (!target) return;
  MirelAddressables::OnDestroySceneObject(target);
  auto it = FindLoaded(target);
  if (it == state().loaded.end()) return;
  // Unlisted before it is destroyed, so a nested release of the same object finds nothing to
  // destroy again.
  state().loaded.erase(it);
  MirelAddressables::ReleaseInstance(target);
}

void UITemplateBehaviourManager::ReleaseDefaultAll() {
  State& s = state();
  if (s.defaults.empty()) return;
  // The list is moved out first, so that calls made while panels are destroyed can change the
  // defaults without disturbing this loop.
  auto defaults = std::move(s.defaults);
  s.defaults.clear();
  for (auto& [type, object] : defaults) {
    SetBaseDefaultToNull(type);
    engine::SceneObject* obj = object.Get();
    if (!obj) continue;
    auto it = FindLoaded(obj);
    if (it == s.loaded.end()) continue;
    s.loaded.erase(it);
    DestroyListed(obj);
  }
}

void UITemplateBehaviourManager::ReleaseAll() {
  State& s = state();
  auto loaded = std::move(s.loaded);
  s.loaded.clear();
  // Listed instances go first, defaults included where they are listed; the second loop then only
  // clears records and slots and destroys nothing itself.
  for (auto& ref : loaded)
    if (engine::SceneObject* obj = ref.Get()) DestroyListed(obj);
  auto defaults = std::move(s.defaults);
  s.defaults.clear();
  for (auto& [type, object] : defaults) {
    UIRelativeSibling::RemoveRelativeSiblingIndex(type, object.Get());
    SetBaseDefaultToNull(type);
  }
}

void UITemplateBehaviourManager::SetBaseDefaultToNull(std::string_view type) {
  if (TypeEntry* t = FindType(type))
    if (t->resetDefault) t->resetDefault();
}

engine::SceneObject* UITemplateBehaviourManager::InstantiatePanel(std::string_view type, engine::Transform* forceParent) {
  engine::Transform* parent = nullptr;
  // The canvas check comes before the load, so a missing canvas leaves nothing to undo. It applies
  // even with a forced parent, which only replaces the parent found here.
  if (KVUI::UISingleton<UIManager>::CheckInstantiation()) {
    if (!UIManager::Instance()->GetAttacheParent(type, parent)) return nullptr;
  }
  const std::string& path = GetTypeTemplateName(type);
  if (path.empty()) {
    engine::Log::Warning("UITemplate", "{} has no template address", type);
    return nullptr;
  }
  engine::SceneObject* object = MirelAddressables::Instantiate(path);
  if (!object) return nullptr;
  if (forceParent) parent = forceParent;
  if (parent) object->transform()->SetParent(parent, false);
  // Sibling order is relative to the parent, so it is refreshed only after the object has been
  // moved under it.
  UIRelativeSibling::RefreshRelativeSibling(type, object);
  AddLoaded(object);
  return object;
}

void UITemplateBehaviourManager::InstantiatePanelAsync(std::string_view type,
                                                       std::function<void(engine::SceneObject*)> onResult) {
  const std::string path = GetTypeTemplateName(type);
  if (path.empty()) {
    engine::Log::Warning("UITemplate", "{} has no template address", type);
    // The failure is posted rather than reported at once, so the caller's callback does not run
    // inside this call.
    engine::MainThread::Post([onResult = std::move(onResult)] {
      if (onResult) onResult(nullptr);
    });
    return;
  }
  MirelAddressables::InstantiateAsync(0, path, [onResult = std::move(onResult)](engine::SceneObject* object) {
    // Listed before the callback runs, so the callback may already release the instance and have
    // it destroyed.
    if (object) AddLoaded(object);
    if (onResult) onResult(object);
  });
}

void UITemplateBehaviourManager::RecordDefault(std::string_view type, engine::SceneObject* object) {
  auto it = FindDefault(type);
  if (it != state().defaults.end()) {
    it->second = object;
  } else {
    state().defaults.emplace_back(std::string(type), engine::Ref<engine::SceneObject>(object));
  }
}

// Erases the record only; the object and the type's own slot are left as they are.
void UITemplateBehaviourManager::ForgetDefault(std::string_view type) {
  auto it = FindDefault(type);
  if (it != state().defaults.end()) state().defaults.erase(it);
}

void UITemplateBehaviourManager::AddLoaded(engine::SceneObject* object) {
  if (object && FindLoaded(object) == state().loaded.end()) state().loaded.emplace_back(object);
}

bool UITemplateBehaviourManager::IsLoaded(const engine::SceneObject* object) {
  return object && FindLoaded(object) != state().loaded.end();
}

int UITemplateBehaviourManager::LoadedCount() { return static_cast<int>(state().loaded.size()); }

}  // namespace KVUI
