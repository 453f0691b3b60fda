/*
 * Runs the tunnel slots of one gateway link: commands, timers and received frames change a slot's
 * state and queue items that the caller drains. ProcessPacket settles a received frame's param,
 * layer and server id, and Dispatch then turns them into data or into an opened, closed or failed
 * tunnel. Outgoing frames all leave through agent_.SendFrame. A slot's two timers are stored as
 * due times, so nothing fires unless RunDueTimers is called; NextDue tells when that is needed.
 */
#include "net/connector/TunnelSet.h"

#include "engine/core/Log.h"
#include "net/connector/DEZAgent.h"
#include "net/connector/DEZCounters.h"
#include "net/connector/Dispatcher.h"
#include "net/connector/GatewayBodies.h"
#include "net/connector/Protocol.h"
#include "net/connector/SERVERID.h"

namespace {

// A status item passes 0 bytes of its own and so counts as 64; a raw payload of 100 bytes counts
// as 164.
constexpr std::size_t kItemOverhead = 64;  // bookkeeping bytes counted per queued item

bool IsOpenish(AGENTSTATUS s) { return s == AGENTSTATUS::TUNNEL_OPENING || s == AGENTSTATUS::TUNNEL_OPENED; }

}  // namespace

// Only references are kept, so the agent, the slots and the counters must outlive this object.
TunnelSet::TunnelSet(DEZAgent& agent, std::array<Tunnel, kAgentTunnelCount>& slots, DEZCounters& counters)
    : agent_(agent), slots_(slots), counters_(counters) {}

// ---------------------------------------------------------------- queue items

bool TunnelSet::PushItem(Tunnel& tunnel, recvQItem item, std::size_t bytes) {
  const bool force = forced_;
  if (tunnel._user._recvQ.Push(std::move(item), bytes + kItemOverhead, force) == MWSRQueue<recvQItem>::PushResult::kPushed) {
    return true;
  }
  // A forced item that still does not fit is only logged: the link is already being dropped, so no
  // further drop is requested.
  if (force) {
    engine::Log::Warning("DEZ", "receive queue of tunnel {} is full; a status item was dropped",
                         tunnel._internal._layer);
    return false;
  }
  DEZCounters::Add(counters_.queueOverflows);
  // overflowing_ stays set until EndOverflow, so a burst of refused items asks for one drop and
  // queues one RECVPACKET_FAILED, while queueOverflows counts every unforced refusal.
  if (!overflowing_) {
    overflowing_ = true;
    engine::Log::Warning("DEZ", "receive queue of tunnel {} is full ({} items); dropping the link",
                         tunnel._internal._layer, tunnel._user._recvQ.Count());
    recvQItem failed;
    failed._event = AGENTEVENT::RECVPACKET_FAILED;
    failed._status = tunnel._internal._status;
    // Pushed with force, because the queue has just refused an ordinary item.
    tunnel._user._recvQ.Push(std::move(failed), kItemOverhead, true);
    agent_.RequestDrop();
  }
  return false;
}

// Applies the event's status change first, so the queued item shows the status after the event:
// TUNNEL_OPENED when opened, CONNECTED again when closed or failed. While the link is not
// CONNECTED the status is left alone, but the item is still queued. False means that the slot was
// not created or that the queue refused the item; in the second case the status change stands.
bool TunnelSet::PushRecvQ(Tunnel& tunnel, AGENTEVENT event, std::uint32_t reason_code) {
  Tunnel::InternalThreadData& in = tunnel._internal;
  if (!in._created) return false;
  const bool linkUp = agent_.Status() == AGENTSTATUS::CONNECTED;
  switch (event) {
    case AGENTEVENT::TUNNEL_OPEN_FAILED:
    case AGENTEVENT::TUNNEL_CLOSED:
    case AGENTEVENT::TUNNEL_CLOSED_SELF:
      // Cleared even when the link is down. A method that needs the id after this event must copy
      // it first, as CloseCommand does.
      in._sid = 0;
      if (linkUp) in._status = AGENTSTATUS::CONNECTED;
      break;
    case AGENTEVENT::TUNNEL_START_OPEN:
      if (linkUp) in._status = AGENTSTATUS::TUNNEL_OPENING;
      break;
    case AGENTEVENT::TUNNEL_OPENED:
      if (linkUp) in._status = AGENTSTATUS::TUNNEL_OPENED;
      break;
    default:
      break;
  }
  recvQItem item;
  item._event = event;
  item._status = in._status;
  item._reasonCode = reason_code;
  return PushItem(tunnel, std::move(item), 0);
}

