#pragma once

#include <cstdint>

#include "features/privateland/data/PrivateLandResult.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::PrivateLand {

// The housing action answers: a successful remove-all publishes the
// remove-all source; a refusal shows its message (favourite count over,
// cost over, inventory full, conditions not met; other results show
// nothing); an answer with the dissolve context clears the selection
// whatever its result.
class ReturnPrivateLandAction : public BaseProtocol<KVNF::sc_housing_action_res, KVNF::cs_housing_action_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
  static constexpr std::int32_t kResultSuccess = static_cast<std::int32_t>(PrivateLandResult::PROTO_HOUSING_RESULT_SUCCESS);

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_housing_action_res& packet) override;
};

}  // namespace Network::PrivateLand
