#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// One option of an option succession column: a normal button (choose)
// and, where the widget is selectable, a select button (the chosen state,
// pressed to choose nothing), each with the stat's name and value.
class UISuccessionOption : public engine::Behaviour {
 public:
  // The row's size: both buttons fill it, the name on the left and the
  // value on the right.
  static constexpr engine::Vector2 kSize{320, 50};

  static UISuccessionOption* BuildTemplate(engine::SceneObject& root, bool selectable);

  engine::Ref<engine::Button> normalButton;
  engine::Ref<engine::RichTextLabel> normalLabel;
  engine::Ref<engine::RichTextLabel> normalNumber;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::RichTextLabel> selectLabel;
  engine::Ref<engine::RichTextLabel> selectNumber;

  bool isSelectable() const { return selectLabel.Get() != nullptr; }
  void SetValue(const std::string& title, const std::string& value);
  // The select button shows for true and the normal one for false.
  void SelectButton(bool selected);
  void HideButtons();
  void SetInteractable(bool interactable);
  bool IsSelected() const;
  bool IsInteractable() const;
};
