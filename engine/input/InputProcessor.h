#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

// One value processor of a binding or an action, parsed from its text
// ("Clamp(min=-1,max=1)"). Known: Clamp(min,max), Invert, Scale(factor),
// Normalize(min,max) for axes; InvertVector2(invertX,invertY),
// ScaleVector2(x,y), NormalizeVector2, StickDeadzone(min,max) for vectors;
// AxisDeadzone(min,max). Processors for the other kind of value leave it
// as it is.
class InputProcessor {
 public:
  enum class Kind { Clamp, Invert, Scale, Normalize, InvertVector2, ScaleVector2, NormalizeVector2, StickDeadzone, AxisDeadzone };

  // A list separated by ',' or ';' outside parentheses. Throws
  // std::invalid_argument for an unknown name or a bad parameter.
  static std::vector<InputProcessor> ParseList(std::string_view text);
  static InputValue ApplyAll(const std::vector<InputProcessor>& list, InputValue value);

  InputValue Apply(InputValue value) const;
  Kind kind() const { return kind_; }

 private:
  static InputProcessor Parse(std::string_view text);
  float Param(std::string_view name, float fallback) const;

  Kind kind_ = Kind::Clamp;
  std::vector<std::pair<std::string, float>> params_;
};

}  // namespace engine
