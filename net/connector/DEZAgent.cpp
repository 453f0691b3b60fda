/*
 * Drives one connection to the gateway as a state machine on the worker thread. An attempt moves
 * from CONNECTING through HANDSHAKING to PLAIN, and a failure or loss either schedules a retry or
 * ends the link with a closing event. Socket callbacks post items that come back through
 * HandleEvent, and agent timers reach it from RunDueTimers, so both pass the same connection id
 * check. _linkstatus decides which frames are accepted or sent, while the status shown to users
 * goes to the tunnels. Disconnect zeroes the ids and so must run before ScheduleReconnect, which
 * sets the token the retry needs.
 */
#include "net/connector/DEZAgent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "net/connector/DEZWorker.h"
#include "net/connector/FrameCutter.h"
#include "net/connector/GatewayBodies.h"
#include "net/connector/Protocol.h"

namespace {

using LS = Flag::LINKSTATES;
using SE = Flag::SOCKETEVENT;

AGENTSTATUS StatusOfLinkEvent(AGENTEVENT event, AGENTSTATUS current) {
  switch (event) {
    case AGENTEVENT::START_CONNECT: return AGENTSTATUS::CONNECTING;
    case AGENTEVENT::START_RECONNECT_FIRST:
    case AGENTEVENT::START_RECONNECT: return AGENTSTATUS::RECONNECTING;
    case AGENTEVENT::CONNECTED:
    case AGENTEVENT::RECONNECTED: return AGENTSTATUS::CONNECTED;
    case AGENTEVENT::CONNECT_FAIL:
    case AGENTEVENT::DISCONNECTED: return AGENTSTATUS::DISCONNECTED;
    // Events that say nothing about the link, such as CREATED, leave the status as it is.
    default: return current;
  }
}

}  // namespace

DEZAgent::DEZAgent(CreateOption option, DEZWorker& worker)
    : worker_(worker),
      _createOption(std::move(option)),
      _timestamp(Clock::now()),
      _lastrecvtime(Clock::now()),
      _link(*this),
      tunnels_(*this, worker.Tunnels(), worker.Counters()) {}

DEZAgent::~DEZAgent() { Destory(); }

// Can run twice without harm: the facade calls it on teardown and the destructor calls it again.
void DEZAgent::Destory() {
  Disconnect(false);
  _timerQ.clear();
}

// ------------------------------------------------------------- time helpers

std::int64_t DEZAgent::ElapsedMs(Clock::time_point since) const {
  // The cast drops fractions, so 1.9 ms counts as 1.
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

// Wraps after 2^32 ms, about 49.7 days into one connection; users of the stamp must subtract in 32
// bits.
std::uint32_t DEZAgent::StampNow() const { return static_cast<std::uint32_t>(ElapsedMs(_timestamp)); }

void DEZAgent::AddTimer(SE event, std::int64_t timeoutMs) {
  // The handshake check can pass a negative remainder when the connect used up its time; it then
  // falls due at once.
  const Clock::time_point due = Clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(0, timeoutMs));
  // Placed ahead of the timers already listed for the same moment.
  _timerQ.emplace_hint(_timerQ.lower_bound(due), due, Timer{event, _connector});
}

void DEZAgent::RunDueTimers(Clock::time_point now) {
  // A timer due less than 1 ms from now runs in this pass instead of causing another very short
  // wait.
  const Clock::time_point limit = now + std::chrono::milliseconds(1);
  // Timers armed while these run wait for the next pass, so a zero time-out
  // can never spin inside one pass.
  std::vector<Timer> due;
  while (!_timerQ.empty() && _timerQ.begin()->first < limit) {
    due.push_back(_timerQ.begin()->second);
    _timerQ.erase(_timerQ.begin());
  }
  // An earlier timer may close or replace the connection; later ones in the list then carry an old
  // id and HandleEvent drops them.
  for (const Timer& t : due) HandleEvent(t.event, t.connector);
  tunnels_.RunDueTimers(now);
}

