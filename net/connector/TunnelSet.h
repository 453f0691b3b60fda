#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/connector/Tunnel.h"

class DEZAgent;
class Dispatcher;
struct DEZCounters;

// The six tunnels as the worker runs them: create, open, close and their
// open checks; data sending; routing of received gateway packets (server id
// check, shift, notice, maintenance, failure); the trace reports; and the
// items queued for the caller.
class TunnelSet {
 public:
  using Clock = std::chrono::steady_clock;

  TunnelSet(DEZAgent& agent, std::array<Tunnel, kAgentTunnelCount>& slots, DEZCounters& counters);

  // Posted commands.
  void Create(AGENTTYPE agentType, std::uint64_t defaultSid, std::shared_ptr<const Dispatcher> dispatcher,
              bool bAdmin);
  void Destroy(AGENTTYPE agentType);
  void OpenCommand(AGENTTYPE agentType, std::uint64_t sid, bool bDefault);
  void CloseCommand(AGENTTYPE agentType, bool bDefault);
  void SetStaff(AGENTTYPE agentType, bool bAdmin);
  void SendData(AGENTTYPE agentType, const std::vector<std::uint8_t>& payload);

  void OpenTunnel(AGENTTYPE agentType, std::uint64_t sid, std::uint32_t reason_code, bool delay, bool bDefault);

  // Link changes.
  void OpenDefaults();
  void CloseAllForLoss();
  void TakeLinkStatus(AGENTSTATUS status);
  void QueueOnAll(AGENTEVENT event);

  // A 'G' frame of a ready link.
  void ProcessPacket(const std::vector<std::uint8_t>& frame);

  void RunDueTimers(Clock::time_point now);
  Clock::time_point NextDue() const;

  // While the link is dropped for an overflow, the status items that tell
  // the caller so must get through.
  void SetForced(bool forced) { forced_ = forced; }
  void EndOverflow() { overflowing_ = false; }

  const Tunnel& Slot(AGENTTYPE agentType) const { return slots_[static_cast<int>(agentType)]; }

 private:
  Tunnel& At(AGENTTYPE agentType) { return slots_[static_cast<int>(agentType)]; }
  bool PushRecvQ(Tunnel& tunnel, AGENTEVENT event, std::uint32_t reason_code);
  bool PushItem(Tunnel& tunnel, recvQItem item, std::size_t bytes);
  void Deliver(Tunnel& tunnel, const std::uint8_t* payload, std::size_t size);
  bool ProcessConnectReason(Tunnel& tunnel, std::uint32_t reason, bool hasPayload, std::uint8_t& param, int& layer,
                            std::uint64_t& sid);
  void Dispatch(std::uint8_t param, int layer, std::uint32_t reason, const std::vector<std::uint8_t>& frame,
                std::size_t offset);
  void ArmTrace(Tunnel& tunnel);
  void SendTunnel(std::uint8_t param, int layer, std::uint64_t sid, const std::uint8_t* payload = nullptr,
                  std::size_t size = 0);
  void SendTrace(Tunnel& tunnel);
  void OnOpenCheck(int index);
  void OnTrace(int index);
  void DropPacket(const char* why, int layer);

  DEZAgent& agent_;
  std::array<Tunnel, kAgentTunnelCount>& slots_;
  DEZCounters& counters_;
  bool forced_ = false;
  bool overflowing_ = false;
};
