/*
 * Builds scene objects, links them into the tree and searches that tree by path or by component. A
 * parent's children_ or a scene's roots_ owns each object, while parent_, scene_ and transform_
 * are plain pointers that must change along with that ownership. Changes are made to the tree
 * first and reported to Lifecycle afterwards, so callbacks see a finished structure. The searches
 * at the end serve both single objects and the scene-wide queries in SceneManager.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Members go in reverse order of declaration, so children_ is destroyed before components_.
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name) {
  return CreateWithTransform(std::move(name), nullptr, std::make_unique<Transform>());
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

// All the create functions end here. The transform becomes the first component, a place
// InstallTransform relies on. A dead parent counts as no parent, without a warning; one still
// being destroyed gives the warning below.
SceneObject* SceneObject::CreateWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
  SceneObject* obj = owned.get();
  t->object_ = obj;
  obj->transform_ = t.get();
  obj->components_.push_back(std::move(t));

  SceneObject* p = parent && parent->IsAlive() ? parent->sceneObject() : nullptr;
  if (p && p->IsDestroying()) {
    Log::Warning("engine", "'{}' cannot be created under '{}', which is being destroyed; made a root instead",
                 obj->name_, p->name_);
    p = nullptr;
  }
  if (p) {
    obj->parent_ = p;
    obj->scene_ = p->scene_;
    // A new object has its own flag on, so its state in the hierarchy is just the parent's.
    obj->activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(std::move(owned));
    p->transform_->OnTransformChildrenChanged();
  } else {
    Scene* scene = SceneManager::SceneForNewObjects();
    obj->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  // Comes last, when the object already has its owner, scene and active state.
  Lifecycle::ComponentAdded(*obj->transform_);
  return obj;
}

// Splits the path into names, then walks the active objects depth first and tests each one from
// its last name upwards. An empty name gives null, which covers "", "/", "a/" and "a//b".
SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  bool rooted = false;
  if (!nameOrPath.empty() && nameOrPath.front() == '/') {
    rooted = true;
    nameOrPath.remove_prefix(1);
  }
  std::vector<std::string_view> steps;
  for (std::size_t start = 0;;) {
    const std::size_t slash = nameOrPath.find('/', start);
    steps.push_back(nameOrPath.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (steps.back().empty()) return nullptr;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }

  auto matches = [&](const SceneObject& o) {
    if (o.name_ != steps.back()) return false;
    const SceneObject* up = o.parent_;
    // Compares ancestors from the nearest one up. For "a/b" the index starts at 1 and drops to 0
    // before use, so the parent is tested against "a".
    for (std::size_t i = steps.size() - 1; i-- > 0;) {
      if (!up || up->name_ != steps[i]) return false;
      up = up->parent_;
    }
    // With a leading slash there must be no parent left once the names are used up, so the first
    // name belongs to a root.
    return !rooted || up == nullptr;
  };

  SceneObject* found = nullptr;
  std::vector<SceneObject*> stack;
  SceneManager::ForEachScene([&](Scene& scene) {
    if (found) return;
    for (const auto& root : scene.roots_) {
      stack.clear();
      stack.push_back(root.get());
      while (!stack.empty()) {
        SceneObject* at = stack.back();
        stack.pop_back();
        // Skips the whole subtree, since nothing below an inactive object is active in the
        // hierarchy.
        if (!at->activeInHierarchy_ || !at->IsAlive()) continue;
        if (matches(*at)) {
          found = at;
          return;
        }
        // Pushed in reverse so the first child is popped first, which keeps the search in child
        // order.
        for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) stack.push_back(it->get());
      }
    }
  });
  return found;
}

void SceneObject::SetActive(bool value) {
  if (activeSelf_ == value || !IsAlive()) return;
  activeSelf_ = value;
  Lifecycle::ObjectActiveChanged(*this);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) {
    Log::Error("engine", "layer {} for '{}' is out of range 0..{}", layer, name_, Layers::kCount - 1);
    return;
  }
  layer_ = layer;
}

Component* SceneObject::GetComponentAt(int index) const {
  if (index < 0 || index >= static_cast<int>(components_.size())) return nullptr;
  return components_[static_cast<std::size_t>(index)].get();
}

// Takes ownership either way: on refusal the component is freed on return, which is why
// AddComponent gives null then.
bool SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  if (!IsAlive()) {
    Log::Error("engine", "AddComponent on destroyed object '{}'", name_);
    return false;
  }
  component->object_ = this;
  // Taken before the move, which leaves `component` null. The reference stays good because the
  // vector holds pointers.
  Component& added = *component;
  components_.push_back(std::move(component));
  Lifecycle::ComponentAdded(added);
  return true;
}

// Puts a new transform in the first component slot. Parent and child links run between
// SceneObjects, so they need no change; only the placement is copied.
bool SceneObject::InstallTransform(std::unique_ptr<Transform> t) {
  if (!IsAlive() || IsDestroying()) {
    Log::Error("engine", "ReplaceTransform on '{}', which is destroyed or being destroyed", name_);
    return false;
  }
  t->object_ = this;
  // Must come before the swap, while transform_ still points to the old transform.
  t->CopyPlacementFrom(*transform_);
  std::unique_ptr<Component> old = std::move(components_.front());
  components_.front() = std::move(t);
  transform_ = static_cast<Transform*>(components_.front().get());
  ++Transform::hierarchyChanges_;
  transform_->MarkWorldDirty(true);
  // Retired only once transform_ points to the new one, so the object is not left without a
  // transform.
  Lifecycle::Retire(std::move(old));
  Lifecycle::ComponentAdded(*transform_);
  return true;
}

// The result is the vector that owns this object. A root needs a non-null scene_ here.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

int SceneObject::IndexInSiblings() const {
  const auto& siblings = Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// Hands over ownership but leaves parent_ and scene_ as they were. The caller must store the
// result and update those fields, since dropping it destroys the object and its subtree. Null
// means the object was not in its expected list.
std::unique_ptr<SceneObject> SceneObject::DetachFromSiblings() {
  auto& siblings = Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

// Each object stores its own scene pointer, so a move has to update the whole subtree.
void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// --- component search ---

namespace detail {

namespace {

Component* FirstMatch(const SceneObject& o, ComponentMatch match) {
  for (int i = 0, n = o.componentCount(); i < n; ++i) {
    Component* c = o.GetComponentAt(i);
    if (c->IsAlive() && match(c)) return c;
  }
  return nullptr;
}

void AllMatches(const SceneObject& o, ComponentMatch match, std::vector<Component*>& out) {
  for (int i = 0, n = o.componentCount(); i < n; ++i) {
    Component* c = o.GetComponentAt(i);
    if (c->IsAlive() && match(c)) out.push_back(c);
  }
}

// Visits an object before its children and stops as soon as `visit` returns true, passing that
// true up through the recursion. An inactive object cuts off its subtree unless includeInactive is
// set.
template <class Visit>
bool PreOrder(const SceneObject& o, bool includeInactive, Visit& visit) {
  if (!includeInactive && !o.activeInHierarchy()) return false;
  if (visit(o)) return true;
  const Transform* t = o.transform();
  for (int i = 0, n = t->childCount(); i < n; ++i) {
    if (PreOrder(*t->GetChild(i)->sceneObject(), includeInactive, visit)) return true;
  }
  return false;
}

}  // namespace

Component* FindComponent(const SceneObject* from, ComponentSearch search, bool includeInactive,
                         ComponentMatch match) {
  if (!from || !from->IsAlive()) return nullptr;
  switch (search) {
    case ComponentSearch::Self:
      if (!includeInactive && !from->activeInHierarchy()) return nullptr;
      return FirstMatch(*from, match);
    case ComponentSearch::Children: {
      Component* found = nullptr;
      // Stores the match and tells PreOrder to stop in one expression.
      auto visit = [&](const SceneObject& o) { return (found = FirstMatch(o, match)) != nullptr; };
      PreOrder(*from, includeInactive, visit);
      return found;
    }
    case ComponentSearch::Parents:
      for (const SceneObject* o = from; o; o = o->transform()->parent() ? o->transform()->parent()->sceneObject()
                                                                        : nullptr) {
        // Skips the object but keeps climbing, because an inactive object can still have active
        // ancestors.
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (Component* c = FirstMatch(*o, match)) return c;
      }
      return nullptr;
  }
  return nullptr;
}

// Uses the same walks as FindComponent but appends every match to `out`, which is not cleared
// first. That lets SceneManager gather many roots into one list.
void CollectComponents(const SceneObject* from, ComponentSearch search, bool includeInactive,
                       ComponentMatch match, std::vector<Component*>& out) {
  if (!from || !from->IsAlive()) return;
  switch (search) {
    case ComponentSearch::Self:
      if (!includeInactive && !from->activeInHierarchy()) return;
      AllMatches(*from, match, out);
      return;
    case ComponentSearch::Children: {
      auto visit = [&](const SceneObject& o) {
        AllMatches(o, match, out);
        // Returning false keeps PreOrder going through the whole subtree.
        return false;
      };
      PreOrder(*from, includeInactive, visit);
      return;
    }
    case ComponentSearch::Parents:
      for (const SceneObject* o = from; o; o = o->transform()->parent() ? o->transform()->parent()->sceneObject()
                                                                        : nullptr) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        AllMatches(*o, match, out);
      }
      return;
  }
}

}  // namespace detail

}  // namespace engine
