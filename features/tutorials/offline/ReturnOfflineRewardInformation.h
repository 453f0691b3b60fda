#pragma once

#include <cstdint>
#include <functional>

#include "net/connector/AgentTypes.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"

namespace Network::OfflineReward {

// The level table of the offline rewards: the request (with the busy
// indicator) and its answer, which fills the level records and the servant
// model's owned guardians through the data observer in one pass and then runs the request's one-shot
// callback. The one live object (the progression aids hold it and start it
// on each main scene start) keeps that callback. Main thread only.
class ReturnOfflineRewardInformation : public SessionManager<ReturnOfflineRewardInformation> {
 public:
  // Registers the answer handler anew: the main scene's network may be a new
  // one with an empty registry.
  void Start() { Reassign(); }


  // Asks for the table at `level` (0: the character's own); false, with
  // nothing sent, without the client's network.
  static bool Send(std::int32_t level, std::function<void()> on_receive = {});

  static const MirelNetworkMethodTable<ReturnOfflineRewardInformation>& NetworkMethods();
  // The answer (OnReceive; the handler's name names the record it takes).
  void On_sc_offline_reward_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_offline_reward_list_res& receive_message);

 private:
  ReplySlot<> onReceive_;
  // The answer's guardians, as the owned-servant source reads them.
  google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster> guardians_;
};

}  // namespace Network::OfflineReward
