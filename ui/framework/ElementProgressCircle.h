#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Core::UI::View::Element {

// A fill image driven by a value between a minimum and a maximum.
class ElementProgressCircle : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  double Min = 0.0;
  double Max = 1.0;
  double Value = 0.0;
  // Raised with the value asked for (before clamping).
  engine::Event<double> OnValueInput;

  int FillOrigin() const;
  void SetFillOrigin(int origin);
  bool FillClockwise() const;
  void SetFillClockwise(bool clockwise);

  ElementProgressCircle* SetValue(double value, bool execute_on_value_input);
  ElementProgressCircle* SetMin(double min);
  ElementProgressCircle* SetMax(double max);
};

}  // namespace Core::UI::View::Element
