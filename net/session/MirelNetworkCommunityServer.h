#pragma once

#include <array>
#include <cstdint>

#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

namespace KVNC { class sc_community_login_res; }

// The session of the five community tunnels (channel, party, guild,
// dimension and alliance chat): drains their agents each frame after the
// field drain, keeps each agent's client-side status, sends a scope's login
// when its tunnel opens and handles the login answers. Main thread only.
class MirelNetworkCommunityServer : public MirelNetworkLifetime {
 public:

  // Registers the login answer handler and makes the drained-event records.
  void Init();
  // The per-frame drain of C_CHANNEL, C_PARTY, C_GUILD, C_DIMENSION and
  // C_ALLIANCE, in that order, each completely.
  void Disposal();
  void Recv(AGENTTYPE agent, ResultData& event);

  // Route-A handler of the login answer of every community agent.
  void On_sc_community_login_res(AGENTTYPE agent, std::int64_t context, const KVNC::sc_community_login_res& res);
  static const MirelNetworkMethodTable<MirelNetworkCommunityServer>& NetworkMethods();

 private:
  std::array<ResultData, kAgentTunnelCount> resultData_{};
};
