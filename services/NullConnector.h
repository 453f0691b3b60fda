#pragma once

#include "services/AbsentSubsystem.h"
#include "services/ConnectorFace.h"

// A client without the network connector: nothing connects, nothing is
// sent or received, ids stay as given, no language and no region.
class NullConnector final : public ConnectorFace {
 public:
  void Create(int heartbeatTimeout) override;
  void CreateAgent(AGENTTYPE agent, std::uint64_t serverId, const std::string& protobufNamespace) override;
  void CreateAgent(AGENTTYPE agent, const std::string& protobufNamespace) override;
  void Connect(const std::string& address, int port) override;
  void Disconnect() override;
  void OpenTunnel(AGENTTYPE agent, std::uint64_t serverId, bool keepAsDefault) override;
  void CloseTunnel(AGENTTYPE agent, bool forgetDefault) override;
  bool Recv(AGENTTYPE agent, ResultData& result) override;
  bool Send(AGENTTYPE agent, const google::protobuf::Message& record) override;
  std::uint64_t GetLocalSID(std::uint64_t serverId) override;
  void InitRandom(std::uint64_t seed, std::uint64_t seq) override;
  std::string LanguageName() override;
  std::vector<std::string> RegionName() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
