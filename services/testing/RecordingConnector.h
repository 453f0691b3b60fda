#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/connector/SERVERID.h"

namespace KVNF {
class Command;
}  // namespace KVNF

// A scripted connector for unit tests: records every call and every sent
// record (a copy), and hands out the events a test queued per agent.
class RecordingConnector : public ConnectorFace {
 public:
  struct Sent {
    AGENTTYPE agent;
    std::shared_ptr<google::protobuf::Message> record;
  };

  void Create(int heartbeatTimeout) override;
  void Connect(const std::string& address, int port) override;
  void Disconnect() override;
  void CreateAgent(AGENTTYPE agentType, std::uint64_t sid, const std::string& ns) override;
  void CreateAgent(AGENTTYPE agentType, const std::string& ns) override;
  void OpenTunnel(AGENTTYPE agentType, std::uint64_t sid, bool bDefault) override;
  void CloseTunnel(AGENTTYPE agentType, bool bDefault) override;
  bool Send(AGENTTYPE agentType, const google::protobuf::Message& msg) override;
  bool Recv(AGENTTYPE agentType, ResultData& resultData) override;
  std::uint64_t GetLocalSID(std::uint64_t sid) override;
  void InitRandom(std::uint64_t seed, std::uint64_t seq) override;
  std::string LanguageName() override;
  std::vector<std::string> RegionName() override;

  // Queues an event for the agent.
  void Push(AGENTTYPE agent, AGENTEVENT event, AGENTSTATUS status = AGENTSTATUS::TUNNEL_OPENED);
  // Queues a received record (a copy) as RECVPACKET with its message id.
  void PushRecord(AGENTTYPE agent, const google::protobuf::Message& record,
                  AGENTSTATUS status = AGENTSTATUS::TUNNEL_OPENED);

  // The sent records of type T, in sending order.
  template <class T>
  std::vector<const T*> SentOf(AGENTTYPE agent = AGENTTYPE::FIELD) const {
    std::vector<const T*> out;
    for (const Sent& s : sent) {
      if (s.agent == agent && s.record->GetDescriptor() == T::descriptor()) {
        out.push_back(static_cast<const T*>(s.record.get()));
      }
    }
    return out;
  }
  // Names of the sent record types, in order.
  std::vector<std::string> SentNames(AGENTTYPE agent = AGENTTYPE::FIELD) const;
  // The command of every channel action sent to the field, oldest first
  // (read without the channel records' header).
  std::vector<const KVNF::Command*> SentCommands() const;

  std::vector<std::string> calls;
  std::vector<Sent> sent;
  // The device's language and the region names the queries answer.
  std::string languageName = "English";
  std::vector<std::string> regionNames = {"GB", "EU"};
  std::uint64_t localSidValue = 0x0001000100010099ULL;

 private:
  std::deque<ResultData> queues_[kAgentTunnelCount];
};
