#include "engine/ui/Outline.h"

#include "engine/ui/VertexHelper.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  const int n = vh.currentVertCount();
  const Vector2 d = effectDistance();
  // Each pass prepends copies of the original vertices, which stay last.
  for (const Vector2 s : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
    const int start = vh.currentVertCount() - n;
    ApplyShadow(vh, start, start + n, d.x * s.x, d.y * s.y);
  }
}

}  // namespace engine
