#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/RectTransform.h"
#include "engine/camera/ScreenOrientation.h"

// Fits its rectangle to the device safe area (anchors), optionally using
// the full width or height instead. One device family reports no safe area
// for its camera cut-out; a fixed correction of 80 pixels stands in for it.
// Registered components are re-fitted when the screen orientation changes.
class UIRectFrameSafeArea : public engine::Behaviour {
 public:
  static constexpr int TYPE_DEVICE_OPPO = 1;

  bool _isIgnoreX = false;
  bool _isIgnoreY = false;
  engine::Rect LastSafeArea;
  engine::Vector2Int LastScreenSize;

  // Per frame (main scene): re-fits every registered component when the
  // orientation changed since the last re-fit (or on the first call).
  static void UpdateSafeAreas();
  // Fits any rectangle to the safe area once (no ignore options, nothing kept).
  static void SetSafeAreaAnchor(engine::RectTransform* rect);
  // The safe rectangle in pixels, with the device correction.
  static engine::Rect GetSafeArea();
  static void AddSafeArea(UIRectFrameSafeArea* component);
  static void Remove(UIRectFrameSafeArea* component);
  static int RegisteredCount();

  void ManualUpdate();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static void CheckDevice();
  static void Apply(engine::RectTransform* rect, engine::Rect area);

  engine::Ref<engine::RectTransform> _curRectFrame;
};
