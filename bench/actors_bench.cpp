// The actors' frame: a field of 500 actors that the server moves with 200
// commands a second around the local player, one frame at 30 frames a
// second; each repetition checks at its end that the monsters moved.
//   BM_ActorField/500/manager: the actor manager's frame update (the slow
//     part's queues at the update interval, state machines, movement,
//     models and visibility, culling and removal checks) after the
//     frame's share of server moves went into the actors' queues.
//   BM_ActorField/500/bare: the same frame as a plain loop over the same
//     actors calling each one's update, with the same commands queued.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/state/MirelActorStates.h"
#include "bench/FieldCommandPusher.h"
#include "bench/QuietLog.h"
#include "bench/MonsterGrid.h"
#include "core/MirelClock.h"
#include "data/rows/ContentRows.h"
#include "data/store/GameDB.h"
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
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

constexpr int kActors = 500;
constexpr int kActorsBenchPushesPerSecond = 200;
constexpr float kActorsBenchFrame = 1.0f / 30.0f;
constexpr const char* kActorsBenchCapsule = "cap1";

// 500 monsters spread over a 100 by 100 field, with their states.
class ActorField {
 public:
  ActorField() {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Error);
    GameDB::Cleanup(false);  // whatever another benchmark left open
    const QuietLog quiet;
    tables
        .Add("GameActorData", R"([{"key": 20001, "klass": "monster", "run": 300, "bodySize": 100,
                                   "model": "Monster/wolf"},
                                  {"key": 10001, "klass": "humanM", "run": 500, "bodySize": 100,
                                   "model": "Characters/Players00/pc_{0}_0000/body"}])")
        .Add("GameNpcType", R"([{"key": 1, "stringKey": "monster", "npcTypeGroup": 12, "selectOn": true,
                                 "hitOn": true, "cullEnable": false, "defaultEnemyTarget": true},
                                {"key": 0, "stringKey": "player", "npcTypeGroup": 16, "selectOn": true,
                                 "hitOn": true, "cullEnable": true, "isLoadModelPC": true}])")
        .Open();
    core.playScene = true;
    world.capsuleTable = {kActorsBenchCapsule};
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(kActorsBenchCapsule);
    MirelPlayScene::IsNetworkMode = true;
    camera.gameCamera = engine::Vector3(50.0f, 10.0f, -10.0f);
    driver.Step();
    self = SpawnSelf();
    actors = MonsterGrid{}.Spawn(kActors, kActorsBenchCapsule);
    driver.Step(3);  // the models arrive
    for (MirelActor* a : actors) a->Model().SetLoadedBaseModel(true);
  }
  ~ActorField() {
    MirelActorManager::Clear(true);
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("");
    MirelPlayScene::IsNetworkMode = false;
    engine::Engine::Reset();
  }

  // The local player in the middle of the field: the manager updates the
  // field only while there is one (and a game camera).
  static MirelControlActor* SpawnSelf() {
    KVNF::PC pc;
    pc.set_id(1);
    pc.set_key(10001);
    pc.set_type(0);
    pc.set_guid("self");
    pc.set_hp(100);
    pc.set_hp_max(100);
    pc.set_scale(1.0f);
    MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
    MirelActorSpawnManager::SpawnControlActor(pc, engine::Vector3(50.0f, 0.0f, 50.0f), engine::Vector3(), 0.0f, 5.0f,
                                              nullptr);
    return self;
  }

  // The local player and every monster are there; the watch of their
  // moves starts.
  bool Ready() {
    for (const MirelActor* a : actors) start.push_back(a->Position());
    return self && static_cast<int>(actors.size()) == kActors;
  }
  // After a second of frames or more, every monster that the commands
  // reached a third of a second before (each moves it 3 units the same
  // way) has left its place: the fault when the update did nothing.
  const char* Unmoved(benchmark::IterationCount frames) const {
    if (frames < 30) return nullptr;
    const std::size_t reached = std::min<std::size_t>(actors.size(), static_cast<std::size_t>(frames - 10) * 6);
    for (std::size_t i = 0; i < reached; ++i) {
      if (engine::Vector3::Distance(actors[i]->Position(), start[i]) < 0.5f) return "a monster did not move";
    }
    return nullptr;
  }

  void Tick() {
    presentation.calls.clear();  // its record stays one frame long
    now += kActorsBenchFrame;
    MirelClock::SetRealtimeSinceStartup(now);
    pusher.Push(actors, now);
  }

  engine::testing::FrameDriver driver;
  tablebuilder::FixtureTables tables;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  // The actors' own update: their models and plates stay out of it.
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  // The other subsystems the spawns and the actors' update call on (the
  // HUD's plates and level-up views, the mini-games' roulette models, the
  // combat's targets...), as the actor tests provide them.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  ContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  SkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  MirelActorStates states;
  MirelControlActor* self = nullptr;
  std::vector<MirelActor*> actors;
  std::vector<engine::Vector3> start;
  FieldCommandPusher pusher{kActorsBenchPushesPerSecond, kActorsBenchFrame};
  float now = 1.0f;
};

void BM_ActorFieldManager(benchmark::State& state) {
  ActorField field;
  if (!field.Ready()) {
    state.SkipWithError("actors missing");
    return;
  }
  for (auto _ : state) {
    field.Tick();
    MirelActorManager::UpdateActorManage(kActorsBenchFrame);
  }
  state.SetItemsProcessed(state.iterations() * kActors);
  if (const char* fault = field.Unmoved(state.iterations())) state.SkipWithError(fault);
}
BENCHMARK(BM_ActorFieldManager)->Name("BM_ActorField/500/manager")->Unit(benchmark::kMicrosecond);

void BM_ActorFieldBare(benchmark::State& state) {
  ActorField field;
  if (!field.Ready()) {
    state.SkipWithError("actors missing");
    return;
  }
  for (auto _ : state) {
    field.Tick();
    field.self->UpdateActor(kActorsBenchFrame);
    for (MirelActor* a : field.actors) a->UpdateActor(kActorsBenchFrame);
  }
  state.SetItemsProcessed(state.iterations() * kActors);
  if (const char* fault = field.Unmoved(state.iterations())) state.SkipWithError(fault);
}
BENCHMARK(BM_ActorFieldBare)->Name("BM_ActorField/500/bare")->Unit(benchmark::kMicrosecond);

}  // namespace
