#pragma once

#include <optional>

#include "net/connector/records/control.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::ControlPC {

// Where the server guides the player's character, as a player-control map
// names it: published only when the map names a destination (a capsule, an
// actor or a portal).
class SourceMoveTarget : public Core::DataObserver::BaseSource<SourceMoveTarget> {
 public:
  // The map taken when it names a destination; else nothing is published.
  SourceMoveTarget& Set(const KVNF::PCControlMap* pc_control_map);
  const std::optional<KVNF::PCControlMap>& PCControlMap() const { return _pcControlMap; }

 protected:
  void OnReset() override { _pcControlMap.reset(); }

 private:
  std::optional<KVNF::PCControlMap> _pcControlMap;
};

}  // namespace Data::ControlPC
