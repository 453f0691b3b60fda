#pragma once

// The client-side status of one agent.
enum class NetworkAgentStatus : int {
  Disconnect = 0,
  OpenTunnel = 1,
  Logging = 2,
  Logined = 3,
};