// The latest possible time point stands for no timer at all and must be caught before the
// subtraction. With a timer due in 40 ms and a cap of 100 ms the result is 40 ms; an overdue timer
// gives zero.
DEZAgent::Clock::duration DEZAgent::TimeUntilNextTimer(Clock::time_point now, Clock::duration cap) const {
  Clock::time_point next = tunnels_.NextDue();
  if (!_timerQ.empty()) next = std::min(next, _timerQ.begin()->first);
  if (next == Clock::time_point::max()) return cap;
  if (next <= now) return Clock::duration::zero();
  return std::min<Clock::duration>(next - now, cap);
}

// ------------------------------------------------------------------ status

void DEZAgent::SetStatus(AGENTSTATUS agentStatus) {
  _status = agentStatus;
  tunnels_.TakeLinkStatus(agentStatus);
}

void DEZAgent::QueueLinkEvent(AGENTEVENT event) {
  // The tunnels get the new status before the event is queued on them.
  SetStatus(StatusOfLinkEvent(event, _status));
  tunnels_.QueueOnAll(event);
}

void DEZAgent::SetLinkStatus(LS linkStatus) {
  _linkstatus = linkStatus;
  if (!Flag::IsReady(linkStatus)) return;
  // Must be chosen before the two resets below. If a user's connect fails once and its first retry
  // succeeds, _retryCnt is 1 but the user flag is still set, so CONNECTED is reported; after a
  // later loss the flag is clear and the same count gives RECONNECTED.
  QueueLinkEvent(_retryCnt > 0 && !_userrequestConnect ? AGENTEVENT::RECONNECTED : AGENTEVENT::CONNECTED);
  _retryCnt = 0;
  _userrequestConnect = false;
  if (_createOption.heartbeat > 0) AddTimer(SE::PINGCHECK_REQ, _createOption.heartbeat);
  tunnels_.OpenDefaults();
}

void DEZAgent::SetOption(const CreateOption* option) {
  if (option != nullptr) _createOption = *option;
}

bool DEZAgent::CheckTryReconnect() const {
  // _retryCnt counts retries already started, so a limit of 3 passes at 0, 1 and 2 and stops at 3.
  return _createOption.autoReconnectCnt == -1 || _retryCnt < _createOption.autoReconnectCnt;
}

bool DEZAgent::CheckConnector(int connection_id, SE socketevent) {
  // Both id fields hold 0 when idle, so an item with id 0 must not match them.
  if (connection_id == 0) return false;
  if (connection_id == _connector) return true;
  // After a failure _connector is already 0, so the pending retry is recognised by its own token;
  // no other event may use it.
  return socketevent == SE::RECONNECT_REQ && connection_id == _reconnect_check;
}

// ---------------------------------------------------------------- commands

void DEZAgent::Command(Flag::SENDTYPE sendType, const CreateOption* option) {
  switch (sendType) {
    case Flag::SENDTYPE::CONNECT:
      _retryCnt = 0;
      _userrequestConnect = true;
      // Removes a waiting retry and old checks, so that they cannot cut into the attempt the user
      // asked for.
      _timerQ.clear();
      Connect(option);
      break;
    case Flag::SENDTYPE::DISCONNECT:
      UserDisconnect();
      break;
    case Flag::SENDTYPE::HEARTBEAT:
      // Goes through the timer queue so that the ping check carries the current connection id and
      // is ignored when there is no connection.
      if (_createOption.heartbeat >= 1) AddTimer(SE::PINGCHECK_REQ, 0);
      break;
    case Flag::SENDTYPE::AGENTOPTION:
      SetOption(option);
      break;
    default:
      break;
  }
}

