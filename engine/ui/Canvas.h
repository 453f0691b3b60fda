#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

// The root of a UI tree (or a nested canvas inside one) and how it is drawn
// and sorted. Nothing is drawn in the headless build; code reads and sets
// these values, and the event system uses them to order hits.
//
// A root canvas in screen space (overlay, or camera space without a camera)
// drives its own rect frame: its size is the screen divided by the scale
// factor, its scale is the scale factor and its centre is the screen's, so
// that its world space is the screen in pixels. A camera-space canvas with a
// camera is placed plane distance in front of it, filling the view. A
// world-space canvas keeps the placement it is given.
//
// A canvas, and the graphics on it, are drawn (and hit) only while it and
// every canvas above it are enabled and active.
class Canvas : public UIBehaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // A nested canvas sorts by its own order only while this is set.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  int targetDisplay() const { return targetDisplay_; }
  void SetTargetDisplay(int display) { targetDisplay_ = display; }
  // Flags of the extra vertex channels the canvas's shaders want.
  int additionalShaderChannels() const { return additionalShaderChannels_; }
  void SetAdditionalShaderChannels(int channels) { additionalShaderChannels_ = channels; }
  bool vertexColorAlwaysGammaSpace() const { return vertexColorAlwaysGammaSpace_; }
  void SetVertexColorAlwaysGammaSpace(bool value) { vertexColorAlwaysGammaSpace_ = value; }
  bool pixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool value) { pixelPerfect_ = value; }
  // Of a root canvas (a nested one reads its root's).
  float scaleFactor() const;
  // Values <= 0 are refused.
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);
  Camera* worldCamera() const { return worldCamera_.Get(); }
  // A camera-space or world-space canvas draws and is hit-tested through it.
  void SetWorldCamera(Camera* camera);

  // No canvas above this one.
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas* rootCanvas() const;
  // The nearest canvas on an ancestor, or null.
  Canvas* parentCanvas() const;
  // The order the canvas draws at: its own for a root or an overriding
  // nested canvas, else the one of the canvas above.
  int effectiveSortingOrder() const;
  // This canvas and every canvas above it are enabled and active.
  bool IsDrawn() const;
  // Screen-space overlay in effect (overlay mode, or camera mode without a
  // camera): world space is the screen.
  bool isScreenSpaceOverlay() const;
  // The camera events are raycast with: null in overlay.
  Camera* eventCamera() const;
  // The root's rect in screen pixels.
  Rect pixelRect() const;

  // Raised once per frame before the canvases would draw, before layout and
  // graphic rebuilds.
  static Event<>& willRenderCanvases();
  // Runs the canvas update now (before-render event, layout, graphics).
  static void ForceUpdateCanvases();

  // --- engine side ---
  // Drives the rect of a root screen-space canvas from the screen.
  void UpdateScreenSpaceRect();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  void PlaceInFrontOfCamera();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  int targetDisplay_ = 0;
  int additionalShaderChannels_ = 0;
  bool vertexColorAlwaysGammaSpace_ = false;
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  float planeDistance_ = 100.0f;
  Ref<Camera> worldCamera_;
};

}  // namespace engine
