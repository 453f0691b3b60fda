// The assembled client's field frame: the client signed in against the
// local servers in this process and in play in the sample world's first
// capsule, with 500 monsters that the server moves with 200 commands a
// second, one engine frame at 30 frames a second with every subsystem's
// frame work running (scenes, actors and their looks and plates, input
// and camera, world, combat, HUD, sound).
//   BM_ClientField/500/frame: that whole frame, after the frame's share of
//     server moves went into the actors' queues.
// Side by side with BM_ActorField/500/manager (actors_bench.cpp), the
// actor manager's update alone for the same field and pushes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "app/ClientHost.h"
#include "bench/FieldCommandPusher.h"
#include "bench/MonsterGrid.h"
#include "engine/testing/FrameDriver.h"
#include "net/connector/DEZConnector.h"
#include "services/ClientCoreFace.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

namespace {

constexpr int kActors = 500;
constexpr int kPushesPerSecond = 200;
constexpr float kFrame = 1.0f / 30.0f;
// The most frames a step of the road to play start may take.
constexpr int kMaxFrames = 20000;

// The client in play with the field of monsters.
class ClientField {
 public:
  bool Start(std::string* error) {
    if (!servers.Start(error)) return false;
    host = std::make_unique<ClientHost>(servers.ClientOptions(R"("options": "on")", getenv("FIELD_BENCH_LOG") ? engine::LogLevel::Info : engine::LogLevel::Error));
    if (!host->Start(*error)) return false;
    if (const char* step = road.EnterPlay(servers, kMaxFrames)) {
      *error = std::string("the client did not reach ") + step;
      return false;
    }
    Spawn();
    return static_cast<int>(actors.size()) == kActors;
  }

  ~ClientField() {
    if (host) host->Shutdown();
    DEZConnector::Destroy();
    servers.Stop();
  }

  void Frame() {
    pusher.Push(actors, ClientCoreFace::Get().RealtimeSinceStartup());
    frames.Step();
  }

  std::vector<MirelActor*> actors;

 private:
  // 500 of the sample world's wolves over the first capsule.
  void Spawn() {
    actors = MonsterGrid{.firstId = 100000, .type = 3, .spacing = 0.8f, .rowSpacing = 1.0f}.Spawn(kActors, "cap1");
    for (int i = 0; i < 5; ++i) frames.Step();  // their models and plates arrive
  }

  LocalFieldServers servers;
  std::unique_ptr<ClientHost> host;
  engine::testing::FrameDriver frames;
  LocalFieldRoad road{frames};
  FieldCommandPusher pusher{kPushesPerSecond, kFrame};
};

// The client starts once per process, as the shipped program does: one run
// of a fixed number of frames (ten seconds of play at 30 frames a second).
void BM_ClientField(benchmark::State& state) {
  ClientField field;
  std::string error;
  if (!field.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) field.Frame();
  state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_ClientField)->Name("BM_ClientField/500/frame")->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
