// The connector's receive path and a loopback round trip.
//   BM_CutAndRead/<payload>: frames per second through the stream cutter and
//     the frame reader (header and data body), fed in 8 KiB reads.
//   BM_LoopbackRoundTrip: a data frame from the client to the loopback
//     gateway and its answer back, drained with Recv.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "net/connector/DEZConnector.h"
#include "net/connector/FrameCutter.h"
#include "net/connector/GatewayBodies.h"
#include "net/connector/PipeStream.h"
#include "net/connector/Protocol.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds one wire image of 256 identical frames before the timing, then cuts and decodes all of it
// in each iteration, so frame building costs nothing in the result.
void BM_CutAndRead(benchmark::State& state) {
  const std::size_t payload = static_cast<std::size_t>(state.range(0));
  constexpr int kFrames = 256;
  KVND_GWSPACKET body;
  body.server_sid = 0x0001000100010005ULL;
  const Bytes one = Protocol::BuildFrame('G', 0, 0, KVND_GWSPACKET::ID, body.toBytes(), Bytes(payload, 0x5A));
  Bytes wire;
  for (int i = 0; i < kFrames; ++i) wire.insert(wire.end(), one.begin(), one.end());
  constexpr std::size_t kRead = 8192;

  std::uint64_t sids = 0;
  for (auto _ : state) {
    // A new stream for each iteration starts with no leftover bytes, so the frame count below
    // belongs to this pass alone.
    PipeStream stream;
    int frames = 0;
    for (std::size_t at = 0; at < wire.size(); at += kRead) {
      // The reads ignore frame borders: a frame split by a read's end stays in the stream until
      // the next write completes it. With a payload of 4,096 bytes, the header and body push two
      // frames past 8,192 bytes, so the first read ends inside the second frame. The min shortens
      // the last read to what is left.
      stream.Write(wire.data() + at, std::min(kRead, wire.size() - at));
      FrameCutter::CutAll(stream, [&](Bytes&& frame) {
        Protocol::DEZHeader h;
        Protocol::ReadHeader(frame, h);
        KVND_GWSPACKET b;
        b.fromBytes(frame, Protocol::DEZHeader::HeaderSize());
        // Summing fields of both the header and the body makes each decoded frame count towards a
        // result that is used after the loop, so the compiler can't drop the decoding.
        sids += b.server_sid + h.layer;
        ++frames;
      });
    }
    if (frames != kFrames) state.SkipWithError("frames lost");
  }
  benchmark::DoNotOptimize(sids);
  state.SetItemsProcessed(state.iterations() * kFrames);
  // The byte rate covers whole frames, headers and bodies included, not just the payload.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(wire.size()));
}
BENCHMARK(BM_CutAndRead)->Arg(64)->Arg(4096);

// Starts a gateway in this process, waits for the tunnel to open, then sends one packet at a time
// and waits for its answer, so the time is latency and not throughput.
void BM_LoopbackRoundTrip(benchmark::State& state) {
  const engine::LogLevel saved = engine::Log::Level();
  engine::Log::SetLevel(engine::LogLevel::Warning);
  devgateway::DevGateway gw;
  // The handler sends the record back under the message id it came with.
  gw.SetHandler(0, [](const devgateway::TunnelCall& call) { call.Reply(call.msgid, call.record); });
  if (!gw.Start()) {
    state.SkipWithError("no gateway");
    return;
  }
  DEZConnector::Create();
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID("1.1.1.5"), std::nullopt);
  DEZConnector::Connect("127.0.0.1", gw.Port());
  ResultData rd;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool open = false;
  // Polls for at most five seconds. The inner loop drains every waiting event, and `open` stays
  // true once set, so events that follow the opening one don't hide it.
  while (!open && std::chrono::steady_clock::now() < deadline) {
    while (DEZConnector::Recv(AGENTTYPE::FIELD, rd)) open = open || rd.agentEvent == AGENTEVENT::TUNNEL_OPENED;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!open) {
    state.SkipWithError("tunnel did not open");
  } else {
    const Bytes payload = {0x00, 0x07, 0x08, 0x01, 0x12, 0x02, 'h', 'i'};
    for (auto _ : state) {
      DEZConnector::Send(AGENTTYPE::FIELD, std::span<const std::uint8_t>(payload));
      // Spins without sleeping, since a sleep of a millisecond would swamp the time measured.
      // Events other than a received packet are passed over.
      while (!(DEZConnector::Recv(AGENTTYPE::FIELD, rd) && rd.agentEvent == AGENTEVENT::RECVPACKET)) {
      }
    }
  }
  // Both outcomes of the wait come through here, and the client goes down before the gateway it is
  // connected to.
  DEZConnector::Destroy();
  gw.Stop();
  engine::Log::SetLevel(saved);
}
// Wall-clock time is used because CPU time of this thread would leave out time spent waiting for
// the answer.
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