// Overwrites the status without queuing anything. If a loss were taken here before CloseAllForLoss
// ran, that method would find no opening or open tunnel and would tell the caller nothing.
void TunnelSet::TakeLinkStatus(AGENTSTATUS status) {
  for (Tunnel& t : slots_) {
    if (t._internal._created) t._internal._status = status;
  }
}

// Link events do not alter a slot's status in PushRecvQ, so the items show the new link status
// only if TakeLinkStatus ran first.
void TunnelSet::QueueOnAll(AGENTEVENT event) {
  for (Tunnel& t : slots_) PushRecvQ(t, event, 0);
}

// Before the link's loss is told: an open tunnel is closed, an opening one
// is closed (it reopens by itself) or failed (it has nothing to reopen to).
// The server id goes with it, so nothing is sent to or taken from the old
// server after the link comes back; pending checks and reports stop.
void TunnelSet::CloseAllForLoss() {
  for (Tunnel& t : slots_) {
    Tunnel::InternalThreadData& in = t._internal;
    if (!in._created || !IsOpenish(in._status)) continue;
    AGENTEVENT event = AGENTEVENT::TUNNEL_CLOSED;
    if (in._status == AGENTSTATUS::TUNNEL_OPENING && in._default_sid == 0) event = AGENTEVENT::TUNNEL_OPEN_FAILED;
    // Written here and not through PushRecvQ, which sets CONNECTED or leaves the status as it is,
    // depending on what the agent reports at this moment.
    in._status = AGENTSTATUS::DISCONNECTED;
    in._sid = 0;
    in.ClearTimers();
    recvQItem item;
    item._event = event;
    item._status = AGENTSTATUS::DISCONNECTED;
    PushItem(t, std::move(item), 0);
  }
}

// ------------------------------------------------------------------ commands

void TunnelSet::Create(AGENTTYPE agentType, std::uint64_t defaultSid, std::shared_ptr<const Dispatcher> dispatcher,
                       bool bAdmin) {
  Tunnel& t = At(agentType);
  Tunnel::InternalThreadData& in = t._internal;
  in.Clear();
  in._layer = static_cast<int>(agentType);
  // Must be set before the first PushRecvQ, which ignores a slot that is not created.
  in._created = true;
  in._default_sid = defaultSid;
  in._bAdmin = bAdmin;
  in._dispatcher = std::move(dispatcher);
  in._status = agent_.Status();
  PushRecvQ(t, AGENTEVENT::CREATED, 0);
  // A slot created on a live link has missed the link's own CONNECTED event, so it gets one here
  // and opens its default server at once. Without a live link the default waits for OpenDefaults.
  if (agent_.Status() == AGENTSTATUS::CONNECTED) {
    PushRecvQ(t, AGENTEVENT::CONNECTED, 0);
    if (in._default_sid != 0) OpenTunnel(agentType, in._default_sid, 0, false, false);
  }
}

void TunnelSet::Destroy(AGENTTYPE agentType) {
  Tunnel::InternalThreadData& in = At(agentType)._internal;
  // The gateway is told, so it does not keep a tunnel nobody reads.
  if (in._created && IsOpenish(in._status) && Flag::IsReady(agent_.LinkStatus())) {
    SendTunnel(Protocol::KVNP_GWSPACKET_DISCONNECT, in._layer, in._sid);
  }
  // Comes after the disconnect, which still needs _sid and _status. No closing item is queued for
  // the caller.
  in.Clear();
  in._status = agent_.Status();
}

