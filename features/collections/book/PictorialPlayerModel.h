#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"

class UIActorModelViewPanel;
namespace Core::UI::View::Element {
class ElementToggle;
}
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The book's detail pages show the local player's own character on a model
// view: its actor row, model and hair, skin and eye colours, wearing the
// items a page chooses, in a peaceful or a battle idle.
class PictorialPlayerModel {
 public:
  // Drops the shown model and, with the local player's actor, loads its
  // look wearing the keys; `onLoaded` runs once the parts have loaded.
  // False (the view left empty) without the actor.
  static bool Show(UIActorModelViewPanel* view, const std::vector<int>& itemKeys, std::function<void()> onLoaded);
  // The item keys the local player wears; empty without the actor.
  static std::vector<int> WornItemKeys();
  // The idle of a shown model: battle or peaceful; nothing without one.
  static void ApplyPose(UIActorModelViewPanel* view, bool battle);
  // A model view made under the parent.
  static UIActorModelViewPanel* BuildView(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position);
  // A two-state toggle with its on and off marks, made under the parent.
  static Core::UI::View::Element::ElementToggle* BuildToggle(engine::Transform* parent, const char* name,
                                                             engine::Vector2 position);
};
