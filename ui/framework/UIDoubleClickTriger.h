#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/framework/DoubleClickTimer.h"

// Tells a double click: two clicks closer than DoubleClickTime (timed by the
// clicks' own times). A single click raises nothing here.
class UIDoubleClickTriger : public engine::UIBehaviour, public engine::IPointerClickHandler {
 public:
  float DoubleClickTime = 0.35f;
  std::int32_t UserData = -1;
  std::function<void()> OnDBClickedButton;
  std::function<void(std::int32_t)> OnDBClickedButton_UserData;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // A click at time t (seconds).
  void Click(float t);

 protected:
  void Update() override;

 private:
  DoubleClickTimer timer_;
};
