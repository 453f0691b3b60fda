/*
 * Holds the settings and cached state of the scaler: the public fields choose what is measured,
 * against what, and which axes are scaled, and the private ones keep the looked-up canvas objects
 * and the last result.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

// Scales one rectangle by the ratio between the current pixel size (of the
// parent canvas, the screen or the safe area) and a reference resolution.
class AspectRatioScaler : public engine::UIBehaviour {
 public:
  // Width and Height divide one side by its reference; AspectCompensate divides the reference
  // aspect by the current one, so a wider screen gives a smaller scale.
  enum class ReferenceMode { Width = 0, Height = 1, AspectCompensate = 2 };
  enum class ScaleMode { Uniform = 0, XOnly = 1, YOnly = 2 };

  engine::Ref<engine::RectTransform> target;
  bool useCanvasScalerReference = true;
  engine::Vector2 referenceResolution{1920.0f, 1080.0f};
  bool useSafeArea = false;
  ReferenceMode referenceMode = ReferenceMode::AspectCompensate;
  ScaleMode scaleMode = ScaleMode::Uniform;
  // Must not exceed maxScale, since std::clamp requires ordered bounds.
  float minScale = 0.1f;
  float maxScale = 1.0f;

  void ForceReapply();
  void ApplyScale(bool force);
  float ComputeScale();
  engine::Vector2 GetReferenceResolution();
  engine::Vector2Int GetCurrentPixelSize();
  float LastApplied() const { return _lastApplied; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void TakeReferences();
  void BeforeCanvasesRender();

  engine::Ref<engine::RectTransform> _selfRT;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasScaler> _scaler;
  // Lies outside the default limits, so the first unforced call is not skipped.
  float _lastApplied = -999.0f;
  engine::Vector2Int _lastPixelSize{-1, -1};
  engine::EventToken _renderToken;
};
