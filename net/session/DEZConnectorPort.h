#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/connector/SERVERID.h"

namespace google::protobuf { class Message; }

// The part of the connector facade (DEZConnector) that the session layer
// uses. The session talks to the connector only through this port so that
// tests can put a scripted connector in its place; by default every call
// goes straight to DEZConnector. Main thread only.
class DEZConnectorPort {
 public:
  virtual ~DEZConnectorPort() = default;

  virtual void Create(int heartbeatTimeout) = 0;
  virtual void Connect(const std::string& address, int port) = 0;
  virtual void Disconnect() = 0;
  // A field agent is created with its default server; the community agents
  // without one. `protobufNamespace` is "KVNF" or "KVNC".
  virtual void CreateAgent(AGENTTYPE agentType, std::optional<SERVERID> sid, const std::string& protobufNamespace) = 0;
  virtual void OpenTunnel(AGENTTYPE agentType, SERVERID sid, bool bDefault) = 0;
  virtual void CloseTunnel(AGENTTYPE agentType, bool bDefault) = 0;
  virtual bool Send(AGENTTYPE agentType, const google::protobuf::Message& msg) = 0;
  virtual bool Recv(AGENTTYPE agentType, ResultData& resultData) = 0;
  virtual SERVERID GetLocalSID(SERVERID sid) = 0;
  virtual void InitRandom(std::uint64_t seed, std::uint64_t seq) = 0;
  virtual std::string LanguageName() = 0;
  virtual std::vector<std::string> RegionName() = 0;

  // The installed port, or the one over DEZConnector.
  static DEZConnectorPort& Get();
  // Null puts the real connector back.
  static void Install(DEZConnectorPort* port);
};
