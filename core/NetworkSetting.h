#pragma once

#include <string>

// Where and how the client connects. A plain value copied whole, never
// shared: the root scene copies its own configured value into MirelHelper
// when the client was not started through the launcher; the launcher copies
// the one it filled from the versions record.
struct NetworkSetting {
  // Development: the field server id is made local.
  bool IsLocalServer = false;
  // Development: the gateway is 127.0.0.1 with a local server id.
  bool IsLocalGateway = false;
  std::string SID;
  std::string GatewayServerIP;
  std::string MovieServerAddr;
  std::string EventServerAddr;
  std::string AuthServerAddr;
  std::string GuideServerAddr;
  int GatewayServerPort = 0;
  std::string CommunityServerIP;

  bool operator==(const NetworkSetting&) const = default;
};
