/*
 * Click compares the times it is given, while Tick adds up frame time since the latest click, so
 * the owner must call both.
 */
#include "ui/framework/DoubleClickTimer.h"

#include "engine/core/Log.h"

bool DoubleClickTimer::Click(float t, float window) {
  singleClickTime_ = 0.0f;
  // With a window of 0.35, clicks at 1.0 and 1.2 are 0.2 apart and count as double.
  if (window > t - lastClickTime_) {
    singleClicked_ = false;
    engine::Log::Debug("UI", "Double Click");
    return true;
  }
  lastClickTime_ = t;
  singleClicked_ = true;
  return false;
}

bool DoubleClickTimer::Tick(float deltaTime, float window) {
  if (!singleClicked_) return false;
  singleClickTime_ += deltaTime;
  // The window must be exceeded, not just reached.
  if (singleClickTime_ <= window) return false;
  singleClicked_ = false;
  lastClickTime_ = 0.0f;
  singleClickTime_ = 0.0f;
  engine::Log::Debug("UI", "Single Click");
  return true;
}