void TunnelSet::OpenCommand(AGENTTYPE agentType, std::uint64_t sid, bool bDefault) {
  Tunnel::InternalThreadData& in = At(agentType)._internal;
  if (!in._created) {
    engine::Log::Warning("DEZ", "open of tunnel {} ignored: the agent was not created", AgentTypeName(agentType));
    return;
  }
  // Stops the trace report of the tunnel being replaced; OpenTunnel arms a new open check.
  in.ClearTimers();
  OpenTunnel(agentType, sid, 0, false, bDefault);
}

// With bDefault the slot also forgets its default server. Without it the default stays, and the
// next OpenDefaults opens it again.
void TunnelSet::CloseCommand(AGENTTYPE agentType, bool bDefault) {
  Tunnel& t = At(agentType);
  Tunnel::InternalThreadData& in = t._internal;
  if (bDefault) in._default_sid = 0;
  // Copied because TUNNEL_CLOSED_SELF sets _sid to 0 before the disconnect is built.
  const std::uint64_t oldSid = in._sid;
  if (IsOpenish(in._status)) PushRecvQ(t, AGENTEVENT::TUNNEL_CLOSED_SELF, 0);
  in.ClearTimers();
  SendTunnel(Protocol::KVNP_GWSPACKET_DISCONNECT, static_cast<int>(agentType), oldSid);
}

void TunnelSet::SetStaff(AGENTTYPE agentType, bool bAdmin) { At(agentType)._internal._bAdmin = bAdmin; }

void TunnelSet::SendData(AGENTTYPE agentType, const std::vector<std::uint8_t>& payload) {
  Tunnel::InternalThreadData& in = At(agentType)._internal;
  // A payload sent while the tunnel is still opening is counted and lost; it is not kept until the
  // tunnel opens.
  if (!in._created || in._status != AGENTSTATUS::TUNNEL_OPENED) {
    DEZCounters::Add(counters_.sendsDropped);
    engine::Log::Debug("DEZ", "send on tunnel {} dropped: tunnel is {}", AgentTypeName(agentType),
                       in._created ? AgentStatusName(in._status) : "not created");
    return;
  }
  SendTunnel(Protocol::KVNP_GWSPACKET_DATA, in._layer, in._sid, payload.data(), payload.size());
}

// Points the slot at sid and starts an open. With delay no connect frame goes out now: the slot
// waits in TUNNEL_OPENING and the open check sends the frame later. With connectTimeout at 5000, a
// delayed open at 0 ms sends its connect at about 5000 ms. That works only for a slot with a
// default server, since OnOpenCheck fails the others.
void TunnelSet::OpenTunnel(AGENTTYPE agentType, std::uint64_t sid, std::uint32_t reason_code, bool delay,
                           bool bDefault) {
  Tunnel& t = At(agentType);
  Tunnel::InternalThreadData& in = t._internal;
  // A slot that has a default follows the latest open even when bDefault is false: with default 7,
  // opening 9 makes 9 the default. A slot without one gets it only through bDefault.
  if (in._default_sid != 0 || bDefault) in._default_sid = sid;
  const Clock::time_point now = Clock::now();
  in._lastopentunnel_time = now;
  in._sid = sid;
  PushRecvQ(t, AGENTEVENT::TUNNEL_START_OPEN, reason_code);
  if (!delay) SendTunnel(Protocol::KVNP_GWSPACKET_CONNECT, static_cast<int>(agentType), sid);
  // Armed after a sent connect too, so that an answer that never comes ends in a retry or a
  // failure.
  in._openCheckDue = now + std::chrono::milliseconds(agent_.Options().connectTimeout);
}

