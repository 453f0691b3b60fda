#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The fusion count widget: minimum, minus, plus, plus ten and maximum
// buttons around the count. Each button raises its action when set; a new
// count is shown and raised. The servant fusion runs once per request, so
// its screen shows 0 with the buttons off.
class UIFusionCountController : public engine::Behaviour {
 public:
  enum Button { Min = 0, Minus = 1, Plus = 2, PlusTen = 3, Max = 4 };
  static constexpr int kButtonCount = 5;
  static UIFusionCountController* BuildTemplate(engine::SceneObject& root);

  std::array<engine::Ref<engine::Button>, kButtonCount> _buttons;
  engine::Ref<engine::Text> _fusionCountText;
  std::array<std::function<void()>, kButtonCount> OnCountButton;
  std::function<void(int)> OnCountChanged;

  void SetCount(int count);
  int Count() const { return _count; }
  void SetActiveInteractionButtons(bool value);
  void SetInteractionMinusBtn(bool value);
  void SetInteractionPlusBtn(bool value);
  engine::Button* ButtonAt(int index) const;

 protected:
  void Start() override;

 private:
  int _count = 0;
};
