#include "features/tutorials/play/TutorialStartRequest.h"

#include "net/session/MirelNetwork.h"
#include "net/session/NetworkBaseProtocol.h"

namespace Network::Tutorial {

void ReturnTutorialStart::Send(int key, int step, const std::string& quest_id) {
  KVNF::cs_tutorial_start_req req;
  req.set_key(key);
  req.set_step(step);
  req.set_quest_id(quest_id);
  Network::detail::SendRequest(AGENTTYPE::FIELD, req);
}

const MirelNetworkMethodTable<ReturnTutorialStart>& ReturnTutorialStart::NetworkMethods() {
  static const MirelNetworkMethodTable<ReturnTutorialStart> table = {
      MIREL_NETWORK_METHOD(ReturnTutorialStart, On_sc_tutorial_start_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void ReturnTutorialStart::On_sc_tutorial_start_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                   const KVNF::sc_tutorial_start_res& /*res*/) {
  Network::detail::CloseProgressOnAnswer();
}

}  // namespace Network::Tutorial
