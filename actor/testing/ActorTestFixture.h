#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelActors.h"
#include "actor/MirelControlActor.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/FrameDriver.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/FaceSlot.h"
#include "data/rows/GameAnimatorData.h"
#include "data/rows/GameDeathPhysicsData.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/SkillRows.h"
#include "data/strings/GameDataCache.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingSettings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "core/MirelHelper.h"

namespace actortest {

// Actor rows and npc types of the tests.
constexpr int kPlayerKey = 10001, kMonsterKey = 20001, kStoneKey = 30001, kBossKey = 40001, kNpcKey = 50001;
constexpr int kPlayerType = 0, kMonsterType = 1, kStoneType = 2, kNpcType = 3, kBossType = 4, kObjectType = 5,
              kShadowType = 6, kUncullType = 7;
constexpr const char* kCapsule = "cap1";

// A server record of an actor with full HP at scale 1 ("g" and the id as
// its guid unless given).
inline KVNF::PC PcRecord(std::int64_t id, int key, int type, const std::string& guid = "") {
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

// A field with a play scene, a game camera at the origin, the actors' face,
// one capsule in the world's table and the actor and npc type rows above,
// on the manual clock. Every actor, pool and static goes with the engine's
// reset.
class ActorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    tables
        .Add("GameActorData", R"([
          {"key": 10001, "klass": "humanM", "walk": 200, "run": 500, "fastrun": 800, "bodySize": 100,
           "model": "Character/{0}/body", "battleSight": 1500, "actionSight": 300, "rangeDetect": 100},
          {"key": 20001, "klass": "monster", "run": 300, "bodySize": 200, "model": "Monster/wolf",
           "modelVariationCount": 3, "rangeDetect": 100},
          {"key": 30001, "klass": "monster", "model": "Monster/stone", "bodySize": 100},
          {"key": 40001, "klass": "monster", "model": "Monster/boss", "bodySize": 400},
          {"key": 50001, "klass": "npc", "model": "Npc/smith", "bodySize": 100},
          {"key": 60001, "klass": "monster", "model": "null", "bodySize": 100}])")
        .Add("GameNpcType", R"([
          {"key": 0, "stringKey": "player", "npcTypeGroup": 16, "selectOn": true, "hitOn": true,
           "cullEnable": true, "isLoadModelPC": true},
          {"key": 1, "stringKey": "monster", "npcTypeGroup": 12, "selectOn": true, "hitOn": true,
           "cullEnable": true, "defaultEnemyTarget": true},
          {"key": 2, "stringKey": "stone", "npcTypeGroup": 19, "selectOn": true, "hitOn": true, "cullEnable": true},
          {"key": 3, "stringKey": "npc", "npcTypeGroup": 13, "selectOn": true, "cullEnable": true},
          {"key": 4, "stringKey": "boss", "npcTypeGroup": 3, "selectOn": true, "hitOn": true, "cullEnable": true,
           "defaultEnemyTarget": true},
          {"key": 5, "stringKey": "object", "npcTypeGroup": 14, "selectOn": true, "emotion": true},
          {"key": 6, "stringKey": "shadow", "npcTypeGroup": 6, "selectOn": true},
          {"key": 7, "stringKey": "uncull", "npcTypeGroup": 12, "selectOn": true, "cullEnable": false},
          {"key": 8, "stringKey": "thumbnail_player", "npcTypeGroup": 16, "isLoadModelPC": true},
          {"key": 9, "stringKey": "thumbnail_monster", "npcTypeGroup": 12}])");
    AddTables(tables);
    tables.Open();
    core.playScene = true;
    camera.gameCamera = engine::Vector3();
    world.capsuleTable = {kCapsule, "cap2"};
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(kCapsule);
    MirelPlayScene::IsNetworkMode = true;
    driver.Step();
    MirelHelper::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
  }

  void TearDown() override {
    MirelActorManager::Clear(true);
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("");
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

  // More rows of a test's own, added before the tables open.
  virtual void AddTables(tablebuilder::FixtureTables&) {}

  static KVNF::PC Record(std::int64_t id, int key, int type, const std::string& guid = "") {
    return PcRecord(id, key, type, guid);
  }

  // The local player, spawned into the capsule with its model loaded.
  MirelControlActor* SpawnSelf(const engine::Vector3& at = {}) {
    const KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
    MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
    MirelActorSpawnManager::SpawnControlActor(pc, at, engine::Vector3(), 0.0f, 5.0f, nullptr);
    return self;
  }

  // A server actor spawned into the capsule (its model waits for culling).
  MirelActor* SpawnOther(std::int64_t id, int key, int type, const engine::Vector3& at = {}, std::int64_t owner = 0) {
    KVNF::PC pc = Record(id, key, type);
    pc.set_owner_id(owner);
    return MirelActorSpawnManager::SpawnActor(pc, at, engine::Vector3(), 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  }

  // A monster that never culls near the local player (spawned first when
  // missing), with its model in and its animator started.
  MirelActor* LoadedMonster(std::int64_t id = 5) {
    if (!MirelControlActor::Get()) SpawnSelf();
    MirelActor* actor = SpawnOther(id, kMonsterKey, kUncullType, {3, 0, 0});
    actor->RunPendingModelLoad();
    Frame(3);
    return actor;
  }

  // Steps one frame of the main scene's actor update.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      driver.Step();
      MirelHelper::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
      MirelActorManager::UpdateActorManage(static_cast<float>(driver.frameDelta()));
    }
  }

  engine::testing::FrameDriver driver;
  tablebuilder::FixtureTables tables;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // No models load: each actor counts its model as in by itself (a test
  // may provide the real presentation over it).
  RecordingActorPresentation fieldPresentation;
  ScopedFace<ActorPresentationFace> fieldPresentationFace{&fieldPresentation};
  // The actor rows' own answers (models, controller paths).
  SkillRows fieldSkillRows;
  ScopedFace<SkillRowsFace> fieldSkillRowsFace{&fieldSkillRows};
  // The actors' own face over the manager (a test may provide another).
  MirelActors fieldActors;
  ScopedFace<ActorsFace> fieldActorsFace{&fieldActors};
  // What the local player tells the HUD and the skill HUD, and the
  // settings the players' looks read (a test may provide others).
  RecordingHud fieldHud;
  ScopedFace<HudFace> fieldHudFace{&fieldHud};
  RecordingCombat fieldCombat;
  ScopedFace<CombatFace> fieldCombatFace{&fieldCombat};
  RecordingSettings fieldSettings;
  ScopedFace<SettingsFace> fieldSettingsFace{&fieldSettings};

 private:
  engine::LogLevel previousLevel_ = engine::Log::Level();
};

}  // namespace actortest
