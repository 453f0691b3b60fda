#pragma once

#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Component;

// Sends a UI event to the handler components of an object:
//
//   ExecuteEvents::Execute<IPointerClickHandler>(obj, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
//
// Handlers are the enabled components (Behaviours active and enabled) of an
// object active in the hierarchy that implement the interface, in component
// order; each call is guarded (an exception is logged, the others run).
class ExecuteEvents {
 public:
  // Calls every handler on `target`; true when there was one.
  template <class H, class F>
  static bool Execute(SceneObject* target, F&& call) {
    std::vector<Component*> list;
    Collect(target, &Is<H>, list);
    for (Component* c : list) {
      if (!c->IsAlive()) continue;
      Guard::Run("UI event handler", c, [&] { call(*dynamic_cast<H*>(c)); });
    }
    return !list.empty();
  }

  // The object at or above `root` that has a handler, or null.
  template <class H>
  static SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = root; o; o = Parent(o))
      if (Has(o, &Is<H>)) return o;
    return nullptr;
  }

  template <class H>
  static bool CanHandleEvent(SceneObject* obj) {
    return Has(obj, &Is<H>);
  }

  // Executes on the nearest object at or above `root` that has a handler;
  // returns that object (null when none).
  template <class H, class F>
  static SceneObject* ExecuteHierarchy(SceneObject* root, F&& call) {
    SceneObject* target = GetEventHandler<H>(root);
    if (target) Execute<H>(target, std::forward<F>(call));
    return target;
  }

 private:
  using Match = bool (*)(const Component*);

  template <class H>
  static bool Is(const Component* c) {
    return dynamic_cast<const H*>(c) != nullptr;
  }

  static void Collect(SceneObject* target, Match match, std::vector<Component*>& out);
  static bool Has(SceneObject* target, Match match);
  static SceneObject* Parent(SceneObject* obj);
};

}  // namespace engine
