#include "features/privateland/data/ReturnPrivateLandInformation.h"

namespace Network::PrivateLand {

bool ReturnPrivateLandInformation::Send(std::int32_t tabType, Callback onReceive) {
  KVNF::cs_housing_info_req req;
  req.set_info_tab_type(tabType);
  return BaseProtocol::Send(&req, std::move(onReceive));
}

}  // namespace Network::PrivateLand
