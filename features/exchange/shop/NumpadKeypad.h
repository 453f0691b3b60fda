#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/NumberPad.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The template of the shop and exchange numpads' count dialog: two number
// fields (0 the count, 1 the price), each with its selection mark, plus and
// minus buttons, title and value labels found under the field's button by
// the names "SelectImage", "PlusBtn", "MinusBtn", "TitleText" and
// "ValueText"; the digit keys, the add keys (+10, +100, +1000), clear,
// back, max, apply and cancel, the close button and the background. Its
// owner gives the keys their handlers.
class NumpadKeypad {
 public:
  static constexpr int kFieldCount = 2;
  static constexpr int kAddKeyCount = 3;
  struct FieldParts {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> selectImage;
    engine::Ref<engine::Button> plus;
    engine::Ref<engine::Button> minus;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> value;
  };
  // The parts under the template's root (the background) and its window.
  void Build(engine::Transform* root, engine::Transform* window);
  // The keys' handlers, with their sounds; a field's button selects it.
  void Wire(const NumberPad::Handlers& handlers, std::function<void(int field)> select);
  // Only the selected field shows its mark and its plus and minus buttons.
  void ShowSelection(int selected);
  void WriteValue(int field, const std::string& text);

  std::array<FieldParts, kFieldCount> fields;
  std::vector<engine::Ref<engine::Button>> digitKeys;
  std::vector<engine::Ref<engine::Button>> addKeys;
  engine::Ref<engine::Button> clearButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> maxButton;
  engine::Ref<engine::Button> applyButton;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> backgroundButton;
};
