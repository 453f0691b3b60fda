// The assembled client's field frame: the client signed in against the
// local servers in this process and in play in the sample world's first
// capsule, with 500 monsters that the server moves with 200 commands a
// second, one engine frame at 30 frames a second with every subsystem's
// frame work running (scenes, actors and their looks and plates, input
// and camera, world, combat, HUD, sound).
//   BM_ClientField/500/frame: that whole frame, the frame's share of server
//     moves sent before it as a command push through the local gateway
//     (the server's side is not timed); the client's connector, session
//     and play scene's handlers take them to the actors. Every repetition
//     starts a client of its own and checks at its end that every monster
//     moved and that monsters were drawn.
// Side by side with BM_ActorField/500/manager (actors_bench.cpp), the
// actor manager's update alone for the same field and pushes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/ActorCodes.h"
#include "actor/MirelActorModelState.h"
#include "app/ClientHost.h"
#include "bench/FieldMoveRecords.h"
#include "bench/MonsterGrid.h"
#include "data/store/GameDB.h"
#include "engine/testing/FrameDriver.h"
#include "net/connector/DEZConnector.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

namespace {

constexpr int kFieldBenchActors = 500;
constexpr int kFieldBenchPushesPerSecond = 200;
constexpr float kFieldBenchFrame = 1.0f / 30.0f;
constexpr const char* kFieldBenchCapsule = "cap1";
// The most frames a step of the road to play start may take.
constexpr int kMaxFrames = 20000;

// The client in play with the field of monsters.
class ClientField {
 public:
  bool Start(std::string* error) {
    // The client's start finds the static data closed, as in a process of
    // its own, whatever another benchmark left open.
    GameDB::Cleanup(false);
    if (!servers.Start(error)) return false;
    host = std::make_unique<ClientHost>(servers.ClientOptions(R"("options": "on")", getenv("FIELD_BENCH_LOG") ? engine::LogLevel::Info : engine::LogLevel::Error));
    if (!host->Start(*error)) return false;
    if (const char* step = road.EnterPlay(servers, kMaxFrames)) {
      *error = std::string("the client did not reach ") + step;
      return false;
    }
    Spawn();
    if (static_cast<int>(actors.size()) != kFieldBenchActors) {
      *error = std::to_string(actors.size()) + " of the monsters spawned";
      return false;
    }
    return true;
  }

  ~ClientField() {
    if (host) host->Shutdown();
    DEZConnector::Destroy();
    servers.Stop();
  }

  // The server's moves of the frame; false when they could not be sent.
  bool SendMoves() { return moves.Send(servers.field(), actors, kFieldBenchCapsule); }
  void Frame() { frames.Step(); }

  // Starts a watch of the monsters' moves from where they stand.
  void WatchMoves() {
    watchStart.clear();
    for (const MirelActor* a : actors) watchStart.push_back(a->Position());
    watchMoved.assign(actors.size(), false);
  }
  // Notes the monsters away from where the watch began.
  void NoteMoves() {
    for (std::size_t i = 0; i < actors.size(); ++i) {
      watchMoved[i] = watchMoved[i] || engine::Vector3::Distance(actors[i]->Position(), watchStart[i]) > 0.5f;
    }
  }
  // The monsters that moved since the watch began.
  int Moved() const { return static_cast<int>(std::count(watchMoved.begin(), watchMoved.end(), true)); }
  // The monsters drawn: the model in, enabled and not culled.
  int Drawn() const {
    int drawn = 0;
    for (const MirelActor* a : actors) {
      const MirelActorModelState& model = a->Model();
      drawn += model.IsLoadedBaseModel() && model.ActiveState() == ModelVisibleState::VISIBLE_ACTIVE &&
                       model.RenderState() == ModelVisibleState::VISIBLE_ACTIVE
                   ? 1
                   : 0;
    }
    return drawn;
  }

  std::vector<MirelActor*> actors;

 private:
  // 500 of the sample world's wolves over the first capsule.
  void Spawn() {
    actors = MonsterGrid{.firstId = 100000, .type = 3, .spacing = 0.8f, .rowSpacing = 1.0f}.Spawn(kFieldBenchActors, kFieldBenchCapsule);
    for (int i = 0; i < 5; ++i) frames.Step();  // their models and plates arrive
  }

  LocalFieldServers servers;
  std::unique_ptr<ClientHost> host;
  engine::testing::FrameDriver frames;
  LocalFieldRoad road{frames};
  FieldMoveRecords moves{kFieldBenchPushesPerSecond, kFieldBenchFrame};
  std::vector<engine::Vector3> watchStart;
  std::vector<bool> watchMoved;
};

// Each repetition starts its own client: one run of a fixed number of
// frames (ten seconds of play at 30 frames a second), in which every
// monster gets four moves.
void BM_ClientField(benchmark::State& state) {
  ClientField field;
  std::string error;
  if (!field.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  field.WatchMoves();
  bool sent = true;
  for (auto _ : state) {
    state.PauseTiming();  // the server's side, and the watch
    field.NoteMoves();
    sent = field.SendMoves() && sent;
    state.ResumeTiming();
    field.Frame();
  }
  field.NoteMoves();
  const int moved = field.Moved();
  const int drawn = field.Drawn();
  state.counters["moved"] = moved;
  state.counters["drawn"] = drawn;
  state.SetItemsProcessed(state.iterations() * kFieldBenchActors);
  if (!sent) {
    state.SkipWithError("the field server refused a push");
  } else if (moved < kFieldBenchActors) {
    state.SkipWithError((std::to_string(moved) + " of the monsters moved").c_str());
  } else if (drawn == 0) {
    state.SkipWithError("no monster was drawn");
  }
}
BENCHMARK(BM_ClientField)->Name("BM_ClientField/500/frame")->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
