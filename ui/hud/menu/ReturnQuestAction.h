#pragma once

#include "net/connector/records/quest.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Field {

// A quest action sent with a callback for its answer (the alert tutorial
// list's completions).
class ReturnQuestAction : public BaseProtocol<KVNF::sc_quest_action_res, KVNF::cs_quest_action_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_quest_action_res&) override {}
};

}  // namespace Network::Field
