#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The labels both fusion tab bodies draw alike: the cost in its active or
// inactive colour, the success chance, and the run button's caption and
// state.
class FusionTabLabels {
 public:
  static constexpr engine::Color kActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kInactiveColor{1.0f, 0.0f, 0.0f, 1.0f};

  // The cost in `color`; `hideEmpty`: an empty cost hides the label.
  static void SetRequiredCurrencyText(engine::Text* label, const std::string& text, const engine::Color& color,
                                      bool hideEmpty);
  // "Success Rate: 35%", with the common strings' caption when they have one.
  static std::string SuccessPercentText(float percent);
  static void SetRunButton(engine::Button* button, engine::Text* caption, bool on);
};
