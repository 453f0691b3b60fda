/*
 * Compares the room key of each alliance record it is given with the one before, and so decides
 * between a fresh login, a new connection and the tab event alone.
 */
#include "features/chat/core/MirelChattingAlliance.h"

#include "net/connector/records/control.pb.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelNetwork.h"

void MirelChattingAlliance::Set(const KVNF::PCControlChatAlliance* record) {
  if (!record) return;
  // Saved before the overwrite; at the first Set it is still -1, which forces a login or
  // connection.
  prevServerKey = serverKey;
  status = record->status();
  serverKey = record->server_key();
  sub_type = record->sub_type();
  const bool loggedIn = MirelNetwork::IsAgentStatus(AGENTTYPE::C_ALLIANCE) == NetworkAgentStatus::Logined;
  if (prevServerKey == -1 || prevServerKey != serverKey || !loggedIn) {
    MirelCommunityServerConnectControl& control = *MirelCommunityServerConnectControl::getDefault();
    if (loggedIn) {
      control.SendAllianceChatLogin();
    } else {
      control.Connect(AGENTTYPE::C_ALLIANCE);
    }
  }
  OnDeActiveAllianceChatEvent.Invoke(ChatHUDTabType::ALLIANCE, status == 1);
}

void MirelChattingAlliance::Clear() { MirelCommunityServerConnectControl::getDefault()->DisConnect(AGENTTYPE::C_ALLIANCE); }
