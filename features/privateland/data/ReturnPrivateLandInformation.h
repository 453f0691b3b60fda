#pragma once

#include <cstdint>

#include "features/privateland/data/PrivateLandInformation.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::PrivateLand {

// The housing information tabs: the answer goes to the asking view's
// callback alone; the module does nothing of its own with it.
class ReturnPrivateLandInformation : public BaseProtocol<KVNF::sc_housing_info_res, KVNF::cs_housing_info_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
  static bool Send(Data::PrivateLand::PrivateLandInformation tabType, Callback onReceive);
  using BaseProtocol::Send;

 protected:
  void OnReceive(std::int64_t /*context*/, const KVNF::sc_housing_info_res& /*packet*/) override {}
};

}  // namespace Network::PrivateLand
