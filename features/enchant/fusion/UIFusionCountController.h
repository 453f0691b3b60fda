#pragma once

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
  static UIFusionCountController* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _fusionCountMinBtn;
  engine::Ref<engine::Button> _fusionCountMinusBtn;
  engine::Ref<engine::Button> _fusionCountPlusBtn;
  engine::Ref<engine::Button> _fusionCountPlusTenBtn;
  engine::Ref<engine::Button> _fusionCountMaxBtn;
  engine::Ref<engine::Text> _fusionCountText;

  std::function<void()> OnCountMinBtn;
  std::function<void()> OnCountMinusBtn;
  std::function<void()> OnCountPlusBtn;
  std::function<void()> OnCountPlusTenBtn;
  std::function<void()> OnCountMaxBtn;
  std::function<void(int)> OnCountChanged;

  void SetCount(int count);
  int Count() const { return _count; }
  void SetActiveInteractionButtons(bool value);
  void SetInteractionMinusBtn(bool value);
  void SetInteractionPlusBtn(bool value);

 protected:
  void Start() override;

 private:
  // The buttons with the action each raises, in their order on screen.
  struct Binding {
    engine::Ref<engine::Button> UIFusionCountController::*button;
    std::function<void()> UIFusionCountController::*action;
  };
  static const Binding kBindings[5];

  int _count = 0;
};
