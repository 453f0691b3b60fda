#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Camera;
class UiMaterial;

// Something visible on a canvas: a colour, a material, a mesh built from the
// rect when it is rebuilt, and whether pointer hits may land on it. Nothing
// is drawn; the state is kept so that code and tests read it.
//
// Changes mark the graphic for rebuild (SetVerticesDirty) and its layout for
// a relayout (SetLayoutDirty); both run in the canvas update at the end of
// the frame (or Canvas::ForceUpdateCanvases). A subclass builds its mesh in
// OnPopulateMesh; mesh effects on the object modify it after.
class Graphic : public UIBehaviour {
 public:
  // What a cross-fade (selection tints, fades) last asked for. The renderer
  // colour takes the target at once; the duration is only recorded.
  struct CrossFade {
    Color target = Color::White();
    float duration = 0.0f;
    bool ignoreTimeScale = false;
    bool useAlpha = true;
    bool useRGB = true;
  };

  const Color& color() const { return color_; }
  virtual void SetColor(const Color& color);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // Insets of the hit area from the rect: left, bottom, right, top (negative
  // values widen it).
  Vector4 raycastPadding() const { return raycastPadding_; }
  void SetRaycastPadding(const Vector4& padding) { raycastPadding_ = padding; }
  UiMaterial* material() const { return material_.Get(); }
  virtual void SetMaterial(UiMaterial* material);

  // The nearest canvas at or above this object (null when none).
  Canvas* canvas() const;
  // Enabled and active, on a canvas that is drawn.
  bool IsDrawn() const;

  // The tint of the renderer (cross-fades), white by default.
  const Color& rendererColor() const { return rendererColor_; }
  const CrossFade& lastCrossFade() const { return lastCrossFade_; }
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  virtual void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  bool verticesDirty() const { return verticesDirty_; }

  // Builds the mesh now (the canvas update calls it for dirty graphics).
  void Rebuild();
  const VertexHelper& mesh() const { return mesh_; }
  int rebuildCount() const { return rebuildCount_; }

  // Whether a hit at the screen point is let through by the canvas groups
  // (blocksRaycasts) and raycast filters at and above this object. The rect
  // test itself is the raycaster's.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // Sizes the rect to the graphic's content (images: the sprite's size).
  virtual void SetNativeSize() {}
  Rect GetPixelAdjustedRect() const;
  // A local point snapped to the screen's pixel grid when the canvas is
  // pixel perfect (screen space); unchanged otherwise.
  Vector2 PixelAdjustPoint(Vector2 point) const;

 protected:
  Graphic() = default;

  virtual void OnPopulateMesh(VertexHelper& vh);

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  Vector4 raycastPadding_;
  Ref<UiMaterial> material_;
  Color rendererColor_ = Color::White();
  CrossFade lastCrossFade_;
  VertexHelper mesh_;
  bool verticesDirty_ = false;
  int rebuildCount_ = 0;
};

}  // namespace engine
