/*
 * Places a beam and its end effects in one call; references that are empty are skipped, so a beam
 * may lack either effect.
 */
#include "world/render/MirelLazerEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void MirelLazerEffect::SetTargetPosition(const engine::Vector3& start, const engine::Vector3& target) {
  for (const engine::Ref<engine::LineRenderer>& l : _linRendererArray) {
    engine::LineRenderer* line = l.Get();
    if (line == nullptr) continue;
    // Points 0 and 1 must exist before they are written; a longer line keeps its further points.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, target);
  }
  if (engine::SceneObject* s = _startEffect.Get()) s->transform()->SetPosition(start);
  if (engine::SceneObject* h = _hitEffect.Get()) h->transform()->SetPosition(target);
}
