#pragma once

#include <string>

// Connection options of the gateway link. Times are in milliseconds.
class CreateOption {
 public:
  CreateOption() = default;
  // The defaults, with the heartbeat time-out replaced when above 0.
  explicit CreateOption(int _heartbeatTimeout);

  int autoReconnectCnt = -1;     // retries after a failure or loss; -1 unlimited, 0 none
  int heartbeat = 3000;          // between pings; 0 or less: no ping
  int heartbeatTimeout = 5000;   // silence after which the link counts as lost; 0: never
  int connectTimeout = 2000;     // for connecting plus handshake, and for a tunnel open
  int trace = 30000;             // between trace reports on the field tunnel; 0 or less: none
  bool useDefaultServer = false; // a server address is known
  std::string defaultServerAddress;
  int defaultServerPort = 0;
};
