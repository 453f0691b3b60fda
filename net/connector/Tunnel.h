#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/connector/MWSRQueue.h"

class Dispatcher;
namespace google::protobuf { class Message; }

// One item of an agent's receive queue.
struct recvQItem {
  AGENTEVENT _event = AGENTEVENT::NONE;
  AGENTSTATUS _status = AGENTSTATUS::NONE;
  std::uint32_t _reasonCode = 0;
  std::int64_t _context = 0;
  std::int64_t _ping = 0;
  std::uint16_t _msgid = 0;
  std::shared_ptr<google::protobuf::Message> _msg;  // a decoded record
  std::vector<std::uint8_t> _buffer;                // a raw payload
  bool _hasBuffer = false;
  std::chrono::steady_clock::time_point _recvTime{};

  bool IsData() const { return _event == AGENTEVENT::RECVPACKET; }
};

// One tunnel slot: the half the worker owns and the half the caller drains.
class Tunnel {
 public:
  using Clock = std::chrono::steady_clock;

  struct InternalThreadData {
    std::uint64_t _sid = 0;          // the server the tunnel talks to; 0 when closed
    std::uint64_t _default_sid = 0;  // opened again by itself after loss, maintenance, failure
    int _layer = 0;
    AGENTSTATUS _status = AGENTSTATUS::NONE;
    bool _created = false;
    Clock::time_point _lastopentunnel_time{};
    bool _bAdmin = false;            // staff: maintenance does not apply
    bool _bMaintenance = false;
    std::shared_ptr<const Dispatcher> _dispatcher;  // none: raw payloads
    // The tunnel's two timers: the open check and the trace report. One of
    // each at most, so a reopen never leaves a second one running.
    std::optional<Clock::time_point> _openCheckDue;
    std::optional<Clock::time_point> _traceDue;

    void Clear();
    void ClearTimers() {
      _openCheckDue.reset();
      _traceDue.reset();
    }
  };

  struct UserThreadData {
    bool _lastrecvisNone = false;
    MWSRQueue<recvQItem> _recvQ;
  };

  InternalThreadData _internal;  // worker thread only
  UserThreadData _user;          // the queue is shared; the mark is the reader's
};
