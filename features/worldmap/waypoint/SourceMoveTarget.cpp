/*
 * Accepts a player-control map only when at least one destination field is set; for a null or
 * unnamed map, Set lowers the update flag without touching the stored copy.
 */
#include "features/worldmap/waypoint/SourceMoveTarget.h"

namespace Data::ControlPC {

namespace {

bool NamesDestination(const KVNF::PCControlMap& map) {
  return !map.dest_cuid().empty() || map.dest_aid() != 0 || !map.dest_actor_uid().empty() ||
         map.dest_portal_idx() != 0;
}

}  // namespace

SourceMoveTarget& SourceMoveTarget::Set(const KVNF::PCControlMap* pc_control_map) {
  const bool named = pc_control_map && NamesDestination(*pc_control_map);
  SetIsUpdate(named);
  if (named) _pcControlMap = *pc_control_map;
  return *this;
}

}  // namespace Data::ControlPC
