#pragma once

#include <vector>

#include "engine/math/Vector3.h"

class MirelActor;

// Keeps the local player from being sent through a portal again right
// after arriving through one: a portal takes the player only once it has
// walked out of every portal area of its capsule since they were armed.
class MirelActorPortalOuted {
 public:
  struct PortalAreaData {
    engine::Vector3 Pos;
    float PortalRadius = 0.0f;
    bool IsOutsideArea = false;
  };

  explicit MirelActorPortalOuted(MirelActor& actor) : actor_(actor) {}

  // Rebuilds the areas from the portals of the player's capsule.
  void SetPortals(std::vector<PortalAreaData> areas);
  void ManualUpdate();
  void ReCalculate();
  bool IsCan() const { return isOuted_; }
  void Clear() { areas_.clear(); }
  const std::vector<PortalAreaData>& Areas() const { return areas_; }

 private:
  MirelActor& actor_;
  std::vector<PortalAreaData> areas_;
  bool isOuted_ = false;
};
