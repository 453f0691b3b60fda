/*
 * Turns connector calls into text lines in `calls` and outgoing records into copies in `sent`, so
 * that a test can compare both afterwards. Incoming traffic runs the other way: a test queues
 * events per agent with Push or PushRecord, and Recv hands them out first in, first out. Send and
 * Recv add no line to `calls`, so that log doesn't show when they ran among the other calls.
 */
#include "services/testing/RecordingConnector.h"

#include <fmt/format.h>

#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"

void RecordingConnector::Create(int heartbeatTimeout) { calls.push_back(fmt::format("Create({})", heartbeatTimeout)); }

void RecordingConnector::Connect(const std::string& address, int port) {
  calls.push_back(fmt::format("Connect({},{})", address, port));
}

void RecordingConnector::Disconnect() { calls.push_back("Disconnect"); }

void RecordingConnector::CreateAgent(AGENTTYPE agentType, std::uint64_t sid, const std::string& ns) {
  calls.push_back(fmt::format("CreateAgent({},{},{})", AgentTypeName(agentType), SERVERID(sid).strValue(), ns));
}

void RecordingConnector::CreateAgent(AGENTTYPE agentType, const std::string& ns) {
  // The dash fills the place where the other overload writes the server id, so both lines keep
  // three fields and can still be told apart.
  calls.push_back(fmt::format("CreateAgent({},-,{})", AgentTypeName(agentType), ns));
}

void RecordingConnector::OpenTunnel(AGENTTYPE agentType, std::uint64_t sid, bool bDefault) {
  calls.push_back(fmt::format("OpenTunnel({},{},{})", AgentTypeName(agentType), SERVERID(sid).strValue(), bDefault));
}

void RecordingConnector::CloseTunnel(AGENTTYPE agentType, bool bDefault) {
  calls.push_back(fmt::format("CloseTunnel({},{})", AgentTypeName(agentType), bDefault));
}

bool RecordingConnector::Send(AGENTTYPE agentType, const google::protobuf::Message& msg) {
  // New() gives an empty message of the same concrete type, which CopyFrom needs, as only the base
  // class is known here. The copy keeps later changes to the caller's message out of `sent`.
  std::shared_ptr<google::protobuf::Message> copy(msg.New());
  copy->CopyFrom(msg);
  sent.push_back(Sent{agentType, std::move(copy)});
  return true;
}

bool RecordingConnector::Recv(AGENTTYPE agentType, ResultData& resultData) {
  const int i = static_cast<int>(agentType);
  // An agent outside the queue array and an empty queue both answer false and leave `resultData`
  // as it was.
  if (i < 0 || i >= kAgentTunnelCount || queues_[i].empty()) return false;
  resultData = std::move(queues_[i].front());
  queues_[i].pop_front();
  return true;
}

std::uint64_t RecordingConnector::GetLocalSID(std::uint64_t sid) {
  calls.push_back(fmt::format("GetLocalSID({})", SERVERID(sid).strValue()));
  return localSidValue;
}

void RecordingConnector::InitRandom(std::uint64_t seed, std::uint64_t seq) {
  calls.push_back(fmt::format("InitRandom({},{})", seed, seq));
}

void RecordingConnector::Push(AGENTTYPE agent, AGENTEVENT event, AGENTSTATUS status) {
  ResultData r;
  r.agentEvent = event;
  r.agentStatus = status;
  // Precondition: `agent` must index one of the kAgentTunnelCount queues, since the value is used
  // directly.
  queues_[static_cast<int>(agent)].push_back(std::move(r));
}

void RecordingConnector::PushRecord(AGENTTYPE agent, const google::protobuf::Message& record, AGENTSTATUS status) {
  ResultData r;
  r.agentEvent = AGENTEVENT::RECVPACKET;
  r.agentStatus = status;
  std::shared_ptr<google::protobuf::Message> copy(record.New());
  copy->CopyFrom(record);
  // A record for which the registry gives no id is queued with message id 0.
  r.msgid = RecordRegistry::MessageIdOf(record).value_or(0);
  r.msg = std::move(copy);
  queues_[static_cast<int>(agent)].push_back(std::move(r));
}

std::vector<std::string> RecordingConnector::SentNames(AGENTTYPE agent) const {
  std::vector<std::string> out;
  for (const Sent& s : sent) {
    // The descriptor's name() has no package prefix, so a test compares with
    // "cs_channel_action_req", not "KVNF.cs_channel_action_req".
    if (s.agent == agent) out.push_back(s.record->GetDescriptor()->name());
  }
  return out;
}

std::string RecordingConnector::LanguageName() { return languageName; }

std::vector<std::string> RecordingConnector::RegionName() { return regionNames; }

std::vector<const KVNF::Command*> RecordingConnector::SentCommands() const {
  std::vector<const KVNF::Command*> out;
  for (const KVNF::cs_channel_action_req* req : SentOf<KVNF::cs_channel_action_req>()) {
    // The pointer leads into a record owned by `sent`, so it must not be used after that entry is
    // removed.
    out.push_back(&req->command());
  }
  return out;
}
