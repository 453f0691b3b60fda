/*
 * Packs key, step and quest id into a start request and returns what the base protocol's send
 * answers.
 */
#include "features/tutorials/play/TutorialStartRequest.h"

#include <utility>

namespace Network::Tutorial {

bool ReturnTutorialStart::Send(int key, int step, const std::string& quest_id, Callback on_receive) {
  KVNF::cs_tutorial_start_req req;
  req.set_key(key);
  req.set_step(step);
  req.set_quest_id(quest_id);
  return BaseProtocol::Send(&req, std::move(on_receive));
}

}  // namespace Network::Tutorial