// Needs an agent that already reports CONNECTED, because PushRecvQ sets TUNNEL_OPENING only then.
void TunnelSet::OpenDefaults() {
  for (int i = 0; i < kAgentTunnelCount; ++i) {
    Tunnel::InternalThreadData& in = slots_[i]._internal;
    if (in._created && in._default_sid != 0) OpenTunnel(static_cast<AGENTTYPE>(i), in._default_sid, 0, false, false);
  }
}

// ------------------------------------------------------------------- sending

void TunnelSet::SendTunnel(std::uint8_t param, int layer, std::uint64_t sid, const std::uint8_t* payload,
                           std::size_t size) {
  Protocol::Bytes frame;
  const auto l = static_cast<std::uint8_t>(layer);
  // Only data frames carry the payload, placed after the body. Connect and disconnect use the
  // tunnel body and ignore a payload, and any other param sends nothing.
  if (param == Protocol::KVNP_GWSPACKET_DATA) {
    KVND_GWSPACKET body;
    body.server_sid = sid;
    frame = Protocol::BuildFrame(Protocol::KVNP_GWSPACKET, param, l, KVND_GWSPACKET::ID, body.toBytes(),
                                 Protocol::View(payload, size));
  } else if (param == Protocol::KVNP_GWSPACKET_CONNECT || param == Protocol::KVNP_GWSPACKET_DISCONNECT) {
    KVND_GWSPACKET_TUNNEL body;
    body.server_sid = sid;
    frame = Protocol::BuildFrame(Protocol::KVNP_GWSPACKET, param, l, KVND_GWSPACKET_TUNNEL::ID, body.toBytes());
  } else {
    return;
  }
  agent_.SendFrame(std::move(frame));
}

// Sends back the figures that ProcessPacket stored from the last trace answer, with a fresh stamp
// from which the next round trip is measured. The figures live on the agent, not in the slot.
void TunnelSet::SendTrace(Tunnel& tunnel) {
  KVND_GWSPACKET_TRACE body;
  body.result_timestamp_gateway = agent_.StampNow();
  body.last_delay_total = agent_._last_delay_total;
  body.last_delay_tunnel = agent_._last_delay_tunnel;
  body.last_sid_tunnel = agent_._last_sid_tunnel;
  body.last_sid_gateway = agent_._last_sid_gateway;
  body.last_county_code = agent_.RegionName();
  body.last_postal_code = agent_.PostalCode();
  agent_.SendFrame(Protocol::BuildFrame(Protocol::KVNP_GWSPACKET, Protocol::KVNP_GWSPACKET_TRACE,
                                        static_cast<std::uint8_t>(tunnel._internal._layer), KVND_GWSPACKET_TRACE::ID,
                                        body.toBytes()));
}

// ------------------------------------------------------------------- timers

void TunnelSet::ArmTrace(Tunnel& tunnel) {
  // The option is both switch and interval: 0 or less turns reports off, 30000 sends one every 30
  // seconds. Tunnels other than the field tunnel never arm the timer.
  const int trace = agent_.Options().trace;
  if (tunnel._internal._layer == static_cast<int>(AGENTTYPE::FIELD) && trace >= 1) {
    tunnel._internal._traceDue = Clock::now() + std::chrono::milliseconds(trace);
  }
}

// Settles an open that got no answer. Without a default server it fails; with one it is tried
// again every connectTimeout, with no limit on the number of tries.
void TunnelSet::OnOpenCheck(int index) {
  Tunnel::InternalThreadData& in = slots_[index]._internal;
  // An answer does not clear the open check, so a check that fires after the tunnel opened or
  // closed ends here.
  if (in._status != AGENTSTATUS::TUNNEL_OPENING) return;
  if (in._default_sid == 0) {
    PushRecvQ(slots_[index], AGENTEVENT::TUNNEL_OPEN_FAILED, 0);
    return;
  }
  const auto timeout = std::chrono::milliseconds(agent_.Options().connectTimeout);
  if (Clock::now() - in._lastopentunnel_time >= timeout) {
    OpenTunnel(static_cast<AGENTTYPE>(index), in._default_sid, 0, false, false);
  } else {
    // Reached when the timer ran slightly early: with a timeout of 5000 ms and a check at 4999.5
    // ms, the check is set again for 5000.
    in._openCheckDue = in._lastopentunnel_time + timeout;
  }
}

