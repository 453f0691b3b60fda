#pragma once

#include <cstdint>

#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::PrivateLand {

// The land management answers (open state, skin, height): a refusal shows
// its message (results 1 to 5); success and other results show nothing.
class ReturnPrivateLandManagement
    : public BaseProtocol<KVNF::sc_housing_info_change_res, KVNF::cs_housing_info_change_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_housing_info_change_res& packet) override;
};

}  // namespace Network::PrivateLand
