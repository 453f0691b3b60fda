#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// An object in a scene: a name, an own active flag and the derived
// active-in-hierarchy state, a layer, a tag, a Transform (always the first
// component) and other components. Objects are owned by their parent, roots
// by their scene; code keeps Ref<SceneObject>.
class SceneObject final : public Object {
 public:
  // A new active root object in the scene that currently takes new objects:
  // the scene being built while a scene builder runs, else the active scene.
  static SceneObject* Create(std::string name = "New Object");
  // A new object under `parent` with a local identity placement (null
  // parent: as Create(name)). A parent that is being destroyed is refused
  // with a warning and the object is made a root instead.
  static SceneObject* Create(std::string name, Transform* parent);
  // Same with a derived transform (a UI rect frame) in place of Transform.
  template <class TTransform>
  static SceneObject* CreateWith(std::string name, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWithTransform(std::move(name), parent, std::make_unique<TTransform>());
  }
  // First object active in the hierarchy, across the loaded scenes (load
  // order, then the DontDestroyOnLoad scene; roots in order, depth first),
  // whose name matches. "a/b" matches an object b whose parent is a (at any
  // depth); a leading '/' requires the first name to be a root.
  static SceneObject* Find(std::string_view nameOrPath);

  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Setting the current value changes nothing and sends nothing.
  void SetActive(bool value);

  int layer() const { return layer_; }
  // 0..31; other values are refused with an error.
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Constructs T(args...) and attaches it. On an object active in the
  // hierarchy, Awake and (for an enabled Behaviour) OnEnable run before this
  // returns; otherwise they wait for the first activation. Null (and an
  // error) on a destroyed object.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has one transform: use ReplaceTransform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) SetCallbacks(*raw, Behaviour::CallbacksOf<T>());
    if constexpr (Component::HearsDestroyNotice<T>()) raw->hearsDestroyNotice_ = true;
    return AttachComponent(std::move(component)) ? raw : nullptr;
  }

  template <class T>
  T* GetComponent() const {
    return dynamic_cast<T*>(detail::FindComponent(this, detail::ComponentSearch::Self, true, &detail::IsA<T>));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<Component*> all;
    detail::CollectComponents(this, detail::ComponentSearch::Self, true, &detail::IsA<T>, all);
    return detail::CastAll<T>(all);
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return dynamic_cast<T*>(
        detail::FindComponent(this, detail::ComponentSearch::Children, includeInactive, &detail::IsA<T>));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Component*> all;
    detail::CollectComponents(this, detail::ComponentSearch::Children, includeInactive, &detail::IsA<T>, all);
    return detail::CastAll<T>(all);
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    return dynamic_cast<T*>(
        detail::FindComponent(this, detail::ComponentSearch::Parents, includeInactive, &detail::IsA<T>));
  }

  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const;

  // Swaps the Transform for a derived one (a UI rect frame), keeping the
  // placement, the parent and the children. Refs to the old transform go
  // empty. Null (and an error) on an object being destroyed.
  template <class TTransform>
  TTransform* ReplaceTransform() {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    auto t = std::make_unique<TTransform>();
    TTransform* raw = t.get();
    return InstallTransform(std::move(t)) ? raw : nullptr;
  }

 private:
  friend class Lifecycle;
  friend class Transform;
  friend class SceneManager;
  friend class Scene;

  explicit SceneObject(std::string name);

  static SceneObject* CreateWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);
  static void SetCallbacks(Behaviour& b, std::uint8_t mask) { b.callbacks_ = mask; }
  bool AttachComponent(std::unique_ptr<Component> component);
  bool InstallTransform(std::unique_ptr<Transform> t);

  // The vector that owns this object (the parent's children or the scene's
  // roots) and the position in it.
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  int IndexInSiblings() const;
  std::unique_ptr<SceneObject> DetachFromSiblings();
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine
