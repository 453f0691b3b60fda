#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object from the screen:
// - ConstantPixelSize: the scale factor as given;
// - ScaleWithScreenSize: against a reference resolution; MatchWidthOrHeight
//   blends the width and height ratios in log space (2^lerp(log2(w/rw),
//   log2(h/rh), match)), Expand takes the smaller ratio, Shrink the larger;
// - ConstantPhysicalSize: screen dpi over the dpi of the physical unit.
// Applied when enabled, when a setting changes and every frame (so that a
// screen change is followed). Nested canvases are left alone.
class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode uiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode mode);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value);
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  // 0 matches the width, 1 the height (clamped to 0..1).
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  Unit physicalUnit() const { return unit_; }
  void SetPhysicalUnit(Unit unit);
  float fallbackScreenDPI() const { return fallbackScreenDpi_; }
  void SetFallbackScreenDPI(float dpi);
  float defaultSpriteDPI() const { return defaultSpriteDpi_; }
  void SetDefaultSpriteDPI(float dpi);
  float dynamicPixelsPerUnit() const { return dynamicPixelsPerUnit_; }
  void SetDynamicPixelsPerUnit(float value) { dynamicPixelsPerUnit_ = value; }

  // The scale factor the settings give for a screen of this size.
  float ComputeScaleFactor(Vector2 screenSize) const;
  // Applies the settings to the canvas now.
  void Handle();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Canvas* canvas() const;

  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  float referencePixelsPerUnit_ = 100.0f;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
  Unit unit_ = Unit::Points;
  float fallbackScreenDpi_ = 96.0f;
  float defaultSpriteDpi_ = 96.0f;
  float dynamicPixelsPerUnit_ = 1.0f;
};

}  // namespace engine
