#pragma once

#include "net/connector/records/items.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Field {

// The answer to an inventory management listing: runs the one-shot reply
// registered under its context (the portrait's stats request).
class ReturnManagementItemList
    : public BaseProtocol<KVNF::sc_management_item_list_res, KVNF::cs_management_item_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_management_item_list_res& res) override;
};

}  // namespace Network::Field
