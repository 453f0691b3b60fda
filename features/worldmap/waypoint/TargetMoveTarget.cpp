/*
 * Copies the source's destination and distance into plain fields; without a map it returns early,
 * so the fields keep the last destination they were given.
 */
#include "features/worldmap/waypoint/TargetMoveTarget.h"

namespace Data::ControlPC {

void TargetMoveTarget::OnUpdate(SourceMoveTarget& data_source) {
  if (!data_source.PCControlMap()) return;
  const KVNF::PCControlMap& map = *data_source.PCControlMap();
  DestinationCUID = map.dest_cuid();
  DestinationActorUID = map.dest_actor_uid();
  DestinationAid = map.dest_aid();
  DestinationPortalIdx = map.dest_portal_idx();
  DestinationGuideViewType = map.dest_guide_view_type();
  Distance = map.distance();
}

}  // namespace Data::ControlPC
