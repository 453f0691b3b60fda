#pragma once

#include "net/connector/AgentTypes.h"

namespace Network {

// The registration option of a protocol module: the agent its message
// travels on. ShouldHibernate is declared by every module and not used.
struct OptionAttribute {
  AGENTTYPE AgentType = AGENTTYPE::FIELD;
  bool ShouldHibernate = false;
};

}  // namespace Network