// The report arms its own successor, so the series ends at the first report due while the tunnel
// is not open or has no default. ArmTrace starts it again at the next open.
void TunnelSet::OnTrace(int index) {
  Tunnel& t = slots_[index];
  if (t._internal._status != AGENTSTATUS::TUNNEL_OPENED || t._internal._default_sid == 0) return;
  SendTrace(t);
  ArmTrace(t);
}

void TunnelSet::RunDueTimers(Clock::time_point now) {
  // A timer less than a millisecond away counts as due.
  const Clock::time_point limit = now + std::chrono::milliseconds(1);
  for (int i = 0; i < kAgentTunnelCount; ++i) {
    Tunnel::InternalThreadData& in = slots_[i]._internal;
    if (!in._created) continue;
    // Both may be due; the earlier runs first.
    for (int round = 0; round < 2; ++round) {
      // Read again in each round, because the first handler may have cleared or set either timer.
      const bool openDue = in._openCheckDue && *in._openCheckDue < limit;
      const bool traceDue = in._traceDue && *in._traceDue < limit;
      if (openDue && (!traceDue || *in._openCheckDue <= *in._traceDue)) {
        // Reset before the handler runs: OnOpenCheck may arm the timer again, and a later reset
        // would wipe out the new due time.
        in._openCheckDue.reset();
        OnOpenCheck(i);
      } else if (traceDue) {
        in._traceDue.reset();
        OnTrace(i);
      } else {
        break;
      }
    }
  }
}

// Returns time_point::max() when no timer is armed. Adding a duration to that value would
// overflow, so a caller has to treat it as having no deadline.
TunnelSet::Clock::time_point TunnelSet::NextDue() const {
  Clock::time_point next = Clock::time_point::max();
  for (const Tunnel& t : slots_) {
    if (!t._internal._created) continue;
    if (t._internal._openCheckDue && *t._internal._openCheckDue < next) next = *t._internal._openCheckDue;
    if (t._internal._traceDue && *t._internal._traceDue < next) next = *t._internal._traceDue;
  }
  return next;
}

// ------------------------------------------------------------------ receiving

void TunnelSet::DropPacket(const char* why, int layer) {
  DEZCounters::Add(counters_.packetsDropped);
  engine::Log::Debug("DEZ", "gateway packet on layer {} dropped: {}", layer, why);
}

// Queues the payload as raw bytes when the slot has no dispatcher, otherwise as a decoded record.
// A payload that does not decode is counted, logged and dropped, and the tunnel stays open.
void TunnelSet::Deliver(Tunnel& tunnel, const std::uint8_t* payload, std::size_t size) {
  Tunnel::InternalThreadData& in = tunnel._internal;
  if (!in._created) return;
  recvQItem item;
  item._event = AGENTEVENT::RECVPACKET;
  item._ping = agent_.LastPingDelay();
  // Taken before decoding, so the time spent on the decode is not part of it.
  item._recvTime = Clock::now();
  if (!in._dispatcher) {
    item._status = in._status;
    item._buffer.assign(payload, payload + size);
    item._hasBuffer = true;
    PushItem(tunnel, std::move(item), size);
    return;
  }
  Dispatcher::DecodeResult result{};
  std::uint16_t msgid = 0;
  std::shared_ptr<google::protobuf::Message> record =
      in._dispatcher->Deserialize(std::span<const std::uint8_t>(payload, size), msgid, result);
  switch (result) {
    case Dispatcher::DecodeResult::kDecoded:
      break;
    case Dispatcher::DecodeResult::kTooShort:
    case Dispatcher::DecodeResult::kUnknownId:
      DEZCounters::Add(counters_.unknownMessages);
      engine::Log::Debug("DEZ", "tunnel {}: no {} record for message id {} ({} bytes); dropped", in._layer,
                         in._dispatcher->Namespace(), msgid, size);
      return;
    case Dispatcher::DecodeResult::kBadRecord:
      DEZCounters::Add(counters_.decodeFailures);
      engine::Log::Warning("DEZ", "tunnel {}: record of message id {} did not decode ({} bytes); dropped", in._layer,
                           msgid, size);
      return;
  }
  DEZCounters::Add(counters_.recordsDecoded);
  item._status = in._status;
  item._msgid = msgid;
  item._msg = std::move(record);
  // A decoded record counts twice its received size: 100 bytes give 200, plus the overhead of 64,
  // so 264.
  PushItem(tunnel, std::move(item), 2 * size);
}

