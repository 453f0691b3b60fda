#pragma once

#include <cstdint>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "features/privateland/data/PrivateLandStateValues.h"
#include "net/connector/records/control_content.pb.h"
#include "net/session/model/BaseSource.h"

namespace KVNF {
class PCControlUpdate;
}

namespace Data::PrivateLand {

// The own private-land state for the information target: the full state of
// a relay start, or the private-stage parts of a channel update push.
class SourcePrivateLandInformation : public Core::DataObserver::BaseSource<SourcePrivateLandInformation> {
 public:
  using Items = std::vector<KVNF::PCControlPrivateStage_State_Items>;

  // Full state; none leaves the player outside a private land.
  SourcePrivateLandInformation& Set(const KVNF::PCControlPrivateStage_State* information);
  // Updates: marked only when one of them carries a private-stage part.
  SourcePrivateLandInformation& Set(const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>* updates);

  PrivateLandStateValues Values;
  Items SetObjects;
  std::vector<std::int32_t> RetrieveObjectsId;
  Items UpdateObjects;

 protected:
  void OnReset() override;
};

}  // namespace Data::PrivateLand
