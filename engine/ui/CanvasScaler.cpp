/*
 * Turns the screen size or dpi into a scale factor and a pixels-per-unit value, and writes both to
 * the canvas on the same object. Each setter stores its value and calls Handle(), which checks
 * that the scaler may act, gets the factor from ComputeScaleFactor() and pushes the results.
 * Enabling registers with UiRuntime and applies at once; disabling unregisters and puts neutral
 * values back.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/camera/Screen.h"
#include "engine/ui/UiRuntime.h"

namespace engine {
namespace {

// Dots per inch of a physical unit.
float UnitDpi(CanvasScaler::Unit unit) {
  switch (unit) {
    case CanvasScaler::Unit::Centimeters:
      return 2.54f;
    case CanvasScaler::Unit::Millimeters:
      return 25.4f;
    case CanvasScaler::Unit::Inches:
      return 1.0f;
    case CanvasScaler::Unit::Points:
      return 72.0f;
    case CanvasScaler::Unit::Picas:
      return 6.0f;
  }
  // Reached only by a value outside the enum, which is then treated as points.
  return 72.0f;
}

}  // namespace

Canvas* CanvasScaler::canvas() const { return GetComponent<Canvas>(); }

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  Handle();
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
  referencePixelsPerUnit_ = value;
  Handle();
}

void CanvasScaler::SetScaleFactor(float factor) {
  // The floor keeps the factor above zero.
  scaleFactor_ = std::max(0.01f, factor);
  Handle();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  Handle();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  matchMode_ = mode;
  Handle();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
  Handle();
}

void CanvasScaler::SetPhysicalUnit(Unit unit) {
  unit_ = unit;
  Handle();
}

void CanvasScaler::SetFallbackScreenDPI(float dpi) {
  fallbackScreenDpi_ = dpi;
  Handle();
}

void CanvasScaler::SetDefaultSpriteDPI(float dpi) {
  defaultSpriteDpi_ = std::max(1.0f, dpi);
  Handle();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  switch (scaleMode_) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: {
      // Reference sides below 1 count as 1, so the ratios never divide by zero.
      const float rw = std::max(1.0f, referenceResolution_.x);
      const float rh = std::max(1.0f, referenceResolution_.y);
      const float wr = screen.x / rw;
      const float hr = screen.y / rh;
      switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match
          // 0.5 give 1, where a plain average would give 1.25.
          const float logW = std::log2(wr);
          const float logH = std::log2(hr);
          return std::pow(2.0f, Mathf::LerpUnclamped(logW, logH, match_));
        }
        case ScreenMatchMode::Expand:
          return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
          return std::max(wr, hr);
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      // A screen that reports no dpi uses the fallback: 96 dpi in points gives 96 / 72 = 1.333.
      const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDpi_;
      return dpi / UnitDpi(unit_);
    }
  }
  return 1.0f;
}

void CanvasScaler::Handle() {
  if (!isActiveAndEnabled()) return;
  Canvas* c = canvas();
  if (!c || !c->isRootCanvas()) return;
  // A world-space canvas gets only the pixels per unit; its scale factor is left as it is.
  if (c->renderMode() == Canvas::RenderMode::WorldSpace) {
    c->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
    return;
  }
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  float ppu = referencePixelsPerUnit_;
  // Sprite density is converted to the chosen unit: 100 * 72 / 96 = 75 with the default settings.
  if (scaleMode_ == ScaleMode::ConstantPhysicalSize) ppu = referencePixelsPerUnit_ * UnitDpi(unit_) / defaultSpriteDpi_;
  const float factor = ComputeScaleFactor(screen);
  c->SetScaleFactor(factor);
  c->SetReferencePixelsPerUnit(ppu);
}

void CanvasScaler::OnEnable() {
  UiRuntime::Register(this);
  Handle();
}

void CanvasScaler::OnDisable() {
  UiRuntime::Unregister(this);
  if (Canvas* c = canvas()) {
    c->SetScaleFactor(1.0f);
    c->SetReferencePixelsPerUnit(100.0f);
  }
}

}  // namespace engine
