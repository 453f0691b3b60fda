#pragma once

#include <cstdint>
#include <vector>

#include "features/privateland/data/PrivateLandStateValues.h"
#include "net/connector/records/control_content.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::PCControl {

// The private-land part of the own PC control, delivered with the PC
// control source when its filling code marked it.
class SourcePrivateLandState : public Core::DataObserver::BaseSource<SourcePrivateLandState> {
 public:
  SourcePrivateLandState() : BaseSource(false) {}

  // From a full control record's state (none: outside a private land).
  SourcePrivateLandState& Set(const KVNF::PCControlPrivateStage_State* state);
  // From one update's private-stage part.
  SourcePrivateLandState& Set(const KVNF::PCControlPrivateStage_State_Update& update);

  Data::PrivateLand::PrivateLandStateValues Values;
  std::vector<KVNF::PCControlPrivateStage_State_Items> PrivateLandObjectStates;
  std::vector<std::int32_t> RemoveObjects;

 protected:
  void OnReset() override;
};

}  // namespace Data::PCControl