// Rewrites param, layer and sid according to the reason, before Dispatch acts on them. True asks
// for a disconnect to be sent back; ProcessPacket does that for a connect answer and ignores the
// result for a failure.
bool TunnelSet::ProcessConnectReason(Tunnel& tunnel, std::uint32_t reason, bool hasPayload, std::uint8_t& param,
                                     int& layer, std::uint64_t& sid) {
  Tunnel::InternalThreadData& in = tunnel._internal;
  switch (reason) {
    case Protocol::KVNC_PACKET_REASON_REVERSE:
      // Without a payload param stays as it came, so for a connect answer Dispatch reports the
      // opening. With one, param becomes data and the opening has to be reported here.
      if (hasPayload) {
        param = Protocol::KVNP_GWSPACKET_DATA;
        // The answer opens the tunnel and carries data at once: the caller
        // is told that the tunnel opened before the data arrives.
        if (in._created && in._status != AGENTSTATUS::TUNNEL_OPENED && agent_.Status() == AGENTSTATUS::CONNECTED) {
          PushRecvQ(tunnel, AGENTEVENT::TUNNEL_OPENED, reason);
          ArmTrace(tunnel);
        }
      }
      return false;
    case Protocol::KVNC_PACKET_REASON_MAINTENANCE:
      if (!in._created || in._bAdmin) return false;
      // The notice was already passed on once, so a repeated refusal becomes a plain failure and
      // its payload is not delivered.
      if (in._bMaintenance) {
        param = Protocol::KVNP_GWSPACKET_FAILED;
        return true;
      }
      in._bMaintenance = true;
      if (hasPayload) {
        // The maintenance notice is shown through the field tunnel.
        if (layer != static_cast<int>(AGENTTYPE::FIELD)) {
          // The packet now goes to another slot, so sid has to change with it, or the id check
          // before Dispatch would drop the notice.
          layer = static_cast<int>(AGENTTYPE::FIELD);
          sid = slots_[0]._internal._sid;
        }
        param = Protocol::KVNP_GWSPACKET_DATA;
      } else {
        param = Protocol::KVNP_GWSPACKET_FAILED;
      }
      return true;
    case Protocol::KVNC_PACKET_REASON_DEFAULT:
      // An ordinary answer ends the maintenance state, so a later maintenance notice is shown
      // again.
      in._bMaintenance = false;
      return false;
    default:
      return false;
  }
}

