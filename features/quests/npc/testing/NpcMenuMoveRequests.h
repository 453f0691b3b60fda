#pragma once

// The channel move requests a test's connector double sent, read into
// plain fields, so that a test checks them without parsing the channel
// records' header (the reading is compiled once, in NpcMenuMoveRequests.cpp).

#include <cstdint>
#include <string>
#include <vector>

class RecordingConnector;

namespace quests_test {

struct NpcMenuMoveRequest {
  std::int32_t portalidx = 0;
  std::string tagid;
  std::string guid;
  std::int32_t movetype = 0;
  bool partymove = false;
};

// The cs_channel_action_move_req records sent to the field, in order.
std::vector<NpcMenuMoveRequest> SentMoveRequests(const RecordingConnector& connector);

}  // namespace quests_test
