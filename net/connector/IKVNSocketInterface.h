#pragma once

#include <string>

class PipeStream;

// What the socket wrapper reports, each report tagged with the connection id
// it belongs to. Implementations only post work; they never change the
// socket from inside a report except to suspend receiving.
class IKVNSocketInterface {
 public:
  virtual ~IKVNSocketInterface() = default;
  virtual void OnConnected(int connection_id, const std::string& address) = 0;
  virtual void OnConnectFailed(int connection_id) = 0;
  virtual void OnDisconnected(int connection_id) = 0;
  virtual void OnReceived(int connection_id, PipeStream& stream) = 0;
  virtual void OnSent(int connection_id, int count) = 0;
};
