/*
 * Passes edit-tool selections and changes straight on to Main and keeps no state of its own.
 */
#include "features/privateland/data/TargetPlacementControl.h"

#include "features/privateland/data/PrivateLandMain.h"

namespace Data::PrivateLand {

void TargetPlacementControl::OnUpdate(SourcePrivateLandObjectSelect& source) { Main::SetSelectPlacement(source.ObjectId); }

void TargetPlacementControl::OnUpdate(SourcePlacementObjecChange& source) {
  Main::SetChangePlacement(source.ObjectId, source.LocalPosition, source.DeltaRotate, source.GameMachineState,
                           source.GameMachineCoin);
}

// With every object removed, the selection goes back to 0, the id for none.
void TargetPlacementControl::OnUpdate(SourcePrivateLandObjectRemoveAll& /*source*/) { Main::SetSelectPlacement(0); }

}  // namespace Data::PrivateLand
