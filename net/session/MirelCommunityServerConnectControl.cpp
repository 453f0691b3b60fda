/*
 * Takes each community agent from a closed tunnel to a sent login request. Connect asks for the
 * tunnel, and when the agent's status has become OpenTunnel, OnOpenTunnel picks the login that
 * belongs to it. Each login builds on BaseLogin, adds the server key of its scope and leaves
 * through SendScopeLogin. The agent status held by MirelNetwork keeps these steps in order, and
 * Clear puts it back to the start.
 */
#include "net/session/MirelCommunityServerConnectControl.h"

#include "net/connector/SERVERID.h"
#include "net/connector/records/community.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetwork.h"
#include "services/GuildsPartiesFace.h"

namespace {

// Fills only what the logins share: player id, country and type. Each caller must still set the
// server key.
KVNC::cs_community_login_req BaseLogin(int type) {
  ClientCoreFace& core = ClientCoreFace::Get();
  KVNC::cs_community_login_req req;
  KVNC::LoginInfo& info = *req.mutable_info();
  info.set_id(core.PlayerInstanceId());
  info.set_countrycode(core.PlayerCountry());
  info.set_type(type);
  return req;
}

void SendScopeLogin(AGENTTYPE agent, const KVNC::cs_community_login_req& req) {
  ConnectorFace::Get().Send(agent, req);
  // Once the status is Logging, a repeated OnOpenTunnel returns early and does not send the login
  // again.
  MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::Logging);
}

}  // namespace

void MirelCommunityServerConnectControl::Connect(AGENTTYPE agent) {
  // An agent already in OpenTunnel or Logging stops here, so no further tunnel is requested for
  // it.
  if (MirelNetwork::IsAgentStatus(agent) != NetworkAgentStatus::Disconnect) return;
  // The named copy keeps the text alive while SERVERID is built from a view of it.
  const std::string community = ClientCoreFace::Get().NetworkSetting().CommunityServerIP;
  const SERVERID sid{std::string_view(community)};
  ConnectorFace::Get().OpenTunnel(agent, sid.Value(), true);
}

// Passes false where Clear passes true, and leaves the agent status untouched itself.
void MirelCommunityServerConnectControl::DisConnect(AGENTTYPE agent) { ConnectorFace::Get().CloseTunnel(agent, false); }

void MirelCommunityServerConnectControl::OnOpenTunnel(AGENTTYPE agent) {
  if (MirelNetwork::IsAgentStatus(agent) != NetworkAgentStatus::OpenTunnel) return;
  switch (agent) {
    case AGENTTYPE::C_CHANNEL: SendWorldChatLogin(""); break;
    case AGENTTYPE::C_PARTY: SendPartyChatLogin(); break;
    case AGENTTYPE::C_GUILD: SendGuildChatLogin(); break;
    case AGENTTYPE::C_DIMENSION: SendDimensionChatLogin(); break;
    case AGENTTYPE::C_ALLIANCE: SendAllianceChatLogin(); break;
    default: break;
  }
}

void MirelCommunityServerConnectControl::SendWorldChatLogin(const std::string& subType) {
  KVNC::cs_community_login_req req = BaseLogin(kTypeWorld);
  req.mutable_info()->set_serverkey(ClientCoreFace::Get().WorldChatServerKey());
  req.mutable_info()->set_sub_type(subType);
  SendScopeLogin(AGENTTYPE::C_CHANNEL, req);
}

void MirelCommunityServerConnectControl::SendPartyChatLogin() {
  KVNC::cs_community_login_req req = BaseLogin(kTypeParty);
  req.mutable_info()->set_serverkey(GuildsPartiesFace::Get().PartyInstanceID());
  SendScopeLogin(AGENTTYPE::C_PARTY, req);
}

void MirelCommunityServerConnectControl::SendGuildChatLogin() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::int64_t guild = actors.GuildID();
  // Id 0 counts as having no guild: nothing is sent and this method leaves the status as it was.
  if (guild == 0) return;
  KVNC::cs_community_login_req req = BaseLogin(kTypeGuild);
  req.mutable_info()->set_serverkey(guild);
  // Reports the last guild sequence number known to the chat side; the world and party logins set
  // no such value.
  req.mutable_info()->set_last_seq(ChatFace::Get().LastChatSeq(ChatFace::kCategoryGuild));
  SendScopeLogin(AGENTTYPE::C_GUILD, req);
}

void MirelCommunityServerConnectControl::SendDimensionChatLogin() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const int dimension = actors.Dimension();
  // Dimension 0 is handled like guild 0, so no login goes out.
  if (dimension == 0) return;
  KVNC::cs_community_login_req req = BaseLogin(kTypeDimension);
  req.mutable_info()->set_serverkey(dimension);
  req.mutable_info()->set_last_seq(ChatFace::Get().LastChatSeq(ChatFace::kCategoryDimension));
  SendScopeLogin(AGENTTYPE::C_DIMENSION, req);
}

void MirelCommunityServerConnectControl::SendAllianceChatLogin() {
  if (!ActorsFace::Get().HasControlActor()) return;
  ChatFace& chat = ChatFace::Get();
  KVNC::cs_community_login_req req = BaseLogin(kTypeAlliance);
  // Server key and subtype come from the chat state rather than the control actor, which only has
  // to exist.
  req.mutable_info()->set_serverkey(chat.AllianceServerKey());
  req.mutable_info()->set_sub_type(chat.AllianceSubType());
  req.mutable_info()->set_last_seq(chat.LastChatSeq(ChatFace::kCategoryAlliance));
  SendScopeLogin(AGENTTYPE::C_ALLIANCE, req);
}

void MirelCommunityServerConnectControl::Clear() {
  ConnectorFace& port = ConnectorFace::Get();
  for (AGENTTYPE agent : MirelNetwork::kCommunityAgents) port.CloseTunnel(agent, true);
  // Runs after all the close calls, so every community agent ends as Disconnect, the one status
  // from which Connect opens a tunnel.
  for (AGENTTYPE agent : MirelNetwork::kCommunityAgents) MirelNetwork::SetAgentStatus(agent, NetworkAgentStatus::Disconnect);
}
