#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// A graphic showing a sprite (or a plain colour without one), with the
// fill settings of filled images (kept as data; the mesh is the rect).
// Sprites are taken at 100 pixels per unit against the canvas's reference
// pixels per unit, so with the default canvas a sprite's native size is its
// pixel size.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite);
  // Shown instead of sprite() while set (selection sprite swaps).
  Sprite* overrideSprite() const { return overrideSprite_.Get(); }
  void SetOverrideSprite(Sprite* sprite);
  Sprite* activeSprite() const;

  Type type() const { return type_; }
  void SetType(Type type);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  // Clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value);
  bool useSpriteMesh() const { return useSpriteMesh_; }
  void SetUseSpriteMesh(bool value) { useSpriteMesh_ = value; }
  float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

  // Sprite pixels per rect unit.
  float pixelsPerUnit() const;
  // Sizes the rect to the sprite (anchors collapsed to their minimum).
  void SetNativeSize() override;

  // --- layout element: the sprite's size as preferred size ---
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

 private:
  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1.0f;
  bool useSpriteMesh_ = false;
  float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace engine
