/*
 * Drives the frame cutter, the body readers and the tunnel routing from one byte string and aborts
 * when a check fails. Byte 0 selects the write sizes, byte 1 the tunnel states, and the rest is
 * the stream content. FrameFuzzOne shapes the shared Router, writes the content in chunks and lets
 * CutAll pass each complete frame to ReadFrame, which routes gateway packets. Drain must close
 * each run, because the Router outlives the input while the PipeStream does not.
 */
#include "net/connector/fuzz/FrameFuzzHarness.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "net/connector/DEZAgent.h"
#include "net/connector/DEZWorker.h"
#include "net/connector/Dispatcher.h"
#include "net/connector/FrameCutter.h"
#include "net/connector/GatewayBodies.h"
#include "net/connector/PipeStream.h"
#include "net/connector/Protocol.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "frame fuzz invariant broken: %s\n", what);
    std::abort();
  }
}

// A worker that is never started, with an agent whose link stays down:
// gateway packets can be routed through its tunnels without a socket.
struct Router {
  DEZWorker worker;
  // Declared after `worker`, so it is destroyed before the worker it was built with.
  std::unique_ptr<DEZAgent> agent;

  Router() {
    engine::Log::SetLevel(engine::LogLevel::Error);
    agent = std::make_unique<DEZAgent>(CreateOption(), worker);
    auto field = std::make_shared<const Dispatcher>("KVNF");
    auto test = std::make_shared<const Dispatcher>("KVNT");
    agent->Tunnels().Create(AGENTTYPE::FIELD, 0x0001000200030000ULL, field, false);
    agent->Tunnels().Create(AGENTTYPE::C_CHANNEL, 0, test, false);
    agent->Tunnels().Create(AGENTTYPE::C_PARTY, 0, nullptr, true);
    MWSRQueue<recvQItem>::Limits limits;
    limits.maxItems = 64;
    limits.maxBytes = 1u << 20;
    for (Tunnel& t : worker.Tunnels()) t._user._recvQ.SetLimits(limits);
  }

  // Tunnel states from the input, so that every routing branch is reached.
  void Shape(std::uint8_t bits, std::uint64_t sid) {
    // Two bits choose the state of each tunnel, bit 6 the session id and bit 7 maintenance. With
    // 0x46, tunnel 0 is TUNNEL_OPENED, tunnel 1 TUNNEL_OPENING and tunnel 2 CONNECTED; all three
    // get `sid`, and none is in maintenance.
    static const AGENTSTATUS kStates[] = {AGENTSTATUS::CONNECTED, AGENTSTATUS::TUNNEL_OPENING,
                                          AGENTSTATUS::TUNNEL_OPENED, AGENTSTATUS::NONE};
    for (int i = 0; i < 3; ++i) {
      Tunnel::InternalThreadData& in = worker.Tunnels()[i]._internal;
      in._status = kStates[(bits >> (2 * i)) & 3];
      in._sid = (bits & 0x40) ? sid : 0;
      in._bMaintenance = (bits & 0x80) != 0;
    }
  }

  void Drain() {
    // Leftover drop requests or queued packets would make the next input's result depend on this
    // one.
    agent->ServiceDropRequest();
    for (Tunnel& t : worker.Tunnels()) t._user._recvQ.Clear();
  }
};

Router& TheRouter() {
  static Router router;
  return router;
}

void ReadFrame(const std::vector<std::uint8_t>& frame) {
  const Protocol::View f(frame);
  Protocol::DEZHeader h;
  Check(Protocol::ReadHeader(f, h), "a cut frame reads as a header");
  Check(h.length == frame.size(), "frame length matches its header");
  Check(frame.size() >= 8 && frame.size() <= Protocol::DEZ_HEADER_MAX_PACKET_SIZE, "frame length in range");
  const std::size_t off = Protocol::DEZHeader::HeaderSize();
  const std::size_t rest = frame.size() - off;
  // Tries one layout at the same offset whatever the frame's command is, so short and mismatched
  // bodies are read too. The argument only supplies the type.
  auto body = [&](auto b) {
    const std::size_t n = b.fromBytes(f, off);
    Check(n == 0 || n == decltype(b)::Size, "body reads whole or not at all");
    Check((n != 0) == (rest >= decltype(b)::Size), "body reads exactly when it fits");
    if (n != 0) {
      const Protocol::Bytes back = b.toBytes();
      Check(back.size() == decltype(b)::Size, "body writes its size");
    }
  };
  body(KVND_GWSPACKET{});
  body(KVND_GWSPACKET_SHIFT{});
  body(KVND_GWSPACKET_TUNNEL{});
  body(KVND_GWSDIRECT{});
  body(KVND_GWSDIRECT_FAILED{});
  body(KVND_GWSFILE{});
  body(KVND_GWSFILE_OVERVIEW{});
  body(KVND_GWSFILE_ERROR{});
  body(KVND_HEARTBEAT_PING{});
  body(KVND_GWSPACKET_TRACE{});
  if (h.command == Protocol::KVNP_GWSPACKET) TheRouter().agent->Tunnels().ProcessPacket(frame);
}

}  // namespace

std::size_t FrameFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Router& router = TheRouter();
  std::uint64_t sid = 0;
  // Takes up to eight content bytes, highest first, without consuming them: the same bytes also go
  // into the stream. Content 12 34 (hex) gives 0x1234.
  for (std::size_t i = 0; i < 8 && i + 2 < size; ++i) sid = (sid << 8) | data[2 + i];
  router.Shape(data[1], sid);

  // Write sizes from a small generator seeded by the first byte: from one
  // byte at a time up to large merged writes.
  std::uint32_t state = 0x9E3779B9u ^ data[0];
  PipeStream stream;
  std::size_t frames = 0, written = 0, taken = 0;
  std::size_t pos = 2;
  while (pos < size) {
    // Unsigned wraparound is intended. The sequence depends only on data[0], so an input always
    // splits the same way and a failure can be replayed. An odd data[0] gives chunks of 1 to 16
    // bytes, an even one 1 to 9000.
    state = state * 1664525u + 1013904223u;
    const std::size_t chunk = (data[0] & 1) ? 1 + (state >> 24) % 16 : 1 + (state >> 16) % 9000;
    const std::size_t n = std::min(chunk, size - pos);
    stream.Write(data + pos, n);
    written += n;
    pos += n;
    const Flag::HEADERSTATUS s = FrameCutter::CutAll(stream, [&](std::vector<std::uint8_t>&& frame) {
      taken += frame.size();
      ++frames;
      ReadFrame(frame);
    });
    Check(stream.Length() + taken <= written, "the stream never holds more than was written");
    if (s == Flag::HEADERSTATUS::ERROR) {
      std::uint32_t length = 0;
      // CutAll has to leave the bad header at the front of the stream for this second look to find
      // it again.
      Check(FrameCutter::Check(stream, length) == Flag::HEADERSTATUS::ERROR, "an error stays an error");
      // The link is dropped here: nothing more of this connection is read.
      break;
    }
    // 9000 is the largest single write, so the bound allows one maximum-size frame plus one chunk.
    // A change to the chunk range must be made here too.
    Check(stream.Length() <= Protocol::DEZ_HEADER_MAX_PACKET_SIZE + 9000, "the stream holds at most one frame");
  }
  router.Drain();
  return frames;
}
