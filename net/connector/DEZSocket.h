#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/connector/PipeStream.h"

class IKVNSocketInterface;
struct gaicb;

// One non-blocking TCP socket for the agent, driven from the connector's
// worker thread: the worker polls PollFd() for PollEvents() and hands the
// result to OnPoll; Service() delivers what completed without the socket
// (name resolution, a connect that failed to start). Every report goes to
// the callback with the id of its connection. Ids grow by one with every
// connect and every close, so nothing of a superseded connection is ever
// reported.
class DEZSocket {
 public:
  explicit DEZSocket(IKVNSocketInterface& callback);
  ~DEZSocket();
  DEZSocket(const DEZSocket&) = delete;
  DEZSocket& operator=(const DEZSocket&) = delete;

  // Starts a connection (an IP literal directly, a host name through
  // asynchronous resolution); gives its connection id.
  int Connect(const std::string& address, int port);
  // Closes the current socket at once (no lingering) and gives the id of the
  // connection just closed. The close is not reported: that id is stale.
  int Disconnect();
  // Queues the bytes for sending in order; false when no connection is up.
  bool Send(std::vector<std::uint8_t> data);
  int NextConnectSeq();
  int CurrentSeq() const { return _connect_seq; }

  // Poll integration. PollFd is -1 while there is nothing to wait for.
  int PollFd() const;
  short PollEvents() const;
  void OnPoll(short revents);
  // Reports pending completions; true while a name resolution still runs
  // (the worker then polls again soon).
  bool Service();

  // Stops reading from the current connection (after a malformed frame the
  // rest of the stream is never looked at).
  void SuspendReceive() { receiveSuspended_ = true; }

  // Bytes allowed to wait for the peer; beyond it the connection counts as
  // broken.
  void SetSendLimit(std::size_t bytes) { sendLimit_ = bytes; }
  std::size_t PendingSendBytes() const { return sendQueuedBytes_; }
  bool IsConnected() const { return connected_; }

 private:
  struct Resolution;

  void ClearSocket();
  void StartConnect(const std::string& address, int port, int id);
  bool OpenSocket(int family);
  void FinishConnect();
  void HandleReadable();
  void FlushSend();
  void EndConnection(int id);
  void ReapResolutions(bool wait);

  IKVNSocketInterface& _callback;
  int _connect_seq = 0;
  int fd_ = -1;
  int fdSeq_ = 0;           // connection id the socket belongs to
  int _addrFamily;          // remembered family of the last socket
  bool connecting_ = false;
  bool connected_ = false;
  bool receiveSuspended_ = false;
  int failedToStart_ = 0;   // id whose connect could not start; reported by Service
  PipeStream _stream;
  std::vector<std::uint8_t> _buffer;
  std::deque<std::vector<std::uint8_t>> sendQueue_;
  std::size_t sendOffset_ = 0;
  std::size_t sendQueuedBytes_ = 0;
  std::size_t sendLimit_ = 16u << 20;
  std::unique_ptr<Resolution> resolving_;
  std::vector<std::unique_ptr<Resolution>> abandoned_;
};
