/*
 * Turns the connector double's recorded channel move requests into plain structs.
 */
#include "features/quests/npc/testing/NpcMenuMoveRequests.h"

#include "net/connector/records/channel.pb.h"
#include "services/testing/RecordingConnector.h"

namespace quests_test {

std::vector<NpcMenuMoveRequest> SentMoveRequests(const RecordingConnector& connector) {
  std::vector<NpcMenuMoveRequest> out;
  for (const KVNF::cs_channel_action_move_req* r : connector.SentOf<KVNF::cs_channel_action_move_req>()) {
    // Filled by position, so the order must match the fields of NpcMenuMoveRequest; the two
    // strings and the two integers could be swapped unnoticed.
    out.push_back({r->portalidx(), r->tagid(), r->guid(), r->movetype(), r->partymove()});
  }
  return out;
}

}  // namespace quests_test