// Starts an attempt for the user or for a retry. An option supplies only address and port, the
// other settings staying as they are; null reuses the address already known.
void DEZAgent::Connect(const CreateOption* option) {
  _reconnect_check = 0;
  // A link still up, or a connect under way, is replaced without events of
  // its own; its tunnels are told they closed before the attempt starts.
  if (_connector != 0 || _linkstatus != LS::NONE) {
    // Clearing the id first makes reports still queued from the old connection fail
    // CheckConnector.
    _connector = 0;
    _link.Disconnect();
  }
  // Restarts the clock behind the handshake deadline, the spacing of retries and the ping stamps.
  _timestamp = Clock::now();
  tunnels_.CloseAllForLoss();
  QueueLinkEvent(_retryCnt == 0   ? AGENTEVENT::START_CONNECT
                 : _retryCnt == 1 ? AGENTEVENT::START_RECONNECT_FIRST
                                  : AGENTEVENT::START_RECONNECT);
  _linkstatus = LS::CONNECTING;
  if (option != nullptr) {
    _createOption.defaultServerAddress = option->defaultServerAddress;
    _createOption.defaultServerPort = option->defaultServerPort;
    _createOption.useDefaultServer = true;
  } else if (!_createOption.useDefaultServer) {
    engine::Log::Warning("DEZ", "connect asked with no gateway address known");
    // Ends here without a retry, since another attempt would lack an address too.
    QueueLinkEvent(AGENTEVENT::CONNECT_FAIL);
    _linkstatus = LS::NONE;
    return;
  }
  engine::Log::Info("DEZ", "connecting to {}:{} (retry {})", _createOption.defaultServerAddress,
                    _createOption.defaultServerPort, _retryCnt);
  _connector = _link.Connect(_createOption.defaultServerAddress, _createOption.defaultServerPort);
  // Armed after _connector is set, because AddTimer stamps the timer with that id.
  AddTimer(SE::CONNECTCHECK_REQ, _createOption.connectTimeout);
}

// Without events the call keeps _retryCnt and the reported status, which a retry relies on. With
// events, the link state picks the report: CONNECT_FAIL during an attempt, DISCONNECTED on a ready
// link, and a change of status alone while waiting for a retry.
void DEZAgent::Disconnect(bool disconnectevent) {
  _reconnect_check = 0;
  // Whatever the socket is doing, connecting included, it stops here.
  _connector = 0;
  _link.Disconnect();
  if (disconnectevent) {
    if (_linkstatus == LS::CONNECTING || _linkstatus == LS::HANDSHAKING) {
      QueueLinkEvent(AGENTEVENT::CONNECT_FAIL);
    } else if (Flag::IsReady(_linkstatus)) {
      // The tunnels close first, so their users see the tunnel go before the link.
      tunnels_.CloseAllForLoss();
      QueueLinkEvent(AGENTEVENT::DISCONNECTED);
    }
    _retryCnt = 0;
    SetStatus(AGENTSTATUS::DISCONNECTED);
  }
  // Cleared last, as the branches above still read the old state.
  _linkstatus = LS::NONE;
}

void DEZAgent::UserDisconnect() {
  Disconnect(true);
  // Ends at NONE instead of DISCONNECTED, which sets a deliberate end apart from a link that was
  // lost.
  SetStatus(AGENTSTATUS::NONE);
}

void DEZAgent::ServiceDropRequest() {
  if (!dropRequested_) return;
  dropRequested_ = false;
  // Forced mode covers just the items this disconnect queues and is switched off before the
  // overflow is ended.
  tunnels_.SetForced(true);
  UserDisconnect();
  tunnels_.SetForced(false);
  tunnels_.EndOverflow();
}

void DEZAgent::HandleMalformedFrame(int connection_id) {
  // The drop was posted earlier; if another connection has taken over since, it must not suffer
  // for the old one.
  if (connection_id == 0 || connection_id != _connector) return;
  UserDisconnect();
}

// ---------------------------------------------------------- failure, retry

void DEZAgent::ScheduleReconnect(int connection_id) {
  _reconnect_check = connection_id;
  const std::int64_t wait = std::max<std::int64_t>(0, _createOption.connectTimeout - ElapsedMs(_timestamp));
  const Clock::time_point due = Clock::now() + std::chrono::milliseconds(wait);
  // AddTimer would stamp _connector, which Disconnect has just zeroed, so the timer is built here
  // with the old id.
  _timerQ.emplace_hint(_timerQ.lower_bound(due), due, Timer{SE::RECONNECT_REQ, connection_id});
}

// A failed attempt (or a broken handshake) is closed at once, so that
// nothing of it, its timers included, outlives it; the retry carries its
// own token.
void DEZAgent::OnConnectFail(int connection_id) {
  if (CheckTryReconnect()) {
    Disconnect(false);
    ScheduleReconnect(connection_id);
  } else {
    Disconnect(true);
  }
}

// While retries remain, the tunnels hear nothing yet; Connect tells them they closed when the
// retry starts.
void DEZAgent::OnLoss(int connection_id) {
  if (CheckTryReconnect()) {
    Disconnect(false);
    ScheduleReconnect(connection_id);
  } else {
    Disconnect(true);
  }
}

