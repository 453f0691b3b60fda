#include "input/testing/SentCommands.h"

#include "net/connector/records/channel.pb.h"
#include "services/testing/RecordingConnector.h"

namespace inputtest {

int SentCommandCount(const RecordingConnector& port, int commandId) {
  int n = 0;
  for (const KVNF::cs_channel_action_req* req : port.SentOf<KVNF::cs_channel_action_req>()) {
    n += req->command().id() == commandId ? 1 : 0;
  }
  return n;
}

}  // namespace inputtest
