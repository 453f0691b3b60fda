#pragma once

#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace ReactiveUI {

// Value setters that hide what is empty.
class ExtendValue {
 public:
  // The image's object is active exactly when the new sprite exists.
  static void SetValue(engine::Image* image, engine::Sprite* sprite);
  // The label's object is active exactly when a text is given (an empty text
  // keeps it shown).
  static void SetValue(engine::RichTextLabel* label, const std::optional<std::string>& text);
};

}  // namespace ReactiveUI
