#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

// A beam between two points: its line renderers run from the start to the
// target (their first two points), the start effect stands at the start and
// the hit effect at the target.
class MirelLazerEffect : public engine::Behaviour {
 public:
  void SetTargetPosition(const engine::Vector3& start, const engine::Vector3& target);

  engine::Ref<engine::SceneObject> _startEffect;
  engine::Ref<engine::SceneObject> _hitEffect;
  std::vector<engine::Ref<engine::LineRenderer>> _linRendererArray;
};
