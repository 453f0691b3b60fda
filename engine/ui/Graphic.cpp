/*
 * Tracks what a visible UI element looks like and builds its mesh on demand. Setters and lifecycle
 * callbacks mark the vertices or the layout dirty, which queues the work with CanvasUpdateRegistry
 * or LayoutRebuilder. Rebuild later fills the mesh through OnPopulateMesh and passes it to the
 * mesh effects. Hit filtering and pixel snapping are queries that leave this state alone.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

namespace engine {

void Graphic::SetColor(const Color& color) {
  // Setting the same colour again returns early, so it queues no rebuild.
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(UiMaterial* material) {
  if (material_.Get() == material) return;
  material_ = material;
  SetMaterialDirty();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

bool Graphic::IsDrawn() const {
  if (!isActiveAndEnabled()) return false;
  const Canvas* c = canvas();
  return c && c->IsDrawn();
}

// The tint is stored apart from color_ and is not written into the mesh, so no rebuild is queued.
// Channels left out keep their value: with useAlpha false, a target of (1, 0, 0, 0.5) turns a
// white tint red and leaves its alpha at 1.
void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  lastCrossFade_ = CrossFade{target, duration, ignoreTimeScale, useAlpha, useRGB};
  if (useRGB) {
    rendererColor_.r = target.r;
    rendererColor_.g = target.g;
    rendererColor_.b = target.b;
  }
  if (useAlpha) rendererColor_.a = target.a;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white is only a filler: useRGB is false, so just the alpha reaches the tint.
  CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetVerticesDirty() {
  // An inactive graphic is not queued. OnEnable marks everything dirty, so changes made in the
  // meantime are picked up then.
  if (!IsActive()) return;
  verticesDirty_ = true;
  CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
}

void Graphic::SetMaterialDirty() {}

void Graphic::Rebuild() {
  // Cleared before building, so a SetVerticesDirty call made while the mesh is being built leaves
  // the flag set.
  verticesDirty_ = false;
  ++rebuildCount_;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  if (!sceneObject()) return;
  // The effects run one after another on the same mesh, each seeing what the previous one left.
  for (BaseMeshEffect* e : GetComponents<BaseMeshEffect>()) {
    if (e->isActiveAndEnabled()) e->ModifyMesh(mesh_);
  }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = GetPixelAdjustedRect();
  // Corners run bottom left, top left, top right, bottom right, with UVs from (0, 0) to (1, 1) to
  // match.
  vh.AddUIVertexQuad({UIVertex{Vector3(r.xMin(), r.yMin(), 0.0f), color_, Vector2(0.0f, 0.0f)},
                      UIVertex{Vector3(r.xMin(), r.yMax(), 0.0f), color_, Vector2(0.0f, 1.0f)},
                      UIVertex{Vector3(r.xMax(), r.yMax(), 0.0f), color_, Vector2(1.0f, 1.0f)},
                      UIVertex{Vector3(r.xMax(), r.yMin(), 0.0f), color_, Vector2(1.0f, 0.0f)}});
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  const Canvas* c = canvas();
  const RectTransform* rt = rectTransform();
  if (!c || !rt || !c->rootCanvas()->pixelPerfect() || !c->isScreenSpaceOverlay()) return point;
  // Rounding happens in world space, where an overlay canvas has its pixels, and the result is
  // taken back to local space. A world x of 10.4 snaps to 10; z is kept.
  const Vector3 world = rt->TransformPoint({point.x, point.y, 0.0f});
  const Vector3 snapped(std::round(world.x), std::round(world.y), world.z);
  const Vector3 local = rt->InverseTransformPoint(snapped);
  return {local.x, local.y};
}

Rect Graphic::GetPixelAdjustedRect() const {
  const RectTransform* rt = rectTransform();
  return rt ? rt->rect() : Rect();
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!CanvasGroup::AllowsRaycasts(sceneObject())) return false;
  // The walk goes up to the hierarchy root, and one refusing filter on the way is enough to reject
  // the hit.
  for (const Transform* t = transform(); t; t = t->parent()) {
    const SceneObject* o = t->sceneObject();
    for (int i = 0; i < o->componentCount(); ++i) {
      const Component* c = o->GetComponentAt(i);
      const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
      if (!filter) continue;
      // A disabled filter has no say; a filter that is not a Behaviour is asked regardless.
      if (const auto* b = dynamic_cast<const Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
  }
  return true;
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
  // Marks the layout directly, because SetLayoutDirty does nothing when IsActive is false.
  if (sceneObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
  if (IsActive()) SetVerticesDirty();
}

void Graphic::OnTransformParentChanged() {
  if (IsActive()) SetAllDirty();
}

}  // namespace engine
