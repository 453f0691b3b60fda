#pragma once

#include <string>

#include "net/connector/records/movement.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Common {

// The move-to-actor answer: a failure shows its text as a top message.
class ReturnMoveToActor : public BaseProtocol<KVNF::sc_move_to_targetactor_res, KVNF::cs_move_to_targetactor_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  // The string key of a result; empty for results that show nothing.
  static std::string ResultKey(int result);

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_move_to_targetactor_res& packet) override;
};

}  // namespace Network::Common
