/*
 * Clears a result for reuse; data keeps its capacity, and msg gives up only its own share.
 */
#include "net/connector/ResultData.h"

void ResultData::Reset() {
  agentStatus = AGENTSTATUS::NONE;
  agentEvent = AGENTEVENT::NONE;
  pingDelay = 0;
  recvQSize = 0;
  recvDelay = 0;
  resultCode = 0;
  context = 0;
  data.clear();
  msg.reset();
  msgid = 0;
}
