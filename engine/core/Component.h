#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

namespace detail {

using ComponentMatch = bool (*)(const Component*);

enum class ComponentSearch {
  Self,      // the object's own components
  Children,  // the object, then its descendants depth first (pre-order)
  Parents,   // the object, then its ancestors up to the root
};

// Non-template search behind the typed GetComponent* calls. With
// includeInactive false, objects that are not active in the hierarchy are
// skipped (for Self and Children that means nothing at all when the object
// itself is inactive).
Component* FindComponent(const SceneObject* from, ComponentSearch search, bool includeInactive,
                         ComponentMatch match);
void CollectComponents(const SceneObject* from, ComponentSearch search, bool includeInactive,
                       ComponentMatch match, std::vector<Component*>& out);

template <class T>
bool IsA(const Component* c) {
  return dynamic_cast<const T*>(c) != nullptr;
}

template <class T>
std::vector<T*> CastAll(const std::vector<Component*>& all) {
  std::vector<T*> out;
  out.reserve(all.size());
  for (Component* c : all) out.push_back(dynamic_cast<T*>(c));
  return out;
}

}  // namespace detail

// Something attached to a scene object. A component's constructor runs
// before it is attached: use Awake for set-up that needs the object.
//
// Plain components get Awake (the first time their object is active in the
// hierarchy) and OnDestroy (when destroyed, only if Awake ran). Per-frame and
// enable calls are for Behaviour.
class Component : public Object {
 public:
  SceneObject* sceneObject() const { return object_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const {
    return dynamic_cast<T*>(detail::FindComponent(object_, detail::ComponentSearch::Self, true, &detail::IsA<T>));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<Component*> all;
    detail::CollectComponents(object_, detail::ComponentSearch::Self, true, &detail::IsA<T>, all);
    return detail::CastAll<T>(all);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return dynamic_cast<T*>(
        detail::FindComponent(object_, detail::ComponentSearch::Children, includeInactive, &detail::IsA<T>));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Component*> all;
    detail::CollectComponents(object_, detail::ComponentSearch::Children, includeInactive, &detail::IsA<T>, all);
    return detail::CastAll<T>(all);
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    return dynamic_cast<T*>(
        detail::FindComponent(object_, detail::ComponentSearch::Parents, includeInactive, &detail::IsA<T>));
  }

  // Whether T overrides OnBeforeDestroy (privately or not).
  template <class T>
  static constexpr bool HearsDestroyNotice() {
    return !requires { requires std::is_same_v<decltype(&T::OnBeforeDestroy), void (Component::*)(SceneObject&)>; };
  }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnDestroy() {}
  // The subtree under `root`, which holds this component's object, is about
  // to be destroyed (Destroy, DestroyImmediate or a scene unload). Nothing in
  // it is marked yet, so objects may still move: one moved out of the
  // subtree here is spared. Only components that woke get it, and only
  // those whose type overrides it (AddComponent finds out).
  virtual void OnBeforeDestroy(SceneObject& root) { (void)root; }

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class Behaviour;

  SceneObject* object_ = nullptr;
  bool awake_ = false;
  bool destroyCalled_ = false;
  bool hearsDestroyNotice_ = false;
};

}  // namespace engine
