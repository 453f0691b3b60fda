/*
 * Holds one match value and hands it to the listed canvas scalers. Push applies the current value
 * to a newcomer, while ManualUpdate recomputes it when the screen size changes and passes it on
 * through ApplyAll.
 */
#include "ui/framework/MirelCanvasScalerControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/camera/Screen.h"

void MirelCanvasScalerControl::OnStart() {
  // A clean engine (tests) starts without the old scalers and screen size.
  static const int reset = engine::Engine::AddResetHandler([] { ReleaseDefault(); });
  (void)reset;
}

bool MirelCanvasScalerControl::Contains(const engine::CanvasScaler* scaler) const {
  return std::any_of(_canvasScalers.begin(), _canvasScalers.end(), [&](const auto& r) { return r.Get() == scaler; });
}

void MirelCanvasScalerControl::Push(engine::CanvasScaler* scaler) {
  if (!scaler) return;
  // Set even for a scaler already listed, unlike the list overload, which skips those.
  scaler->SetMatchWidthOrHeight(_matchWidthOrHeight);
  if (!Contains(scaler)) _canvasScalers.emplace_back(scaler);
}

void MirelCanvasScalerControl::Push(const std::vector<engine::CanvasScaler*>& scalers) {
  for (engine::CanvasScaler* scaler : scalers) {
    if (!scaler || Contains(scaler)) continue;
    scaler->SetMatchWidthOrHeight(_matchWidthOrHeight);
    _canvasScalers.emplace_back(scaler);
  }
}

void MirelCanvasScalerControl::Pop(engine::CanvasScaler* scaler) {
  // Also drops references whose scaler is gone, so the list shrinks on any Pop.
  std::erase_if(_canvasScalers, [&](const auto& r) { return !r || r.Get() == scaler; });
}

void MirelCanvasScalerControl::Pop(const std::vector<engine::CanvasScaler*>& scalers) {
  for (engine::CanvasScaler* scaler : scalers) Pop(scaler);
}

// Needs a non-zero height. Wider than 16:9, the value climbs to 1 at 2:1: 2160x1080 gives 0.2222 /
// 0.2222 = 1, and wider screens are capped there. Narrower, it is the shortfall relative to 16:9:
// 1024x768 gives 0.4444 / 1.7778 = 0.25.
float MirelCanvasScalerControl::ComputeMatch(int width, int height) {
  const float a = static_cast<float>(width) / static_cast<float>(height);
  constexpr float kRatio = 1.7777778f;
  constexpr float kSpan = 0.22222221f;
  float m;
  if (a > kRatio) {
    m = (a - kRatio) / kSpan;
  } else if (a == kRatio) {
    m = 0.5f;
  } else {
    m = (kRatio - a) / kRatio;
  }
  return std::min(std::fabs(m), 1.0f);
}

void MirelCanvasScalerControl::ManualUpdate() {
  const engine::Vector2Int size(engine::Screen::width(), engine::Screen::height());
  // A zero height is turned away before the size is stored, which also keeps ComputeMatch from
  // dividing by zero.
  if (size == _lastScreenSize || size.y == 0) return;
  _lastScreenSize = size;
  _matchWidthOrHeight = ComputeMatch(size.x, size.y);
  ApplyAll();
}

void MirelCanvasScalerControl::ApplyAll() {
  for (const auto& ref : _canvasScalers)
    if (engine::CanvasScaler* scaler = ref.Get()) scaler->SetMatchWidthOrHeight(_matchWidthOrHeight);
}
