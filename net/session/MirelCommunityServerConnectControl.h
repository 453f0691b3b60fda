#pragma once

#include <string>

#include "net/connector/AgentTypes.h"
#include "util/Default.h"

// Opens and closes the chat scopes' community tunnels on request of the
// chat features and sends each scope's login. Main thread only.
class MirelCommunityServerConnectControl : public Default<MirelCommunityServerConnectControl> {
 public:
  // Chat scopes of the login record's `type`.
  static constexpr int kTypeWorld = 1, kTypeParty = 2, kTypeGuild = 3, kTypeDimension = 5, kTypeAlliance = 7;

  // Opens the scope's tunnel when its status is Disconnect.
  void Connect(AGENTTYPE agent);
  // Closes the tunnel, keeping its default server id.
  void DisConnect(AGENTTYPE agent);
  // Sends the scope's login when its status is OpenTunnel.
  void OnOpenTunnel(AGENTTYPE agent);

  void SendWorldChatLogin(const std::string& subType);
  void SendPartyChatLogin();
  void SendGuildChatLogin();
  void SendDimensionChatLogin();
  void SendAllianceChatLogin();

  // Closes all five tunnels, forgetting their default server ids, and sets
  // their statuses to Disconnect (the play scene's teardown).
  void Clear();
};