// ------------------------------------------------------------------ events

void DEZAgent::HandleEvent(SE event, int connection_id, std::vector<std::uint8_t> frame) {
  // Relies on the enum order: values after PINGCHECK_REQ are not agent events.
  if (static_cast<int>(event) > static_cast<int>(SE::PINGCHECK_REQ)) return;
  if (!CheckConnector(connection_id, event)) return;
  switch (event) {
    case SE::CONNECTED:
      if (_linkstatus != LS::CONNECTING) return;
      _linkstatus = LS::HANDSHAKING;
      // Connecting and handshake share one budget: a connect that took 300 of 2000 ms leaves 1700
      // ms for the handshake.
      AddTimer(SE::HANDSHAKECHECK_REQ, _createOption.connectTimeout - ElapsedMs(_timestamp));
      break;
    case SE::CONNECT_FAIL:
      OnConnectFail(connection_id);
      break;
    case SE::DISCONNECTED:
      OnLoss(connection_id);
      break;
    case SE::RECVPACKET:
      OnFrame(connection_id, frame);
      break;
    case SE::RECONNECT_REQ:
      // Raised before Connect, which picks the first or a later reconnect event by this count.
      ++_retryCnt;
      Connect(nullptr);
      break;
    case SE::CONNECTCHECK_REQ:
      // The check is not cancelled when the connect succeeds, so it has to look at the state
      // before failing anything.
      if (_linkstatus == LS::CONNECTING) {
        engine::Log::Info("DEZ", "connect timed out");
        OnConnectFail(connection_id);
      }
      break;
    case SE::HANDSHAKECHECK_REQ:
      if (_linkstatus == LS::HANDSHAKING) {
        engine::Log::Info("DEZ", "handshake timed out");
        OnConnectFail(connection_id);
      }
      break;
    case SE::PINGCHECK_REQ:
      OnPingCheck(connection_id);
      break;
    default:
      break;
  }
}

void DEZAgent::OnFrame(int connection_id, const std::vector<std::uint8_t>& frame) {
  // Frames of whatever kind count as a sign of life, not just ping answers.
  _lastrecvtime = Clock::now();
  switch (_linkstatus) {
    case LS::HANDSHAKING: {
      Protocol::DEZHeader h;
      if (Protocol::ReadHeader(frame, h) && h.command == Protocol::KVNP_HANDSHAKE &&
          h.param == Protocol::KVNP_HANDSHAKE_START) {
        // Must go out before SetLinkStatus: SendFrame lets a handshake answer through only while
        // the state is HANDSHAKING.
        SendFrame(Protocol::BuildFrame(Protocol::KVNP_HANDSHAKE, Protocol::KVNP_HANDSHAKE_PLAIN, 0, 0), true);
        SetLinkStatus(LS::PLAIN);
      } else {
        engine::Log::Warning("DEZ", "bad handshake from the gateway");
        OnConnectFail(connection_id);
      }
      break;
    }
    case LS::AES:
    case LS::PLAIN:
      OnReadyFrame(connection_id, frame);
      break;
    default:
      // Reached when a frame comes before the link has entered the handshake; the attempt is given
      // up.
      OnConnectFail(connection_id);
      break;
  }
}

void DEZAgent::OnReadyFrame(int connection_id, const std::vector<std::uint8_t>& frame) {
  Protocol::DEZHeader h;
  if (!Protocol::ReadHeader(frame, h)) {
    OnLoss(connection_id);
    return;
  }
  switch (h.command) {
    case Protocol::KVNP_HEARTBEAT:
      if (h.param == Protocol::KVNP_HEARTBEAT_PING) {
        KVND_HEARTBEAT_PING ping;
        if (h.type == KVND_HEARTBEAT_PING::ID && ping.fromBytes(frame, Protocol::DEZHeader::HeaderSize()) != 0) {
          // The gateway echoes the stamp of the ping; 32-bit arithmetic keeps
          // the delay right across a wrap of the stamp.
          _lastpingdelay = static_cast<std::uint32_t>(StampNow() - ping.timestamp);
        }
      } else if (h.param == Protocol::KVNP_HEARTBEAT_KILL) {
        engine::Log::Info("DEZ", "the gateway ordered the client off the link");
        // Unlike a loss, this schedules no retry; the link stays down until a new connect command.
        Disconnect(true);
      }
      break;
    case Protocol::KVNP_GWSPACKET:
      tunnels_.ProcessPacket(frame);
      break;
    default:
      engine::Log::Warning("DEZ", "unexpected command {} on the link", h.command);
      OnConnectFail(connection_id);
      break;
  }
}

