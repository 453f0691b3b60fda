#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

// One row of the crafting window's lists (a category tab, a sub-group, a
// tier header, a recipe, a material): a coloured button with a label.
// Rows are made under a list's content on first use, placed one `step`
// apart, and reused: a shorter list deactivates the rows past its end.
class UIMakingRow : public engine::Behaviour {
 public:
  static constexpr const char* kNamePrefix = "row";

  // The list's row at `index`, made when it is not there yet.
  static UIMakingRow* At(engine::Transform& content, int index, engine::Vector2 size, engine::Vector2 step);
  // Deactivates the rows from `count` on.
  static void HideFrom(engine::Transform& content, int count);

  void Show(const std::string& text, engine::Color background, std::function<void()> onClick);
  engine::Text* Label() const { return label_.Get(); }
  engine::Button* RowButton() const { return button_.Get(); }

 private:
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Text> label_;
  std::function<void()> onClick_;
};
