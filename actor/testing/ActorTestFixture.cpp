/*
 * Brings up a small play scene for actor tests and takes it down again, so that each test starts
 * from the same engine, tables and clock. SetUp resets the engine, opens the tables with any rows
 * a derived fixture adds, and puts the world into one capsule. The spawn helpers turn a server
 * record into an actor in that capsule. Frame then moves the engine, the game clock and the actors
 * forward together.
 */
#include "actor/testing/ActorTestFixture.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "core/play/MirelPlayScene.h"
#include "data/rows/GameAnimatorData.h"
#include "data/rows/GameDeathPhysicsData.h"
#include "data/rows/GameSkillActData.h"
#include "data/strings/GameDataCache.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelEnterPacketContext.h"

namespace actortest {

MirelPickableObject HousingSeat(const engine::Vector3& startPoint) {
  MirelPickableObject seat;
  seat.type = MirelPickableObject::kTypeHousingObject;
  seat.stringId = "C1#25&1";
  seat.emotionKey = 11;
  seat.targetTransform = engine::SceneObject::Create("chair")->transform();
  seat.housingStartPoint = startPoint;
  return seat;
}

KVNF::PC PcRecord(std::int64_t id, int key, int type, const std::string& guid) {
  KVNF::PC pc;
  pc.set_id(id);
  pc.set_key(key);
  pc.set_type(type);
  pc.set_guid(guid.empty() ? "g" + std::to_string(id) : guid);
  pc.set_hp(100);
  pc.set_hp_max(100);
  pc.set_scale(1.0f);
  return pc;
}

ActorTest::ActorTest() = default;
ActorTest::~ActorTest() = default;

void ActorTest::SetUp() {
  // The reset comes before anything else is built, so nothing from an earlier test's engine
  // remains underneath.
  engine::Engine::Reset();
  // Mutes log output below fatal for the test. The former level was read when the fixture was
  // constructed, and TearDown puts it back.
  engine::Log::SetLevel(engine::LogLevel::Fatal);
  // Types 1 and 7 are both in npc group 12, but 7 has culling off, which is why LoadedMonster uses
  // it. Actor 60001 has "null" as its model, for an actor without one.
  tables
      .Add("GameActorData", R"([
        {"key": 10001, "klass": "humanM", "walk": 200, "run": 500, "fastrun": 800, "bodySize": 100,
         "model": "Characters/Players00/pc_{0}_0000/body", "battleSight": 1500, "actionSight": 300, "rangeDetect": 100},
        {"key": 20001, "klass": "monster", "run": 300, "bodySize": 200, "model": "Monster/wolf",
         "modelVariationCount": 3, "rangeDetect": 100},
        {"key": 30001, "klass": "monster", "model": "Monster/stone", "bodySize": 100},
        {"key": 40001, "klass": "monster", "model": "Monster/boss", "bodySize": 400},
        {"key": 50001, "klass": "npc", "model": "Npc/smith", "bodySize": 100},
        {"key": 60001, "klass": "monster", "model": "null", "bodySize": 100}])")
      .Add("GameNpcType", R"([
        {"key": 0, "stringKey": "player", "npcTypeGroup": 16, "selectOn": true, "hitOn": true, "applybodyColor": 1,
         "cullEnable": true, "isLoadModelPC": true, "showPrivateLandEditMode": 1},
        {"key": 1, "stringKey": "monster", "npcTypeGroup": 12, "selectOn": true, "hitOn": true,
         "cullEnable": true, "defaultEnemyTarget": true},
        {"key": 2, "stringKey": "stone", "npcTypeGroup": 19, "selectOn": true, "hitOn": true, "cullEnable": true},
        {"key": 3, "stringKey": "npc", "npcTypeGroup": 13, "selectOn": true, "cullEnable": true, "talkRange": 500},
        {"key": 4, "stringKey": "boss", "npcTypeGroup": 3, "selectOn": true, "hitOn": true, "cullEnable": true,
         "defaultEnemyTarget": true},
        {"key": 5, "stringKey": "object", "npcTypeGroup": 14, "selectOn": true, "emotion": true},
        {"key": 6, "stringKey": "shadow", "npcTypeGroup": 6, "selectOn": true},
        {"key": 7, "stringKey": "uncull", "npcTypeGroup": 12, "selectOn": true, "cullEnable": false},
        {"key": 8, "stringKey": "thumbnail_player", "npcTypeGroup": 16, "isLoadModelPC": true},
        {"key": 9, "stringKey": "thumbnail_monster", "npcTypeGroup": 12}])");
  // Derived rows have to be in before Open, and they may add to the tables above.
  AddTables(tables);
  tables.Open();
  core.playScene = true;
  camera.gameCamera = engine::Vector3();
  world.capsuleTable = {kCapsule, "cap2"};
  // The same capsule that SpawnOther passes for its actors, so they appear where the local player
  // is.
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(kCapsule);
  MirelPlayScene::IsNetworkMode = true;
  driver.Step();
  // Sets the game clock to engine time after the first step, so that stamps taken before the first
  // Frame() already agree with it.
  MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

void ActorTest::TearDown() {
  // The actors go while the engine still stands, as their scene objects belong to it.
  MirelActorManager::Clear(true);
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("");
  // Static state outlives the fixture, so the network flag and the data caches below are put back
  // by hand.
  engine::Engine::Reset();
  MirelPlayScene::IsNetworkMode = false;
  GameDataCache::ReleaseDefault();
  // The rows that tests add differ from test to test under the same keys:
  // none stays cached for the next test.
  GameSkillActData::CachedData.clear();
  GameSkillActData::CachedDataBySkillKey.clear();
  GameDeathPhysicsData::ClearCache();
  GameAnimatorData::ClearCache();
  engine::Log::SetLevel(previousLevel_);
}

KVNF::PC ActorTest::Record(std::int64_t id, int key, int type, const std::string& guid) {
  return PcRecord(id, key, type, guid);
}

// The control actor is created first and then spawned from the same record. It takes id 1, so
// other actors of a test need different ids.
MirelControlActor* ActorTest::SpawnSelf(const engine::Vector3& at) {
  const KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
  MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
  MirelActorSpawnManager::SpawnControlActor(pc, at, engine::Vector3(), 0.0f, 5.0f, nullptr);
  return self;
}

// The owner is set on the record before the spawn reads it; the default 0 is passed on as it is.
MirelActor* ActorTest::SpawnOther(std::int64_t id, int key, int type, const engine::Vector3& at, std::int64_t owner) {
  KVNF::PC pc = Record(id, key, type);
  pc.set_owner_id(owner);
  return MirelActorSpawnManager::SpawnActor(pc, at, engine::Vector3(), 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
}

MirelActor* ActorTest::LoadedMonster(std::int64_t id) {
  // Reuses a local player the test has already spawned, wherever it stands, so the monster at x =
  // 3 is near it only if the player is near the origin.
  if (!MirelControlActor::Get()) SpawnSelf();
  MirelActor* actor = SpawnOther(id, kMonsterKey, kUncullType, {3, 0, 0});
  // Runs the waiting model load at once instead of leaving it to culling. The three frames after
  // it give the animator time to start.
  actor->RunPendingModelLoad();
  Frame(3);
  return actor;
}

// The order matters: the engine steps first, the game clock copies its new time, and the actors
// update last, so they see the time of the current frame. This overwrites a clock value that a
// test set by hand.
void ActorTest::Frame(int frames) {
  for (int i = 0; i < frames; ++i) {
    driver.Step();
    MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
    MirelActorManager::UpdateActorManage(static_cast<float>(driver.frameDelta()));
  }
}

}  // namespace actortest
