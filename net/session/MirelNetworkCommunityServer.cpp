/*
 * Drains the events of the community agents and turns them into client-side statuses, logins and
 * chat updates. Tunnel events set an agent's status directly or go to the connect control, which
 * sends the login; records pass through MirelNetwork::RecvPacket and come back to the login answer
 * handler registered by Init. A successful login thus takes an agent from Disconnect through
 * OpenTunnel and Logging to Logined.
 */
#include "net/session/MirelNetworkCommunityServer.h"

#include <string>

#include "net/connector/records/community.pb.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelNetwork.h"
#include "net/session/SessionTextFormat.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"

namespace {

// A localised format with one number filled into its "{0}".
std::string FormatKey(const std::string& key, std::int64_t value) {
  return SessionTextFormat::Substitute(StringsFace::Text(key), {std::to_string(value)});
}

}  // namespace

// One entry under C_CHANNEL serves all five agents, because they share the community registry; the
// handler tells them apart by its agent argument.
const MirelNetworkMethodTable<MirelNetworkCommunityServer>& MirelNetworkCommunityServer::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelNetworkCommunityServer> table = {
      MIREL_NETWORK_METHOD(MirelNetworkCommunityServer, On_sc_community_login_res, AGENTTYPE::C_CHANNEL, false),
  };
  return table;
}

void MirelNetworkCommunityServer::Init() {
  MirelNetwork::AssignMethod(this);
  for (ResultData& r : resultData_) r = ResultData();
}

void MirelNetworkCommunityServer::Disposal() {
  ConnectorFace& port = ConnectorFace::Get();
  for (AGENTTYPE agent : MirelNetwork::kCommunityAgents) {
    // The agent's value is the index, so each agent reuses its own slot.
    ResultData& event = resultData_[static_cast<std::size_t>(agent)];
    while (port.Recv(agent, event)) {
      Recv(agent, event);
      event.msg.reset();
    }
  }
}

void MirelNetworkCommunityServer::Recv(AGENTTYPE agent, ResultData& event) {
  switch (event.agentEvent) {
    case AGENTEVENT::RECVPACKET:
      MirelNetwork::RecvPacket(agent, event);
      break;
    case AGENTEVENT::TUNNEL_START_OPEN:
      MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::OpenTunnel);
      break;
    case AGENTEVENT::TUNNEL_OPENED:
      MirelCommunityServerConnectControl::getDefault()->OnOpenTunnel(agent);
      break;
    case AGENTEVENT::START_CONNECT:
    case AGENTEVENT::CONNECT_FAIL:
    case AGENTEVENT::START_RECONNECT_FIRST:
    case AGENTEVENT::START_RECONNECT:
    case AGENTEVENT::DISCONNECTED:
    case AGENTEVENT::TUNNEL_OPEN_FAILED:
    case AGENTEVENT::TUNNEL_CLOSED:
    case AGENTEVENT::TUNNEL_CLOSED_SELF:
      // Connection trouble and a new connection attempt alike end in Disconnect, the status from
      // which the connect control will open the tunnel again.
      MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::Disconnect);
      break;
    default:
      break;
  }
}

void MirelNetworkCommunityServer::On_sc_community_login_res(AGENTTYPE agent, std::int64_t context,
                                                            const KVNC::sc_community_login_res& res) {
  (void)context;
  // A refused login leaves the status as it was; a later tunnel or connection event moves it on.
  if (res.result() != 0) return;
  ChatFace& chat = ChatFace::Get();
  switch (agent) {
    case AGENTTYPE::C_CHANNEL: {
      ClientCoreFace& core = ClientCoreFace::Get();
      const std::int64_t key = res.info().serverkey();
      // The comparison needs the old key, so it comes before the store below. With a change
      // requested, 1 stored and 7 answered, the notice appears and the request is cleared; a
      // second answer with 7 only repeats the chat line. If the key is unchanged, the request
      // stays set.
      if (core.TryChangeWorldChatServerKey() && key != core.WorldChatServerKey()) {
        core.SetWorldChatServerKey(key);
        core.ClearTryChangeWorldChatServerKey();
        chat.ShowChattingChannelBoxAndSpeakList();
        UIFrameworkFace::Get().ShowNoticePopup(FormatKey("systemMsg_change_channel", key));
      }
      core.SetWorldChatServerKey(key);
      if (chat.CheckInstantiation()) {
        chat.PushLocalSystemMessage(ChatFace::kCategoryChannel, FormatKey("chatUI_worldstance", key));
      }
      MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::Logined);
      break;
    }
    case AGENTTYPE::C_PARTY:
    case AGENTTYPE::C_ALLIANCE:
      MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::Logined);
      break;
    case AGENTTYPE::C_GUILD:
    case AGENTTYPE::C_DIMENSION:
      MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::Logined);
      // Guild and dimension answers carry chat messages, pushed in the order received; the party
      // and alliance cases above do not read them.
      for (const KVNC::ChattingMessage& message : res.messages()) chat.PushCommunityMessage(message);
      break;
    default:
      break;
  }
}
