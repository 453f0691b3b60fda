/*
 * Keeps a number within a range and shows its place there as the fill of an image. Changing a
 * bound can push the value or the other bound along.
 */
#include "ui/framework/ElementProgressCircle.h"

namespace Core::UI::View::Element {

int ElementProgressCircle::FillOrigin() const { return image ? image->fillOrigin() : 0; }
void ElementProgressCircle::SetFillOrigin(int origin) {
  if (engine::Image* i = image.Get()) i->SetFillOrigin(origin);
}
bool ElementProgressCircle::FillClockwise() const { return image ? image->fillClockwise() : false; }
void ElementProgressCircle::SetFillClockwise(bool clockwise) {
  if (engine::Image* i = image.Get()) i->SetFillClockwise(clockwise);
}

ElementProgressCircle* ElementProgressCircle::SetValue(double value, bool execute_on_value_input) {
  if (Min == Max || value < Min) {
    Value = Min;
  } else if (value > Max) {
    Value = Max;
  } else {
    Value = value;
  }
  // Value is already clamped here but the fill is not yet redrawn; the ratio below is computed
  // afterwards, so it includes a change made by a listener.
  if (execute_on_value_input) OnValueInput.Invoke(value);
  // With no range the fill is empty rather than a division by zero.
  const double ratio = Max == Min ? 0.0 : (Value - Min) / (Max - Min);
  // With Min 10, Max 30 and Value 15 the fill is 5 / 20 = 0.25.
  if (engine::Image* i = image.Get()) i->SetFillAmount(static_cast<float>(ratio));
  return this;
}

ElementProgressCircle* ElementProgressCircle::SetMin(double min) {
  Min = min;
  if (min > Value) SetValue(min, false);
  // The calls between SetMin and SetMax stop after one step, because the bounds are then equal.
  if (min > Max) SetMax(min);
  return this;
}

ElementProgressCircle* ElementProgressCircle::SetMax(double max) {
  Max = max;
  if (max < Value) SetValue(max, false);
  if (max < Min) SetMin(max);
  return this;
}

}  // namespace Core::UI::View::Element