// Reads the header, then the body that its type names, and works out the param, layer and sid to
// act on. Notices become plain data on the way, and a maintenance notice may move to the field
// tunnel. Only after that is sid compared with the target slot's id and the packet handed to
// Dispatch.
void TunnelSet::ProcessPacket(const std::vector<std::uint8_t>& frame) {
  const Protocol::View f(frame);
  Protocol::DEZHeader h;
  if (!Protocol::ReadHeader(f, h)) return;
  // Checked before the layer is used as an index into slots_.
  if (h.layer >= kAgentTunnelCount) {
    DropPacket("layer out of range", h.layer);
    return;
  }
  std::uint8_t param = h.param;
  int layer = h.layer;
  // layer may be redirected below; origin keeps the slot the frame arrived for, which is the one a
  // disconnect must name.
  const int origin = h.layer;
  std::size_t offset = Protocol::DEZHeader::HeaderSize();
  std::uint64_t sid = 0;
  std::uint32_t reason = 0;
  Tunnel& t = slots_[origin];
  Tunnel::InternalThreadData& in = t._internal;

  switch (h.type) {
    case KVND_GWSPACKET::ID: {
      KVND_GWSPACKET b;
      const std::size_t n = b.fromBytes(f, offset);
      if (n == 0) return DropPacket("short body", origin);
      offset += n;
      sid = b.server_sid;
      // A notice is accepted whatever server id it carries: taking the slot's own id lets it pass
      // the check at the end.
      if (param == Protocol::KVNP_GWSPACKET_NOTICE && in._created) {
        sid = in._sid;
        param = Protocol::KVNP_GWSPACKET_DATA;
      } else if (param == Protocol::KVNP_GWSPACKET_MAINTENANCE && in._created && !in._bAdmin && !in._bMaintenance) {
        // The first notice disconnects the tunnel at the gateway and moves the payload to the
        // field tunnel, but does not change this slot's status. For staff, or while the mark is
        // set, param stays as it is and Dispatch does nothing with it.
        in._bMaintenance = true;
        SendTunnel(Protocol::KVNP_GWSPACKET_DISCONNECT, origin, b.server_sid);
        layer = static_cast<int>(AGENTTYPE::FIELD);
        sid = slots_[0]._internal._sid;
        param = Protocol::KVNP_GWSPACKET_DATA;
      }
      break;
    }
    case KVND_GWSPACKET_SHIFT::ID: {
      KVND_GWSPACKET_SHIFT b;
      const std::size_t n = b.fromBytes(f, offset);
      if (n == 0) return DropPacket("short body", origin);
      offset += n;
      sid = b.server_sid;
      if (param == Protocol::KVNP_GWSPACKET_SHIFT && in._created && in._sid != b.server_sid &&
          in._sid == b.server_sid_old) {
        engine::Log::Info("DEZ", "tunnel {} shifted from {} to {}", origin, SERVERID(b.server_sid_old).strValue(),
                          SERVERID(b.server_sid).strValue());
        in._sid = b.server_sid;
      }
      break;
    }
    case KVND_GWSPACKET_TUNNEL::ID: {
      KVND_GWSPACKET_TUNNEL b;
      const std::size_t n = b.fromBytes(f, offset);
      if (n == 0) return DropPacket("short body", origin);
      offset += n;
      sid = b.server_sid;
      reason = b.reason_code;
      const bool hasPayload = offset < frame.size();
      if (param == Protocol::KVNP_GWSPACKET_CONNECT) {
        if (in._created && in._sid != sid) {
          const SERVERID mine(in._sid), theirs(sid);
          const bool anyOfKind = mine.ID() == 0 && mine.Domain() == theirs.Domain() && mine.Type() == theirs.Type();
          // A slot without a server takes an answer from any server when the reason is REVERSE.
          const bool reverse = in._sid == 0 && reason == Protocol::KVNC_PACKET_REASON_REVERSE;
          if (!anyOfKind && !reverse) return DropPacket("open answer from another server", origin);
          // Adopted before the id check at the end, which would otherwise drop the answer just
          // accepted.
          in._sid = sid;
        }
        if (ProcessConnectReason(t, reason, hasPayload, param, layer, sid)) {
          // The refusal goes back on the tunnel that was refused.
          SendTunnel(Protocol::KVNP_GWSPACKET_DISCONNECT, origin, b.server_sid);
        }
      } else if (param == Protocol::KVNP_GWSPACKET_FAILED) {
        if (in._created && in._sid != sid) return DropPacket("failure for another server", origin);
        // The result is not used, as no disconnect answers a failure. The call matters for its
        // rewriting: a first maintenance notice with a payload becomes data for the field tunnel.
        ProcessConnectReason(t, reason, hasPayload, param, layer, sid);
      }
      break;
    }
    case KVND_GWSPACKET_TRACE::ID: {
      KVND_GWSPACKET_TRACE b;
      if (b.fromBytes(f, offset) == 0) return DropPacket("short body", origin);
      if (param == Protocol::KVNP_GWSPACKET_TRACE) {
        // Kept for the next SendTrace. As an example of the round trip below, a report stamped
        // 4294967290 and answered at 10 gives 16.
        agent_._last_sid_gateway = b.result_sid_gateway;
        agent_._last_delay_tunnel = b.result_delay_tunnel;
        agent_._last_sid_tunnel = b.result_sid_tunnel;
        // The gateway echoes the stamp of the report: the 32-bit difference
        // is the round trip, also across a wrap of the stamp.
        agent_._last_delay_total =
            static_cast<std::uint32_t>(agent_.StampNow() - static_cast<std::uint32_t>(b.result_timestamp_gateway));
      }
      return;
    }
    default:
      return DropPacket("body type not taken", origin);
  }

  const Tunnel::InternalThreadData& target = slots_[layer]._internal;
  // Checks the slot the packet will reach, not the one it came for, so packets from a server the
  // tunnel has left are dropped. A slot that was not created passes, but Deliver and PushRecvQ
  // ignore it.
  if (target._created && target._sid != sid) return DropPacket("server id does not match the tunnel", layer);
  Dispatch(param, layer, reason, frame, offset);
}

