/*
 * Latches, area by area, that the actor has been outside each portal area; the gate opens once
 * every area has been left at some update, not necessarily the same one.
 */
#include "actor/MirelActorPortalOuted.h"

#include "actor/MirelActor.h"

void MirelActorPortalOuted::SetPortals(std::vector<PortalAreaData> areas) {
  areas_ = std::move(areas);
  isOuted_ = false;
}

void MirelActorPortalOuted::ManualUpdate() {
  // Without portal areas nothing is armed, and nothing lets the player go.
  if (isOuted_ || areas_.empty()) return;
  const engine::Vector3 p = actor_.Position();
  bool outed = true;
  for (PortalAreaData& area : areas_) {
    if (!area.IsOutsideArea) {
      const float dx = area.Pos.x - p.x;
      const float dz = area.Pos.z - p.z;
      // Height is ignored. A radius of 2 gives a limit of 5; at dx 3 and dz 4 the test 25 > 25
      // fails, so the edge still counts as inside.
      const float limit = 2.5f * area.PortalRadius;
      area.IsOutsideArea = dx * dx + dz * dz > limit * limit;
    }
    outed = outed && area.IsOutsideArea;
  }
  isOuted_ = outed;
}

void MirelActorPortalOuted::ReCalculate() {
  for (PortalAreaData& area : areas_) area.IsOutsideArea = false;
  isOuted_ = false;
  ManualUpdate();
}
