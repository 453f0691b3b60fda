#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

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

// What the inventory's screens and option popups share: the look of their
// buttons (built with UiParts), their apply, close and cancel buttons, the
// read of two stored option types before they draw, and their showing in
// front.
class InventoryOptionPopups {
 public:
  // The inventory buttons' back and the size of their captions.
  static constexpr engine::Color kButtonColour{0.16f, 0.36f, 0.62f, 0.95f};
  static constexpr float kCaptionSize = 24.0f;
  static constexpr engine::Vector2 kButtonSize{100.0f, 100.0f};
  // A button of the inventory's look made by UiParts; with `caption`, its
  // caption "Text" covers it, centred.
  struct ButtonPart {
    const char* name;
    engine::Transform* parent;
    engine::Ref<engine::Button>* button;
    engine::Ref<engine::RichTextLabel>* caption;
  };
  static void Build(std::initializer_list<ButtonPart> parts);
  // An option popup's window size, and its buttons' places in it: Close at
  // the top right corner, Cancel and Apply side by side at the bottom.
  static constexpr engine::Vector2 kPopupSize{900.0f, 640.0f};
  // The step from one row of an option list to the next.
  static constexpr float kRowStep = 64.0f;
  static void PlaceButtons(engine::Button* apply, engine::Button* cancel, engine::Button* close);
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