void DEZAgent::OnPingCheck(int connection_id) {
  const int timeout = _createOption.heartbeatTimeout;
  // Tested only once per heartbeat, so detection can lag. With 3000 and 5000 ms and nothing
  // received from time 0, the check at 3000 passes and the one at 6000 reports the loss.
  if (timeout != 0 && ElapsedMs(_lastrecvtime) > timeout) {
    engine::Log::Info("DEZ", "link silent for more than {} ms: lost", timeout);
    OnLoss(connection_id);
    return;
  }
  SendPing();
  // Each check arms the next one; the return above ends the chain when the link is lost.
  if (_createOption.heartbeat > 0) AddTimer(SE::PINGCHECK_REQ, _createOption.heartbeat);
}

void DEZAgent::SendPing() {
  KVND_HEARTBEAT_PING ping;
  ping.timestamp = StampNow();
  SendFrame(Protocol::BuildFrame(Protocol::KVNP_HEARTBEAT, Protocol::KVNP_HEARTBEAT_PING, 0, KVND_HEARTBEAT_PING::ID,
                                 ping.toBytes()));
}

bool DEZAgent::SendFrame(std::vector<std::uint8_t> frame, bool handshake) {
  const bool allowed = handshake ? _linkstatus == LS::HANDSHAKING : _linkstatus == LS::PLAIN;
  if (!allowed || !_link.Send(std::move(frame))) {
    // A frame refused by state and one refused by the socket count alike; nothing is kept for a
    // later try.
    DEZCounters::Add(worker_.Counters().sendsDropped);
    return false;
  }
  DEZCounters::Add(worker_.Counters().framesSent);
  return true;
}

// ------------------------------------------------------- socket callbacks

void DEZAgent::PostEvent(SE event, int connection_id, std::vector<std::uint8_t> frame) {
  // The item looks the agent up when it runs instead of capturing this, so an agent removed in the
  // meantime is simply skipped.
  worker_.PushEventQ([event, connection_id, frame = std::move(frame)](DEZWorker& w) mutable {
    if (DEZAgent* agent = w.Agent()) agent->HandleEvent(event, connection_id, std::move(frame));
  });
}

void DEZAgent::OnConnected(int connection_id, const std::string& address) {
  engine::Log::Debug("DEZ", "TCP connected to {}", address);
  PostEvent(SE::CONNECTED, connection_id);
}

void DEZAgent::OnConnectFailed(int connection_id) { PostEvent(SE::CONNECT_FAIL, connection_id); }

void DEZAgent::OnDisconnected(int connection_id) { PostEvent(SE::DISCONNECTED, connection_id); }

void DEZAgent::OnReceived(int connection_id, PipeStream& stream) {
  const Flag::HEADERSTATUS s = FrameCutter::CutAll(stream, [&](std::vector<std::uint8_t>&& frame) {
    DEZCounters::Add(worker_.Counters().framesReceived);
    PostEvent(SE::RECVPACKET, connection_id, std::move(frame));
  });
  if (s != Flag::HEADERSTATUS::ERROR) return;
  DEZCounters::Add(worker_.Counters().malformedFrames);
  // Zeroed first, so that a missing byte shows as 0. The length is read high byte first: 0, 0, 1,
  // 44 is logged as 300.
  std::uint8_t raw[4] = {};
  stream.Peek(raw, 0, sizeof raw);
  engine::Log::Warning("DEZ", "malformed frame header (length {}); dropping the link",
                       (std::uint32_t{raw[0]} << 24) | (raw[1] << 16) | (raw[2] << 8) | raw[3]);
  _link.SuspendReceive();
  // Posted like the other reports, since link state may change only on the worker thread.
  worker_.PushEventQ([connection_id](DEZWorker& w) {
    if (DEZAgent* agent = w.Agent()) agent->HandleMalformedFrame(connection_id);
  });
}

void DEZAgent::OnSent(int, int) {}
