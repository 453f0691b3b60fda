#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class Param;
}

// What the inventory's option popups share beside the UI framework's parts
// (UiParts) their templates are built of: their button look, their apply,
// close and cancel buttons, the read of two stored option types before they
// draw, and their showing in front.
class InventoryPopupParts {
 public:
  // A button; with `label`, a text under it.
  static engine::Button* MakeButton(const char* name, engine::Transform* parent,
                                    engine::Ref<engine::RichTextLabel>* label);
  // Apply with the click sound, close and cancel with theirs.
  static void WireButtons(engine::Button* apply, engine::Button* close, engine::Button* cancel,
                          std::function<void()> onApply, std::function<void()> onHide);
  // Reads the stored options of `first`, then of `second`, from the server;
  // `onLoaded` runs after the second answer while `owner` lives. False
  // (nothing sent, nothing shown) without a local player; otherwise the
  // owner's object comes to the front and shows.
  static bool ReadAndShow(engine::Behaviour& owner, int first, int second, std::function<void()> onLoaded);
  // The stored list of an option type, sorted by id (empty when none).
  static std::vector<KVNF::Param> SortedOptions(int optionType);
};
