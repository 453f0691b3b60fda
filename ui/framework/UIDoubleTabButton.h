#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "ui/framework/DoubleClickTimer.h"

// A button that tells a single click from a double one: the double-click
// callback at once, the single-click one once DoubleClickTime has passed
// without a second click. Pointer clicks do not raise the ordinary click.
class UIDoubleTabButton : public engine::Button {
 public:
  float DoubleClickTime = 0.35f;
  std::function<void()> OnDBClickedButton;
  std::function<void()> OnClickedButton;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void Click(float t);

 protected:
  void Update() override;

 private:
  DoubleClickTimer timer_;
};
