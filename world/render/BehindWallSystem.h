#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

// What the behind-wall silhouette pass reads: the far plane of its
// projection, the game camera's distance to the centre actor (the local
// player) plus 7, so that only characters at most 7 units farther than
// the player get a silhouette. Computed once per frame of the field, before
// rendering; 0 until then. Main thread only.
class BehindWallSystem {
 public:
  static constexpr float kCheckDistance = 7.0f;

  // The local player's actor (its server id), set once, when unset, while
  // a local player and a game camera exist; -1 when unset.
  static std::int64_t CenterActor();
  static void SetCenterActor(std::int64_t id);
  static float CheckDistance();
  static float ComputedDistance();
  // Sets the centre when unset, then the distance.
  static void Update();
  static void AddActor(std::int64_t) {}
  static void RemoveActor(std::int64_t) {}
  static const std::vector<engine::Ref<engine::Renderer>>& VisibleRenderers();
};
