/*
 * Prepares a small game world for target-panel tests: service doubles, data tables, panel
 * templates and helpers that spawn actors. Derived fixtures join in through AddTables and
 * AddTemplates, which SetUp calls before the tables are opened and the assets packed. A test then
 * spawns an actor, shows it through Info() and moves time with Frame, which advances the engine,
 * the game clock and the actor manager together. Some of the state is static or held by default
 * instances, so TearDown puts it back before the base fixture is torn down.
 */
#include "ui/hud/target/testing/TargetTestBed.h"

#include <gtest/gtest.h>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActors.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "core/MirelClock.h"
#include "core/play/MirelPlayScene.h"
#include "data/rows/GameActorData.h"
#include "data/rows/SkillRows.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorld.h"
#include "ui/framework/Manager.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/UIBuffHighLightIcon.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UISelectedActorInfo.h"
#include "ui/hud/target/UISelectedBossActorInfo.h"
#include "ui/hud/target/UISelectedNPCActorInfo.h"

namespace target_test {

// Each double stands before the ScopedFace that points to it, so the face is destroyed first.
// MirelActors and SkillRows are the game's own classes; the others are recorders.
struct TargetTestBed::Doubles {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  MirelActors fieldActors;
  ScopedFace<ActorsFace> fieldActorsFace{&fieldActors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  SkillRows skillRowsAnswers;
  ScopedFace<SkillRowsFace> skillRowsAnswersFace{&skillRowsAnswers};
};

// The references are bound to objects inside doubles_, so the class has to declare doubles_ ahead
// of them: members are initialised in declaration order, whatever the order written here.
TargetTestBed::TargetTestBed()
    : doubles_(std::make_unique<Doubles>()),
      strings(doubles_->strings),
      items_(doubles_->items),
      world(doubles_->world),
      pvp(doubles_->pvp),
      fieldActors(doubles_->fieldActors),
      presentation(doubles_->presentation),
      combat(doubles_->combat),
      skillRowsAnswers(doubles_->skillRowsAnswers) {}

// Defaulted here because the unique_ptr needs the complete Doubles type to delete it.
TargetTestBed::~TargetTestBed() = default;

void TargetTestBed::SetUp() {
  WidgetsTestBed::SetUp();
  // The smith has a GameActionMenuData row with an icon and the guard has none, which gives tests
  // an NPC of either sort. In GameNpcType, the player and monster share a targetInfo value while
  // boss, npc, crop and seed each have their own.
  tables
      .Add("GameActorData", R"([
        {"key": 10001, "klass": "humanM", "walk": 200, "run": 500, "bodySize": 100, "model": "Characters/Players00/pc_{0}_0000/body",
         "rangeDetect": 100},
        {"key": 20001, "stringKey": "actor_wolf", "klass": "monster", "bodySize": 100, "model": "Monster/wolf",
         "rangeDetect": 100},
        {"key": 40001, "stringKey": "actor_boss", "klass": "boss", "bodySize": 400, "model": "Monster/boss"},
        {"key": 50001, "stringKey": "actor_smith", "type": "npc", "klass": "smith", "model": "Npc/smith"},
        {"key": 50002, "stringKey": "actor_guard", "type": "npc", "klass": "guard", "model": "Npc/guard"}])")
      .Add("GameNpcType", R"([
        {"key": 0, "stringKey": "player", "npcTypeGroup": 16, "selectOn": true, "hitOn": true, "targetInfo": 1},
        {"key": 1, "stringKey": "monster", "npcTypeGroup": 12, "selectOn": true, "hitOn": true, "targetInfo": 1},
        {"key": 2, "stringKey": "boss", "npcTypeGroup": 3, "selectOn": true, "hitOn": true, "targetInfo": 2},
        {"key": 3, "stringKey": "object", "npcTypeGroup": 14, "selectOn": true, "targetInfo": 0},
        {"key": 4, "stringKey": "npc", "npcTypeGroup": 13, "selectOn": true, "targetInfo": 3, "npcTalkBtnOn": 1},
        {"key": 5, "stringKey": "herb", "npcTypeGroup": 14, "selectOn": true, "gatherBtnOn": 1, "npcTalkBtnOn": 1},
        {"key": 6, "stringKey": "corpse", "npcTypeGroup": 14, "selectOn": true, "gatherBtnOn": 1},
        {"key": 7, "stringKey": "crop", "npcTypeGroup": 14, "selectOn": true, "targetInfo": 4},
        {"key": 8, "stringKey": "seed", "npcTypeGroup": 14, "selectOn": true, "targetInfo": 5}])")
      .Add("GameActionMenuData", R"([{"key": 1, "type": "npc", "klass": "smith", "abilityIcon": ["ingame_npc_shop"]}])")
      .Add("GameSkillWeaponType", R"([
        {"index": 1, "klass": "boss", "itemType": "sword", "iconRes": "null", "hpGaugeLineType": 1}])")
      .Add("GameHpLineData", R"([{"key": 1010005, "hpGaugeLine": 4}])")
      .Add("GameBuffData", BuffRows())
      .Add("GamebuffActData", BuffActRows());
  // The derived fixture's rows have to be in before Open, just as its templates have to be in
  // before Pack below.
  AddTables(tables);
  tables.Open();
  AddTemplate(UISelectedActorInfo::kTemplatePath, "UISelectedActorInfo",
              [](engine::SceneObject& root) { UISelectedActorInfo::BuildTemplate(root); });
  AddTemplate(UISelectedBossActorInfo::kTemplatePath, "UISelectedBossActorInfo",
              [](engine::SceneObject& root) { UISelectedBossActorInfo::BuildTemplate(root); });
  AddTemplate(UISelectedNPCActorInfo::kTemplatePath, "UISelectedNPCActorInfo",
              [](engine::SceneObject& root) { UISelectedNPCActorInfo::BuildTemplate(root); });
  AddTemplate(UIBuffState::kIconTemplate, "UIBuffIcon", [](engine::SceneObject& root) { UIBuffIcon::BuildTemplate(root); });
  AddTemplate(UIBuffState::kHighLightIconTemplate, "UIBuffHighLightIcon",
              [](engine::SceneObject& root) { UIBuffHighLightIcon::BuildTemplate(root); });
  AddTemplates();
  Pack();
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);  // the HUD layer
  core_.playScene = true;
  camera.gameCamera = engine::Vector3();
  // The capsule listed here is also made the current one and is the one SpawnOther passes along,
  // so spawned actors and the loaded map name the same capsule.
  world.capsuleTable = {kCapsule};
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(kCapsule);
  MirelPlayScene::IsNetworkMode = true;
  // One frame gives MirelClock a value from the engine's time before the test body starts.
  Frame();
}

