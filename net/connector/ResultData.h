#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/connector/AgentTypes.h"

namespace google::protobuf { class Message; }

// One item drained from an agent's receive queue by DEZConnector::Recv.
// Every field that the drained item does not carry is cleared, so nothing of
// an earlier item shows through.
class ResultData {
 public:
  ResultData() = default;
  explicit ResultData(std::int64_t context) : client_context(context) {}

  AGENTSTATUS agentStatus = AGENTSTATUS::NONE;
  AGENTEVENT agentEvent = AGENTEVENT::NONE;
  std::int64_t pingDelay = 0;      // the link's last ping delay (ms), on data items
  std::uint32_t recvQSize = 0;     // items left in this queue after this one
  std::uint32_t recvDelay = 0;     // always 0
  std::uint32_t resultCode = 0;    // reason code of tunnel events
  std::int64_t context = 0;        // always 0
  std::int64_t client_context = 0; // the caller's own value; never touched by the connector
  std::vector<std::uint8_t> data;  // raw payload (message id first) on a tunnel without records
  std::shared_ptr<google::protobuf::Message> msg;  // the decoded record of a data packet
  std::uint16_t msgid = 0;

  // Everything but client_context back to zero.
  void Reset();
};
