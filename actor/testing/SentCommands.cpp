/*
 * Collects pointers into the requests returned by the connector double, so they are good only
 * while those requests stay alive.
 */
#include "actor/testing/SentCommands.h"

#include "net/connector/records/channel.pb.h"
#include "services/testing/RecordingConnector.h"

namespace actortest {

std::vector<const KVNF::Command*> SentCommands(const RecordingConnector& port) {
  std::vector<const KVNF::Command*> out;
  for (const KVNF::cs_channel_action_req* req : port.SentOf<KVNF::cs_channel_action_req>()) {
    out.push_back(&req->command());
  }
  return out;
}

}  // namespace actortest
