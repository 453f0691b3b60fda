#pragma once

#include "net/connector/records/skill.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::NPCInteraction {

// The death-penalty query and cure at an NPC: the request opens the busy
// indicator and its answer closes it; the NPC menu's own handler reads the
// answer, so the module adds nothing.
class ReturnDeleteDebuff : public BaseProtocol<KVNF::sc_delete_debuff_passiveskill_by_npc_res,
                                               KVNF::cs_delete_debuff_passiveskill_by_npc_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_delete_debuff_passiveskill_by_npc_res&) override {}
};

}  // namespace Network::NPCInteraction
