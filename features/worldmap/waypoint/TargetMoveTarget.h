#pragma once

#include <cstdint>
#include <string>

#include "features/worldmap/waypoint/SourceMoveTarget.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::ControlPC {

// The player's auto-move destination as the views read it: the last one
// the server named, and how far it still is (Distance, in hundredths of a
// world unit).
class TargetMoveTarget : public Core::DataObserver::BaseTarget<TargetMoveTarget>,
                         public Core::DataObserver::ITarget<SourceMoveTarget> {
 public:
  std::string DestinationCUID;
  std::string DestinationActorUID;
  std::int64_t DestinationAid = 0;
  int DestinationPortalIdx = 0;
  int DestinationGuideViewType = 0;
  int Distance = 0;

  void OnUpdate(SourceMoveTarget& data_source) override;
};

// Data.ControlPC.Main: the target the observer holds (none before it has
// built its targets).
class Main {
 public:
  static TargetMoveTarget* MoveTarget() { return TargetMoveTarget::Get(); }
};

}  // namespace Data::ControlPC
