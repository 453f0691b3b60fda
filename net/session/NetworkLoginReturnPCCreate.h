#pragma once

#include "net/connector/records/login.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Login {

// The answer `sc_login_create_pc_res`: on success, the operator's rolling and popup
// notices of the login result go to their sources in one update.
class ReturnPCCreate : public BaseProtocol<KVNF::sc_login_create_pc_res, KVNF::cs_login_create_pc_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_login_create_pc_res& packet) override;
};

}  // namespace Network::Login
