#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/connector/CreateOption.h"
#include "net/connector/DEZSocket.h"
#include "net/connector/Flag.h"
#include "net/connector/IKVNSocketInterface.h"
#include "net/connector/TunnelSet.h"

class DEZWorker;

// The gateway link: connect attempts, the plain handshake, the heartbeat,
// loss and reconnect. It runs on the worker thread only; the socket's
// reports and the agent's own timers come back to it as posted items, and a
// connection id on each makes reports and timers of a superseded connection
// harmless.
class DEZAgent : public IKVNSocketInterface {
 public:
  using Clock = std::chrono::steady_clock;

  DEZAgent(CreateOption option, DEZWorker& worker);
  ~DEZAgent() override;

  // A posted command (connect, disconnect, heartbeat, options).
  void Command(Flag::SENDTYPE sendType, const CreateOption* option);

  void Connect(const CreateOption* option);
  void Disconnect(bool disconnectevent);
  void SetLinkStatus(Flag::LINKSTATES linkStatus);
  void SetStatus(AGENTSTATUS agentStatus);
  bool CheckConnector(int connection_id, Flag::SOCKETEVENT socketevent);
  bool CheckTryReconnect() const;
  void SendPing();
  void Intervalreset() { _timestamp = Clock::now(); }
  void SetOption(const CreateOption* option);
  // Closes the link without events and drops the timers.
  void Destory();

  // A socket event or an agent timer, with its connection id.
  void HandleEvent(Flag::SOCKETEVENT event, int connection_id, std::vector<std::uint8_t> frame = {});

  // Timers: due agent timers run in due order; gives the time until the next
  // one (agent or tunnel), at most `cap`.
  void RunDueTimers(Clock::time_point now);
  Clock::duration TimeUntilNextTimer(Clock::time_point now, Clock::duration cap) const;

  // Sends one frame on the link: a handshake answer while handshaking,
  // anything else only on a ready link; false when dropped.
  bool SendFrame(std::vector<std::uint8_t> frame, bool handshake = false);

  // The link is dropped after the event at hand (receive queue overflow).
  void RequestDrop() { dropRequested_ = true; }
  void ServiceDropRequest();
  // The receive stream of the connection held a frame whose header is not
  // acceptable: the link is dropped as by the user.
  void HandleMalformedFrame(int connection_id);

  AGENTSTATUS Status() const { return _status; }
  Flag::LINKSTATES LinkStatus() const { return _linkstatus; }
  const CreateOption& Options() const { return _createOption; }
  std::int64_t LastPingDelay() const { return _lastpingdelay; }
  // Milliseconds since the current connect attempt began, as the 32-bit
  // stamp the gateway echoes.
  std::uint32_t StampNow() const;
  std::int64_t ElapsedMs(Clock::time_point since) const;
  DEZSocket& Socket() { return _link; }
  TunnelSet& Tunnels() { return tunnels_; }
  DEZWorker& Worker() { return worker_; }

  // Region data carried in trace reports.
  void SetRegion(std::string region, std::string postal) {
    _last_region_name = std::move(region);
    _last_postal_code = std::move(postal);
  }
  const std::string& RegionName() const { return _last_region_name; }
  const std::string& PostalCode() const { return _last_postal_code; }

  // Trace figures: what the last answer measured, carried by the next report.
  std::int64_t _last_delay_total = 0;
  std::int64_t _last_delay_tunnel = 0;
  std::uint64_t _last_sid_tunnel = 0;
  std::uint64_t _last_sid_gateway = 0;

  // IKVNSocketInterface: reports only post items.
  void OnConnected(int connection_id, const std::string& address) override;
  void OnConnectFailed(int connection_id) override;
  void OnDisconnected(int connection_id) override;
  void OnReceived(int connection_id, PipeStream& stream) override;
  void OnSent(int connection_id, int count) override;

 private:
  struct Timer {
    Flag::SOCKETEVENT event;
    int connector;
  };

  void AddTimer(Flag::SOCKETEVENT event, std::int64_t timeoutMs);
  void QueueLinkEvent(AGENTEVENT event);
  void OnConnectFail(int connection_id);
  void OnLoss(int connection_id);
  void ScheduleReconnect(int connection_id);
  void OnFrame(int connection_id, const std::vector<std::uint8_t>& frame);
  void OnReadyFrame(int connection_id, const std::vector<std::uint8_t>& frame);
  void OnPingCheck(int connection_id);
  void UserDisconnect();
  void PostEvent(Flag::SOCKETEVENT event, int connection_id, std::vector<std::uint8_t> frame = {});

  DEZWorker& worker_;
  CreateOption _createOption;
  AGENTSTATUS _status = AGENTSTATUS::NONE;
  Flag::LINKSTATES _linkstatus = Flag::LINKSTATES::NONE;
  int _retryCnt = 0;
  Clock::time_point _timestamp;
  Clock::time_point _lastrecvtime;
  std::int64_t _lastpingdelay = 0;
  int _reconnect_check = 0;
  std::multimap<Clock::time_point, Timer> _timerQ;
  DEZSocket _link;
  int _connector = 0;
  bool _userrequestConnect = false;
  bool dropRequested_ = false;
  std::string _last_region_name;
  std::string _last_postal_code;
  TunnelSet tunnels_;
};
