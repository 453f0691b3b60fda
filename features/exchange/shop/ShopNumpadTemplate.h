#pragma once

#include "ui/framework/NumberKeypad.h"

namespace engine {
class Transform;
}  // namespace engine

// The keypad the shop and exchange numpads' templates share: two number
// fields ("countField" the count, "priceField" the price), each with its
// selection mark, plus and minus buttons, title and value labels under it
// ("SelectImage", "PlusBtn", "MinusBtn", "TitleText", "ValueText"); the
// digit keys "digit0" to "digit9", the add keys "add0" to "add2", "clear",
// "back", "max", "apply" and "cancel", the "closeButton" and the
// "background" that both cancel.
class ShopNumpadTemplate {
 public:
  static constexpr int kFieldCount = 2;

  static NumberKeypad::Layout Layout();
  // The keypad's parts: the background under the template's root, the rest
  // in its window.
  static void Build(engine::Transform* root, engine::Transform* window);
};
