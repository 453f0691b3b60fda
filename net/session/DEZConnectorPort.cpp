/*
 * Routes the session's connector calls to DEZConnector unless another port is installed. Get
 * chooses the target each time it is called, so a new port takes effect at the next Get, while a
 * reference taken earlier still points to the previous one.
 */
#include "net/session/DEZConnectorPort.h"

#include "net/connector/DEZConnector.h"

namespace {

// Every call straight to the connector facade.
class DirectConnectorPort final : public DEZConnectorPort {
 public:
  void Create(int heartbeatTimeout) override { DEZConnector::Create(heartbeatTimeout); }
  void Connect(const std::string& address, int port) override { DEZConnector::Connect(address, port); }
  void Disconnect() override { DEZConnector::Disconnect(); }
  void CreateAgent(AGENTTYPE agentType, std::optional<SERVERID> sid, const std::string& ns) override {
    // With a server id the three-argument overload is called; an empty optional must not be
    // dereferenced, so it takes the overload without one.
    if (sid) {
      DEZConnector::CreateAgent(agentType, *sid, ns);
    } else {
      DEZConnector::CreateAgent(agentType, ns);
    }
  }
  void OpenTunnel(AGENTTYPE agentType, SERVERID sid, bool bDefault) override {
    DEZConnector::OpenTunnel(agentType, sid, bDefault);
  }
  void CloseTunnel(AGENTTYPE agentType, bool bDefault) override { DEZConnector::CloseTunnel(agentType, bDefault); }
  bool Send(AGENTTYPE agentType, const google::protobuf::Message& msg) override {
    return DEZConnector::Send(agentType, msg);
  }
  bool Recv(AGENTTYPE agentType, ResultData& resultData) override { return DEZConnector::Recv(agentType, resultData); }
  SERVERID GetLocalSID(SERVERID sid) override { return DEZConnector::GetLocalSID(sid); }
  void InitRandom(std::uint64_t seed, std::uint64_t seq) override { DEZConnector::InitRandom(seed, seq); }
  std::string LanguageName() override { return DEZConnector::LanguageName(); }
  std::vector<std::string> RegionName() override { return DEZConnector::RegionName(); }
};

// Static lifetime keeps the reference from Get valid when no port is installed.
DirectConnectorPort g_direct;
DEZConnectorPort* g_installed = nullptr;

}  // namespace

DEZConnectorPort& DEZConnectorPort::Get() { return g_installed ? *g_installed : g_direct; }

// Stores the bare pointer without taking ownership, so the port must outlive its installation.
void DEZConnectorPort::Install(DEZConnectorPort* port) { g_installed = port; }
