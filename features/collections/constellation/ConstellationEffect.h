#pragma once

namespace engine {
class Behaviour;
class SceneObject;
}  // namespace engine

// The one-shot effects of the constellation pieces: an effect restarts
// from its first frame and hides itself again after its life time, on a
// timer the owning piece watches (a piece that is gone silences it).
class ConstellationEffect {
 public:
  static void Replay(engine::Behaviour* owner, engine::SceneObject* effect, float lifeSeconds);
};