void TargetTestBed::TearDown() {
  // The panel's owner is released before the actors it may be showing are cleared.
  MirelSelectActorInfo::ReleaseDefault();
  MirelActorManager::Clear(true);
  MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("");
  MirelPlayScene::IsNetworkMode = false;
  WidgetsTestBed::TearDown();
}

// Gives seven debuffs, 2101 to 2107, each using the act row of its own number, and buff 2199 with
// iconShow 0, which borrows act row 2101. The loop can end every row with a comma because the 2199
// row always follows.
std::string TargetTestBed::BuffRows() {
  std::string rows = "[";
  for (int key = 2101; key <= 2107; ++key) {
    rows += R"({"key": )" + std::to_string(key) + R"(, "buffDebuffType": "debuff", "buffActKey": )" +
            std::to_string(key) + R"(, "buffActKeyG": 0, "iconShow": 1},)";
  }
  return rows + R"({"key": 2199, "buffDebuffType": "buff", "buffActKey": 2101, "buffActKeyG": 0, "iconShow": 0}])";
}

std::string TargetTestBed::BuffActRows() {
  std::string rows = "[";
  for (int key = 2101; key <= 2107; ++key) {
    // Nothing follows this loop, so the comma goes before every row but the first.
    if (key > 2101) rows += ",";
    rows += R"({"key": )" + std::to_string(key) + R"(, "abnormalIcon": "UI/Buff/icon_)" + std::to_string(key) +
            R"(", "abnormalName": "buff_name", "abnormalInfo": "buff_info_)" + std::to_string(key) + R"(")" +
            (key == kHighLightBuffKey ? R"(, "abnormalUI_On": true})" : "}");
  }
  return rows + "]";
}

KVNF::PC TargetTestBed::Record(std::int64_t id, int key, int type, std::int64_t hp, std::int64_t hpMax) {
  KVNF::PC pc;
  pc.set_id(id);
  pc.set_key(key);
  pc.set_type(type);
  // The guid follows from the id, 70 giving "g70", so two records share a guid only if the test
  // sets it.
  pc.set_guid("g" + std::to_string(id));
  pc.set_hp(hp);
  pc.set_hp_max(hpMax);
  pc.set_scale(1.0f);
  pc.set_level(5);
  return pc;
}

MirelControlActor* TargetTestBed::SpawnSelf() {
  const KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
  // The control actor is created first and then spawned from the same record. It takes id 1, so
  // other actors in a test need other ids.
  MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
  MirelActorSpawnManager::SpawnControlActor(pc, engine::Vector3(), engine::Vector3(), 0.0f, 5.0f, nullptr);
  return self;
}

MirelActor* TargetTestBed::SpawnOther(std::int64_t id, int key, int type, std::int64_t hp, std::int64_t hpMax,
                                      const std::string& displayName, const engine::Vector3& at) {
  KVNF::PC pc = Record(id, key, type, hp, hpMax);
  MirelActor* actor = MirelActorSpawnManager::SpawnActor(pc, at, engine::Vector3(), 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  if (!actor) return nullptr;
  // Record leaves the name unset, so the display name is written on the actor afterwards. The head
  // info is likewise attached by hand as a child object.
  actor->PlayerData().displayName = displayName;
  engine::SceneObject::Create(MirelActorHeadInfo::kObjectName, actor->transform())->AddComponent<MirelActorHeadInfo>();
  return actor;
}

void TargetTestBed::SetHp(MirelActor& actor, std::int64_t hp) {
  // Builds a whole new record in which only the hit points are meant to change, so the maximum is
  // carried over from the actor.
  KVNF::PC pc = Record(actor.InstanceID(), actor.ActorData() ? actor.ActorData()->key : 0, 0, hp,
                       actor.PlayerData().MaxHP());
  // Record sets level 5, so the actor's own level is put back.
  pc.set_level(actor.PlayerData().Level());
  actor.PlayerData().SetPlayerData(pc);
}

void TargetTestBed::Frame(int n) {
  for (int i = 0; i < n; ++i) {
    // The engine steps first, because the clock is then set from the engine's new time and the
    // actors update after both. At 30 frames a second, Frame(45) is 1.5 seconds.
    frames.Step();
    MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
    MirelActorManager::UpdateActorManage(static_cast<float>(frames.frameDelta()));
  }
}

MirelSelectActorInfo& TargetTestBed::Info() { return *MirelSelectActorInfo::getDefault(); }

// Returns the base type; a test that needs a particular panel casts it and checks the result.
UISelectedActorInfo* TargetTestBed::View() { return Info().CurrentView(); }

}  // namespace target_test
