#pragma once

#include <atomic>
#include <cstdint>

// Running totals of the connector, for logs and tests. Written by the
// worker, read from any thread.
struct DEZCounters {
  struct Snapshot {
    std::uint64_t framesReceived = 0;
    std::uint64_t framesSent = 0;
    std::uint64_t recordsDecoded = 0;
    std::uint64_t decodeFailures = 0;   // record bytes that did not decode
    std::uint64_t unknownMessages = 0;  // ids with no record type, or payloads too short
    std::uint64_t sendsDropped = 0;     // data or frames not sent: link or tunnel not ready
    std::uint64_t queueOverflows = 0;   // receive queue full: the link was dropped
    std::uint64_t malformedFrames = 0;  // header length out of range: the link was dropped
    std::uint64_t packetsDropped = 0;   // gateway packets dropped by the tunnel checks
  };

  std::atomic<std::uint64_t> framesReceived{0};
  std::atomic<std::uint64_t> framesSent{0};
  std::atomic<std::uint64_t> recordsDecoded{0};
  std::atomic<std::uint64_t> decodeFailures{0};
  std::atomic<std::uint64_t> unknownMessages{0};
  std::atomic<std::uint64_t> sendsDropped{0};
  std::atomic<std::uint64_t> queueOverflows{0};
  std::atomic<std::uint64_t> malformedFrames{0};
  std::atomic<std::uint64_t> packetsDropped{0};

  Snapshot Take() const {
    Snapshot s;
    s.framesReceived = framesReceived.load();
    s.framesSent = framesSent.load();
    s.recordsDecoded = recordsDecoded.load();
    s.decodeFailures = decodeFailures.load();
    s.unknownMessages = unknownMessages.load();
    s.sendsDropped = sendsDropped.load();
    s.queueOverflows = queueOverflows.load();
    s.malformedFrames = malformedFrames.load();
    s.packetsDropped = packetsDropped.load();
    return s;
  }

  static void Add(std::atomic<std::uint64_t>& c) { c.fetch_add(1, std::memory_order_relaxed); }
};
