#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The nickname reply: a success pushes the new name, a refusal shows why.
class ReturnNicknameChange : public BaseProtocol<KVNF::sc_summoned_monster_set_nickname_res, KVNF::cs_summoned_monster_set_nickname_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  // The top message of a refused result; "" for one that shows nothing.
  static std::string FailureText(std::int32_t result);

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_summoned_monster_set_nickname_res& packet) override;
};

}  // namespace Network::Servant
