/*
 * Asks the server for one housing information tab by its number and passes the caller's callback
 * on to the base protocol.
 */
#include "features/privateland/data/ReturnPrivateLandInformation.h"

namespace Network::PrivateLand {

bool ReturnPrivateLandInformation::Send(Data::PrivateLand::PrivateLandInformation tabType, Callback onReceive) {
  KVNF::cs_housing_info_req req;
  req.set_info_tab_type(static_cast<std::int32_t>(tabType));
  return BaseProtocol::Send(&req, std::move(onReceive));
}

}  // namespace Network::PrivateLand