// Carries out the settled param on the slot. A param without a case here is ignored and not
// counted as dropped.
void TunnelSet::Dispatch(std::uint8_t param, int layer, std::uint32_t reason, const std::vector<std::uint8_t>& frame,
                         std::size_t offset) {
  Tunnel& t = slots_[layer];
  Tunnel::InternalThreadData& in = t._internal;
  const auto type = static_cast<AGENTTYPE>(layer);
  switch (param) {
    case Protocol::KVNP_GWSPACKET_DATA:
      Deliver(t, frame.data() + offset, frame.size() - offset);
      break;
    case Protocol::KVNP_GWSPACKET_CONNECT:
      // The trace report starts only if the opened item was really queued.
      if (PushRecvQ(t, AGENTEVENT::TUNNEL_OPENED, reason)) ArmTrace(t);
      break;
    case Protocol::KVNP_GWSPACKET_DISCONNECT:
      // During an open a disconnect is ignored, and the open check decides what follows.
      if (in._status != AGENTSTATUS::TUNNEL_OPENED) break;
      if (in._default_sid != 0) {
        // Delayed, so a server that has just closed the tunnel is not asked again until
        // connectTimeout has passed. The caller sees TUNNEL_START_OPEN instead of TUNNEL_CLOSED.
        OpenTunnel(type, in._default_sid, reason, true, false);
      } else {
        PushRecvQ(t, AGENTEVENT::TUNNEL_CLOSED, reason);
      }
      break;
    case Protocol::KVNP_GWSPACKET_FAILED:
      if (in._status == AGENTSTATUS::TUNNEL_OPENING) {
        // With a default server nothing is queued: the slot stays in TUNNEL_OPENING, and the open
        // check that is still armed tries again.
        if (in._default_sid == 0) PushRecvQ(t, AGENTEVENT::TUNNEL_OPEN_FAILED, reason);
      } else if (in._status == AGENTSTATUS::TUNNEL_OPENED) {
        if (in._default_sid != 0) {
          OpenTunnel(type, in._default_sid, 0, true, false);
        } else {
          PushRecvQ(t, AGENTEVENT::TUNNEL_CLOSED, 0);
        }
      }
      break;
    default:
      break;
  }
}
