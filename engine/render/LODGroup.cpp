/*
 * Fits one box, in the group's own space, around its renderers' world bounds, then keeps just the
 * centre and longest side.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"

namespace engine {

void LODGroup::RecalculateBounds() {
  bool any = false;
  Bounds box;
  const Matrix4x4& toLocal = transform()->worldToLocalMatrix();
  for (const LOD& lod : lods_) {
    for (const Ref<Renderer>& ref : lod.renderers) {
      const Renderer* r = ref.Get();
      if (!r) continue;
      const Bounds world = r->bounds();
      const Vector3 lo = world.min(), hi = world.max();
      // The bits of i pick a corner: i = 5 takes hi.x, lo.y, hi.z. Under rotation any corner can
      // be the extreme one.
      for (int i = 0; i < 8; ++i) {
        const Vector3 p = toLocal.MultiplyPoint3x4(
            Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z));
        if (!any) box = Bounds(p, Vector3());
        box.Encapsulate(p);
        any = true;
      }
    }
  }
  // Without a live renderer the earlier values stay.
  if (!any) return;
  reference_ = box.center;
  const Vector3 s = box.size();
  size_ = std::max({s.x, s.y, s.z});
}

}  // namespace engine
