#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actor/MirelActors.h"
#include "actor/MirelPickableObject.h"
#include "data/rows/SkillRows.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/testing/FrameDriver.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"

class MirelActor;
class MirelControlActor;
namespace KVNF {
class PC;
}  // namespace KVNF

namespace actortest {

// Actor rows and npc types of the tests.
constexpr int kPlayerKey = 10001, kMonsterKey = 20001, kStoneKey = 30001, kBossKey = 40001, kNpcKey = 50001;
constexpr int kPlayerType = 0, kMonsterType = 1, kStoneType = 2, kNpcType = 3, kBossType = 4, kObjectType = 5,
              kShadowType = 6, kUncullType = 7;
constexpr const char* kCapsule = "cap1";

// A server record of an actor with full HP at scale 1 ("g" and the id as
// its guid unless given).
KVNF::PC PcRecord(std::int64_t id, int key, int type, const std::string& guid = "");

// A housing seat "C1#25&1" with emotion 11 on a new scene object named
// "chair", walked to at `startPoint`.
MirelPickableObject HousingSeat(const engine::Vector3& startPoint);

// A field with a play scene, a game camera at the origin, the actors' face,
// one capsule in the world's table and the actor and npc type rows above,
// on the manual clock. Every actor, pool and static goes with the engine's
// reset.
class ActorTest : public ::testing::Test {
 protected:
  ActorTest();
  ~ActorTest() override;

  void SetUp() override;
  void TearDown() override;

  // More rows of a test's own, added before the tables open.
  virtual void AddTables(tablebuilder::FixtureTables&) {}

  static KVNF::PC Record(std::int64_t id, int key, int type, const std::string& guid = "");

  // The local player, spawned into the capsule with its model loaded.
  MirelControlActor* SpawnSelf(const engine::Vector3& at = {});

  // A server actor spawned into the capsule (its model waits for culling).
  MirelActor* SpawnOther(std::int64_t id, int key, int type, const engine::Vector3& at = {}, std::int64_t owner = 0);

  // A monster that never culls near the local player (spawned first when
  // missing), with its model in and its animator started.
  MirelActor* LoadedMonster(std::int64_t id = 5);

  // Steps one frame of the main scene's actor update.
  void Frame(int frames = 1);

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
  // What the actors say reaches chat's speech balloons.
  RecordingChat fieldChat;
  ScopedFace<ChatFace> fieldChatFace{&fieldChat};
  RecordingCrafting fieldCrafting;
  ScopedFace<CraftingFace> fieldCraftingFace{&fieldCrafting};
  RecordingGuildsParties fieldGuildsParties;
  ScopedFace<GuildsPartiesFace> fieldGuildsPartiesFace{&fieldGuildsParties};
  RecordingWorldMap fieldWorldMap;
  ScopedFace<WorldMapFace> fieldWorldMapFace{&fieldWorldMap};
  // The jumps' arrival sounds.
  RecordingPlatform fieldPlatform;
  ScopedFace<PlatformFace> fieldPlatformFace{&fieldPlatform};
  RecordingTutorials fieldTutorials;
  ScopedFace<TutorialsFace> fieldTutorialsFace{&fieldTutorials};
  RecordingDungeons fieldDungeons;
  ScopedFace<DungeonsFace> fieldDungeonsFace{&fieldDungeons};
  RecordingPvp fieldPvp;
  ScopedFace<PvpFace> fieldPvpFace{&fieldPvp};
  RecordingMiniGames fieldMiniGames;
  ScopedFace<MiniGamesFace> fieldMiniGamesFace{&fieldMiniGames};
  // Whether an NPC dialog shows (a test may provide another).
  RecordingQuests fieldQuests;
  ScopedFace<QuestsFace> fieldQuestsFace{&fieldQuests};
  // The content panels of the top bar.
  RecordingWidgets fieldWidgets;
  ScopedFace<WidgetsFace> fieldWidgetsFace{&fieldWidgets};

 private:
  engine::LogLevel previousLevel_ = engine::Log::Level();
};

}  // namespace actortest
