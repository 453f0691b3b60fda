/*
 * Draws a texture as one quad stretched over the graphic's rect. A new texture marks the material
 * dirty and a new UV rect the vertices, while setting the value already held does nothing.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(Object* texture) {
  if (texture_.Get() == texture) return;
  texture_ = Ref<Object>(texture);
  SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& rect) {
  if (rect == uvRect_) return;
  uvRect_ = rect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  const auto* tex = dynamic_cast<const Texture2D*>(texture_.Get());
  RectTransform* rt = rectTransform();
  if (!tex || !rt) return;
  // With both anchors on one point the size delta is the size itself: a 256 x 128 texture with a
  // UV width of 0.5 gives 128 x 128.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({static_cast<float>(tex->width()) * uvRect_.width, static_cast<float>(tex->height()) * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  const Rect r = GetPixelAdjustedRect();
  const Color c = color();
  const Rect uv = uvRect_;
  vh.AddUIVertexQuad({UIVertex{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(uv.xMin(), uv.yMin())},
                      UIVertex{Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(uv.xMin(), uv.yMax())},
                      UIVertex{Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(uv.xMax(), uv.yMax())},
                      UIVertex{Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(uv.xMax(), uv.yMin())}});
}

}  // namespace engine
