#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/quest.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Tutorial {

// The tutorial-start request and its answer. The answer changes nothing on
// the client (tutorials arrive in the channel-update push); it ends the
// busy indicator the request started and reaches the sender's callback,
// when one was given.
class ReturnTutorialStart : public BaseProtocol<KVNF::sc_tutorial_start_res, KVNF::cs_tutorial_start_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  static bool Send(int key, int step, const std::string& quest_id, Callback on_receive = {});

 protected:
  void OnReceive(std::int64_t /*context*/, const KVNF::sc_tutorial_start_res& /*packet*/) override {}
};

}  // namespace Network::Tutorial
