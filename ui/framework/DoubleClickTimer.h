#pragma once

// Tells a double click from a single one. A click closer than `window`
// seconds after the previous one (by the clicks' own times) completes a
// double click; a click that no second one follows within `window` seconds
// of frame time is a single click.
class DoubleClickTimer {
 public:
  // A click at time t; true when it completes a double click.
  bool Click(float t, float window);
  // Frame time passed; true in the frame a single click's window runs out.
  bool Tick(float deltaTime, float window);

 private:
  float lastClickTime_ = 0.0f;
  float singleClickTime_ = 0.0f;
  bool singleClicked_ = false;
};
