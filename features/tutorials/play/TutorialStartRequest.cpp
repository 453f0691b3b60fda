#include "features/tutorials/play/TutorialStartRequest.h"

#include "net/session/MirelNetwork.h"
#include "ui/framework/UIThrobber.h"

namespace Network::Tutorial {

void ReturnTutorialStart::Send(int key, int step, const std::string& quest_id) {
  KVNF::cs_tutorial_start_req req;
  req.set_key(key);
  req.set_step(step);
  req.set_quest_id(quest_id);
  UIThrobber::StartIndicator();
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

const MirelNetworkMethodTable<ReturnTutorialStart>& ReturnTutorialStart::NetworkMethods() {
  static const MirelNetworkMethodTable<ReturnTutorialStart> table = {
      MIREL_NETWORK_METHOD(ReturnTutorialStart, On_sc_tutorial_start_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void ReturnTutorialStart::On_sc_tutorial_start_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                   const KVNF::sc_tutorial_start_res& /*res*/) {
  UIThrobber::StopIndicator();
}

}  // namespace Network::Tutorial
