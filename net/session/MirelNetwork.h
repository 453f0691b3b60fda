#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkReceiver.h"
#include "net/session/MirelNetworkTarget.h"
#include "net/session/NetworkAgentStatus.h"

class MirelNetworkCommunityServer;
class MirelNetworkFieldServer;
class ResultData;

namespace google::protobuf { class Message; }

// The client's network hub, a component of the persistent main scene.
// Almost all of its state is static, so that every feature reaches it
// without a reference. It creates the connector, its six agents and the
// field and community sessions, ticks both sessions once per frame, and
// owns route A: handlers registered by message id, called for every
// received record before the protocol modules of route B (Network::Main).
//
// Registration replaces reflection: a class lists its handler methods in a
// table (MirelNetworkMethod.h) and registers an object with AssignMethod.
// Each message id keeps its receivers in registration order (objects in the
// order they registered, methods in table order); an object registers at
// most one receiver per id and registry; owners are checked alive and the
// record's type is checked before each call. Main thread only.
class MirelNetwork : public engine::Behaviour {
 public:
  using ReceiverList = std::vector<std::shared_ptr<MirelNetworkReceiver>>;
  using Registry = std::map<int, ReceiverList>;

  // One message held back during hibernation.
  struct QueuedMessage {
    std::shared_ptr<MirelNetworkReceiver> networkReceiver;
    std::int64_t context = 0;
    std::shared_ptr<const google::protobuf::Message> msg;
  };

  static constexpr int kLocalGatewayHeartbeatTimeout = 3600000;
  // The community server's agents, in the order they are opened and closed.
  static constexpr AGENTTYPE kCommunityAgents[] = {AGENTTYPE::C_CHANNEL, AGENTTYPE::C_PARTY, AGENTTYPE::C_GUILD,
                                                   AGENTTYPE::C_DIMENSION, AGENTTYPE::C_ALLIANCE};

  MirelNetwork();
  ~MirelNetwork() override;

  // Creates the sessions, the connector and its six agents, once.
  void CreateServer();
  MirelNetworkFieldServer* fieldServer() const { return fieldServer_.get(); }
  MirelNetworkCommunityServer* communityServer() const { return communityServer_.get(); }
  // The hub whose CreateServer ran, while it lives.
  static MirelNetwork* Current();

  static void Connect();
  static void Disconnect();
  static void Send(AGENTTYPE agent, const google::protobuf::Message& record);

  static NetworkAgentStatus IsAgentStatus(AGENTTYPE agent);
  static void SetAgentStatus(AGENTTYPE agent, NetworkAgentStatus status);

  // ---- route A ----
  template <class T>
  static void AssignMethod(T* target) {
    for (std::shared_ptr<MirelNetworkReceiver>& r : GetNetworkReceivers(target)) {
      const AGENTTYPE agent = r->agentType;
      AddNetworkMethod(std::move(r), agent);
    }
  }
  template <class T>
  static void RemoveMethod(T* target) {
    if (target) RemoveMethodOf(MirelNetworkTarget::Identity(target));
  }
  static void RemoveMethodOf(const void* identity);
  static void ClearMethod();
  static void ClearEmptyReceiver();

  // The registration scan: one receiver per marked method whose record
  // name and message id resolve, skipping ids this target already has.
  template <class T>
  static std::vector<std::shared_ptr<MirelNetworkReceiver>> GetNetworkReceivers(T* target) {
    std::vector<std::shared_ptr<MirelNetworkReceiver>> out;
    if (!target) return out;
    const MirelNetworkTarget owner = MirelNetworkTarget::Of(target);
    for (const MirelNetworkMethodEntry<T>& e : T::NetworkMethods()) {
      auto invoke = e.invoke;
      On_Recv_Packet bound = [target, invoke](AGENTTYPE a, std::int64_t c, const google::protobuf::Message& m) {
        invoke(*target, a, c, m);
      };
      auto r = MakeReceiver(owner, e.name, e.attribute, e.recordType ? e.recordType() : nullptr, std::move(bound), out);
      if (r) out.push_back(std::move(r));
    }
    return out;
  }

  static bool IsContain(const void* identity, std::uint16_t id, AGENTTYPE agent, std::string_view methodName);
  static void AddNetworkMethod(std::shared_ptr<MirelNetworkReceiver> receiver, AGENTTYPE agent);
  static const ReceiverList* GetNetworkReceiver(std::uint16_t id, AGENTTYPE agent);

  // Dispatches one received record: route A, then route B. Always true.
  static bool RecvPacket(AGENTTYPE agent, const ResultData& event);

  static bool IsHibernating() { return isHibernating_; }
  // Setting false replays and clears the held-back messages.
  static void SetIsHibernating(bool value);

  // The record type a handler method's name stands for ("On_sc_login_res"
  // with a field agent is KVNF.sc_login_res), with its message id.
  static const google::protobuf::Descriptor* ResolveRecordType(std::string_view methodName, AGENTTYPE agent,
                                                               std::uint16_t& id);

  // The per-frame tick of both sessions.
  static void UpdateNetwork();

  static inline bool IsConnect = false;
  static inline bool bUpdateNetwork = true;

  // Back to the start of a run: registries, queue, statuses, flags (tests).
  static void ClearVariables();

  static Registry& dicFieldServerNetworkReceiver();
  static Registry& dicCommunityServerNetworkMReceiver();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static std::shared_ptr<MirelNetworkReceiver> MakeReceiver(
      const MirelNetworkTarget& owner, const std::string& name, MirelNetworkMethod attribute,
      const google::protobuf::Descriptor* paramType, On_Recv_Packet bound,
      const std::vector<std::shared_ptr<MirelNetworkReceiver>>& pending);
  static Registry& RegistryOf(AGENTTYPE agent);
  static void Call(const MirelNetworkReceiver& receiver, AGENTTYPE agent, std::int64_t context,
                   const google::protobuf::Message& msg);

  std::unique_ptr<MirelNetworkFieldServer> fieldServer_;
  std::unique_ptr<MirelNetworkCommunityServer> communityServer_;

  static inline bool isHibernating_ = false;
  static inline std::vector<QueuedMessage> queuedMessage_;
  static inline std::optional<std::array<NetworkAgentStatus, kAgentTunnelCount>> arrayAgentStatus_;
  static inline std::uint64_t nextOrder_ = 0;
};
