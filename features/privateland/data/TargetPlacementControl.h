#pragma once

#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandObjectRemoveAll.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/SourcePrivateLandState.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PrivateLand {

// Runs the edit-mode selection and shown-placement changes, and calls the
// placement controller (its subscriber) after selections, placement
// changes, remove-all and own-state updates.
class TargetPlacementControl
    : public Core::DataObserver::BaseTarget<TargetPlacementControl>,
      public Core::DataObserver::ITarget<PCControl::SourcePrivateLandState, SourcePrivateLandObjectSelect,
                                         SourcePlacementObjecChange, SourcePrivateLandObjectRemoveAll> {
 public:
  void OnUpdate(PCControl::SourcePrivateLandState& source) override { (void)source; }
  void OnUpdate(SourcePrivateLandObjectSelect& source) override;
  void OnUpdate(SourcePlacementObjecChange& source) override;
  void OnUpdate(SourcePrivateLandObjectRemoveAll& source) override;
};

}  // namespace Data::PrivateLand
