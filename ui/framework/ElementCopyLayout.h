#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Core::UI::View::Element {

// Takes a layout preset from one of its reference objects: the rect values
// and layout components of each node, matched by name in its own subtree.
class ElementCopyLayout : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> resources;

  void SetLayoutByResourceIndex(int index);
  void SetLayoutByResource(engine::SceneObject* resource);

 private:
  static void CopyNode(engine::SceneObject* source, engine::SceneObject* target);
  static void CopyLayoutComponents(engine::SceneObject* source, engine::SceneObject* target);
};

}  // namespace Core::UI::View::Element
