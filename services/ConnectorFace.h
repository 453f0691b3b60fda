#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/FaceSlot.h"

enum class AGENTTYPE : int;
class ResultData;

namespace google::protobuf {
class Message;
}

// The network connector (the middleware facade DEZConnector) for the
// session and the screens: the agents' tunnels through the gateway, the
// drained events, the sent records, the shared random stream and the
// device's language and regions. Server ids are passed as their 64-bit
// value (SERVERID::Value). Main thread only.
class ConnectorFace {
 public:
  static constexpr std::string_view kFaceName = "network connector";

  virtual ~ConnectorFace() = default;

  static ConnectorFace& Get() { return FaceSlot<ConnectorFace>::Get(); }

  // DEZConnector.Create(heartbeat time-out): starts the middleware.
  virtual void Create(int heartbeatTimeout) = 0;
  // DEZConnector.CreateAgent with a default server id, and without one;
  // the namespace ("KVNF" or "KVNC") picks the received records' types.
  virtual void CreateAgent(AGENTTYPE agent, std::uint64_t serverId, const std::string& protobufNamespace) = 0;
  virtual void CreateAgent(AGENTTYPE agent, const std::string& protobufNamespace) = 0;
  virtual void Connect(const std::string& address, int port) = 0;
  virtual void Disconnect() = 0;
  virtual void OpenTunnel(AGENTTYPE agent, std::uint64_t serverId, bool keepAsDefault) = 0;
  virtual void CloseTunnel(AGENTTYPE agent, bool forgetDefault) = 0;
  // The agent's next event; false when none is left.
  virtual bool Recv(AGENTTYPE agent, ResultData& result) = 0;
  // Queues the record for the worker; false when it could not be queued.
  virtual bool Send(AGENTTYPE agent, const google::protobuf::Message& record) = 0;
  // The id with its ID part taken from the host's local address when 0.
  virtual std::uint64_t GetLocalSID(std::uint64_t serverId) = 0;
  virtual void InitRandom(std::uint64_t seed, std::uint64_t seq) = 0;
  virtual std::string LanguageName() = 0;
  virtual std::vector<std::string> RegionName() = 0;
};
