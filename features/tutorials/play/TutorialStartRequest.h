#pragma once

#include <cstdint>
#include <string>

#include "net/connector/AgentTypes.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

namespace Network::Tutorial {

// The tutorial-start request and its answer. The answer changes nothing on
// the client (tutorials arrive in the channel-update push); it ends the
// busy indicator the request started. Nothing in the client waits for it.
class ReturnTutorialStart : public MirelNetworkLifetime {
 public:
  static void Send(int key, int step, const std::string& quest_id);

  static const MirelNetworkMethodTable<ReturnTutorialStart>& NetworkMethods();
  void On_sc_tutorial_start_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_tutorial_start_res& res);
};

}  // namespace Network::Tutorial
