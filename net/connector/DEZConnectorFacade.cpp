/*
 * Passes each call on to the static DEZConnector functions and keeps no state here, so the
 * connector's rules on threads and call order hold for callers of this class too. Server ids
 * travel as plain 64-bit numbers on this side and are wrapped in SERVERID before the call;
 * GetLocalSID unwraps its answer again.
 */
#include "net/connector/DEZConnectorFacade.h"

#include "net/connector/DEZConnector.h"

void DEZConnectorFacade::Create(int heartbeatTimeout) { DEZConnector::Create(heartbeatTimeout); }

// The plain string becomes a filled optional, so an agent created here has a namespace set. The
// connector's raw payload mode, chosen by an absent namespace, cannot be selected this way.
void DEZConnectorFacade::CreateAgent(AGENTTYPE agent, std::uint64_t serverId, const std::string& protobufNamespace) {
  DEZConnector::CreateAgent(agent, SERVERID(serverId), protobufNamespace);
}

void DEZConnectorFacade::CreateAgent(AGENTTYPE agent, const std::string& protobufNamespace) {
  DEZConnector::CreateAgent(agent, protobufNamespace);
}

void DEZConnectorFacade::Connect(const std::string& address, int port) { DEZConnector::Connect(address, port); }
void DEZConnectorFacade::Disconnect() { DEZConnector::Disconnect(); }

void DEZConnectorFacade::OpenTunnel(AGENTTYPE agent, std::uint64_t serverId, bool keepAsDefault) {
  DEZConnector::OpenTunnel(agent, SERVERID(serverId), keepAsDefault);
}

void DEZConnectorFacade::CloseTunnel(AGENTTYPE agent, bool forgetDefault) {
  DEZConnector::CloseTunnel(agent, forgetDefault);
}

bool DEZConnectorFacade::Recv(AGENTTYPE agent, ResultData& result) { return DEZConnector::Recv(agent, result); }

bool DEZConnectorFacade::Send(AGENTTYPE agent, const google::protobuf::Message& record) {
  return DEZConnector::Send(agent, record);
}

std::uint64_t DEZConnectorFacade::GetLocalSID(std::uint64_t serverId) {
  return DEZConnector::GetLocalSID(SERVERID(serverId)).Value();
}

void DEZConnectorFacade::InitRandom(std::uint64_t seed, std::uint64_t seq) { DEZConnector::InitRandom(seed, seq); }
std::string DEZConnectorFacade::LanguageName() { return DEZConnector::LanguageName(); }
std::vector<std::string> DEZConnectorFacade::RegionName() { return DEZConnector::RegionName(); }
