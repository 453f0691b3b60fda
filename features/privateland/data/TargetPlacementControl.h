/*
 * Receives five land sources through one overload each. The selection, placement-change and
 * remove-all overloads have bodies outside the header, while the land state and the game machines
 * change nothing in this class. The overloads and the ITarget list belong together: a source
 * dropped from the list leaves an override that matches no base method, which the compiler
 * rejects.
 */
#pragma once

#include "features/privateland/data/SourceGameMachine.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandObjectRemoveAll.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/SourcePrivateLandState.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PrivateLand {

// Runs the edit-mode selection and shown-placement changes, and calls the
// placement controller (its subscriber) after selections, placement
// changes, remove-all, own-state and game-machine updates.
class TargetPlacementControl
    : public Core::DataObserver::BaseTarget<TargetPlacementControl>,
      public Core::DataObserver::ITarget<PCControl::SourcePrivateLandState, SourcePrivateLandObjectSelect,
                                         SourcePlacementObjecChange, SourcePrivateLandObjectRemoveAll,
                                         Data::PC::SourceGameMachine> {
 public:
  // Reads none of the state's values; the cast to void just marks the parameter as used.
  void OnUpdate(PCControl::SourcePrivateLandState& source) override { (void)source; }
  void OnUpdate(SourcePrivateLandObjectSelect& source) override;
  void OnUpdate(SourcePlacementObjecChange& source) override;
  void OnUpdate(SourcePrivateLandObjectRemoveAll& source) override;
  void OnUpdate(Data::PC::SourceGameMachine& source) override { (void)source; }
};

}  // namespace Data::PrivateLand
