// The actors' frame: a field of 500 actors that the server moves with 200
// commands a second, one frame at 30 frames a second.
//   BM_ActorField/500/manager: the actor manager's frame update (the slow
//     part's queues at the update interval, state machines, movement,
//     models and visibility, culling and removal checks) after the
//     frame's share of server moves went into the actors' queues.
//   BM_ActorField/500/bare: the same frame as a plain loop over the same
//     actors calling each one's update, with the same commands queued.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/state/MirelActorStates.h"
#include "bench/FieldCommandPusher.h"
#include "bench/MonsterGrid.h"
#include "core/MirelHelper.h"
#include "data/rows/ContentRows.h"
#include "data/rows/SkillRows.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/MirelActorEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/FrameDriver.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

constexpr int kActors = 500;
constexpr int kPushesPerSecond = 200;
constexpr float kFrame = 1.0f / 30.0f;
constexpr const char* kCapsule = "cap1";

// 500 monsters spread over a 100 by 100 field, with their states.
class ActorField {
 public:
  ActorField() {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Error);
    tables
        .Add("GameActorData", R"([{"key": 20001, "klass": "monster", "run": 300, "bodySize": 100,
                                   "model": "Monster/wolf"}])")
        .Add("GameNpcType", R"([{"key": 1, "stringKey": "monster", "npcTypeGroup": 12, "selectOn": true,
                                 "hitOn": true, "cullEnable": false, "defaultEnemyTarget": true}])")
        .Open();
    core.playScene = true;
    world.capsuleTable = {kCapsule};
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(kCapsule);
    MirelPlayScene::IsNetworkMode = true;
    driver.Step();
    actors = MonsterGrid{}.Spawn(kActors, kCapsule);
    driver.Step(3);  // the models arrive
    for (MirelActor* a : actors) a->Model().SetLoadedBaseModel(true);
  }
  ~ActorField() {
    MirelActorManager::Clear(true);
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("");
    MirelPlayScene::IsNetworkMode = false;
    engine::Engine::Reset();
  }

  void Tick() {
    presentation.calls.clear();  // its record stays one frame long
    now += kFrame;
    MirelHelper::SetRealtimeSinceStartup(now);
    pusher.Push(actors, now);
  }

  engine::testing::FrameDriver driver;
  tablebuilder::FixtureTables tables;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // The actors' own update: their models and plates stay out of it.
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  ContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  SkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  MirelActorStates states;
  std::vector<MirelActor*> actors;
  FieldCommandPusher pusher{kPushesPerSecond, kFrame};
  float now = 1.0f;
};

void BM_ActorFieldManager(benchmark::State& state) {
  ActorField field;
  if (static_cast<int>(field.actors.size()) != kActors) state.SkipWithError("actors missing");
  for (auto _ : state) {
    field.Tick();
    MirelActorManager::UpdateActorManage(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_ActorFieldManager)->Name("BM_ActorField/500/manager")->Unit(benchmark::kMicrosecond);

void BM_ActorFieldBare(benchmark::State& state) {
  ActorField field;
  if (static_cast<int>(field.actors.size()) != kActors) state.SkipWithError("actors missing");
  for (auto _ : state) {
    field.Tick();
    for (MirelActor* a : field.actors) a->UpdateActor(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_ActorFieldBare)->Name("BM_ActorField/500/bare")->Unit(benchmark::kMicrosecond);

}  // namespace
