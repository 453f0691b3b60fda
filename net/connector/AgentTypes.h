#pragma once

#include <cstdint>

// The six agents of the connector; the value is also the tunnel's layer byte
// on the gateway link. MAX stands for "the link" in commands that concern no
// tunnel.
enum class AGENTTYPE : int {
  FIELD = 0,
  C_CHANNEL = 1,
  C_PARTY = 2,
  C_GUILD = 3,
  C_DIMENSION = 4,
  C_ALLIANCE = 5,
  MAX = 6,
};

enum class AGENTREDIRECT : int { NOTICE = 0 };

// Status of the link and of each tunnel; every received item carries its
// tunnel's status as it stood when the item was queued.
enum class AGENTSTATUS : int {
  NONE = 0,
  CONNECTING = 1,
  RECONNECTING = 2,
  CONNECTED = 3,
  DISCONNECTED = 4,
  TUNNEL_OPENING = 5,
  TUNNEL_OPENED = 6,
};

// What a received item reports.
enum class AGENTEVENT : int {
  NONE = 0,
  CREATED = 1,
  CREATE_FAILED = 2,
  RECVPACKET = 3,
  // The agent's receive queue overflowed (the reader fell behind); the link
  // is dropped right after this item.
  RECVPACKET_FAILED = 4,
  START_CONNECT = 5,
  CONNECTED = 6,
  CONNECT_FAIL = 7,
  START_RECONNECT_FIRST = 8,
  START_RECONNECT = 9,
  RECONNECTED = 10,
  DISCONNECTED = 11,
  TUNNEL_START_OPEN = 12,
  TUNNEL_OPENED = 13,
  TUNNEL_OPEN_FAILED = 14,
  TUNNEL_CLOSED = 15,
  TUNNEL_CLOSED_SELF = 16,
  FILE_LOADED = 17,
  FILE_LOAD_FAILED = 18,
  FILE_SAVED = 19,
  FILE_SAVE_FAILED = 20,
  FILE_CHECKED = 21,
  FILE_CHECK_FAILED = 22,
  BACKGROUND_DOWNLOADING = 23,
  BACKGROUND_DOWNLOADED = 24,
  BACKGROUND_DOWNLOAD_FAILED = 25,
};

constexpr int kAgentTunnelCount = 6;

inline bool IsTunnelAgent(AGENTTYPE type) {
  const int v = static_cast<int>(type);
  return v >= 0 && v < kAgentTunnelCount;
}

const char* AgentTypeName(AGENTTYPE type);
const char* AgentEventName(AGENTEVENT event);
const char* AgentStatusName(AGENTSTATUS status);
