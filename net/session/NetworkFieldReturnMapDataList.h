#pragma once

#include "net/connector/records/movement.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Field {

// The map data answer: the capsule manager's own handler uses it; the
// module adds nothing beyond the request and its callback.
class ReturnMapDataList : public BaseProtocol<KVNF::sc_mapdata_list_res, KVNF::cs_mapdata_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_mapdata_list_res&) override {}
};

}  // namespace Network::Field
