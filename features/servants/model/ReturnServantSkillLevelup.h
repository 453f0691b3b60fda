/*
 * Ties the skill level-up request and its reply into one module type: the request goes out through
 * this type's Send, and the matching reply comes back to its OnReceive.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/skill.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The servant skill level-up reply: pushes the skill afterwards.
class ReturnServantSkillLevelup : public BaseProtocol<KVNF::sc_skill_lvup_summoned_monster_res, KVNF::cs_skill_lvup_summoned_monster_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_skill_lvup_summoned_monster_res& packet) override;
};

}  // namespace Network::Servant
