#pragma once

// Shared set-up of the selected-target tests: the widgets' test bed (a
// clean engine on the manual clock, a bundle of the HUD templates, the
// asset facade), a field with a play scene and its actors, and the rows of
// monsters, bosses, buffs and HP lines. Header-only.

#include <cstdint>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActors.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "data/rows/SkillRows.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingMiniGames.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UISelectedActorInfo.h"
#include "ui/hud/target/UISelectedBossActorInfo.h"
#include "ui/hud/target/UISelectedNPCActorInfo.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace target_test {

constexpr int kPlayerKey = 10001, kMonsterKey = 20001, kBossKey = 40001, kSmithKey = 50001, kGuardKey = 50002;
constexpr int kPlayerType = 0, kMonsterType = 1, kBossType = 2, kHiddenType = 3, kNpcType = 4, kHerbType = 5,
              kCorpseType = 6, kCropType = 7, kSeedType = 8;
constexpr const char* kCapsule = "cap1";

class TargetTestBed : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables
        .Add("GameActorData", R"([
          {"key": 10001, "klass": "humanM", "walk": 200, "run": 500, "bodySize": 100, "model": "Character/{0}/body",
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
    AddTables(tables);
    tables.Open();
    AddTemplate(UISelectedActorInfo::kTemplatePath, "UISelectedActorInfo",
                [](engine::SceneObject& root) { UISelectedActorInfo::BuildTemplate(root); });
    AddTemplate(UISelectedBossActorInfo::kTemplatePath, "UISelectedBossActorInfo",
                [](engine::SceneObject& root) { UISelectedBossActorInfo::BuildTemplate(root); });
    AddTemplate(UISelectedNPCActorInfo::kTemplatePath, "UISelectedNPCActorInfo",
                [](engine::SceneObject& root) { UISelectedNPCActorInfo::BuildTemplate(root); });
    AddTemplate(UIBuffState::kIconTemplate, "UIBuffIcon", [](engine::SceneObject& root) { UIBuffIcon::BuildTemplate(root); });
    AddTemplates();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);  // the HUD layer
    core_.playScene = true;
    camera.gameCamera = engine::Vector3();
    world.capsuleTable = {kCapsule};
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(kCapsule);
    MirelPlayScene::IsNetworkMode = true;
    Frame();
  }

  void TearDown() override {
    MirelSelectActorInfo::ReleaseDefault();
    MirelActorManager::Clear(true);
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID("");
    MirelPlayScene::IsNetworkMode = false;
    WidgetsTestBed::TearDown();
  }

  virtual void AddTables(tablebuilder::FixtureTables&) {}
  // Further templates of a test, packed with the bed's.
  virtual void AddTemplates() {}

  // Seven buffs that show an icon (2101..2107) and one that does not (2199).
  static std::string BuffRows() {
    std::string rows = "[";
    for (int key = 2101; key <= 2107; ++key) {
      rows += R"({"key": )" + std::to_string(key) + R"(, "buffDebuffType": "debuff", "buffActKey": )" +
              std::to_string(key) + R"(, "buffActKeyG": 0, "iconShow": 1},)";
    }
    return rows + R"({"key": 2199, "buffDebuffType": "buff", "buffActKey": 2101, "buffActKeyG": 0, "iconShow": 0}])";
  }
  static std::string BuffActRows() {
    std::string rows = "[";
    for (int key = 2101; key <= 2107; ++key) {
      if (key > 2101) rows += ",";
      rows += R"({"key": )" + std::to_string(key) + R"(, "abnormalIcon": "UI/Buff/icon_)" + std::to_string(key) +
              R"(", "abnormalName": "buff_name", "abnormalInfo": "buff_info_)" + std::to_string(key) + R"("})";
    }
    return rows + "]";
  }

  static KVNF::PC Record(std::int64_t id, int key, int type, std::int64_t hp = 100, std::int64_t hpMax = 100) {
    KVNF::PC pc;
    pc.set_id(id);
    pc.set_key(key);
    pc.set_type(type);
    pc.set_guid("g" + std::to_string(id));
    pc.set_hp(hp);
    pc.set_hp_max(hpMax);
    pc.set_scale(1.0f);
    pc.set_level(5);
    return pc;
  }

  MirelControlActor* SpawnSelf() {
    const KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
    MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
    MirelActorSpawnManager::SpawnControlActor(pc, engine::Vector3(), engine::Vector3(), 0.0f, 5.0f, nullptr);
    return self;
  }

  // A server actor with its name plate.
  MirelActor* SpawnOther(std::int64_t id, int key, int type, std::int64_t hp = 100, std::int64_t hpMax = 100,
                         const std::string& displayName = "Wolf", const engine::Vector3& at = {}) {
    KVNF::PC pc = Record(id, key, type, hp, hpMax);
    MirelActor* actor = MirelActorSpawnManager::SpawnActor(pc, at, engine::Vector3(), 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
    if (!actor) return nullptr;
    actor->PlayerData().displayName = displayName;
    engine::SceneObject::Create(MirelActorHeadInfo::kObjectName, actor->transform())->AddComponent<MirelActorHeadInfo>();
    return actor;
  }

  // The actor's record again, as an update from the server would set it.
  static void SetHp(MirelActor& actor, std::int64_t hp) {
    KVNF::PC pc = Record(actor.InstanceID(), actor.ActorData() ? actor.ActorData()->key : 0, 0, hp,
                         actor.PlayerData().MaxHP());
    pc.set_level(actor.PlayerData().Level());
    actor.PlayerData().SetPlayerData(pc);
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      frames.Step();
      MirelHelper::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
      MirelActorManager::UpdateActorManage(static_cast<float>(frames.frameDelta()));
    }
  }

  static MirelSelectActorInfo& Info() { return *MirelSelectActorInfo::getDefault(); }
  static UISelectedActorInfo* View() { return Info().CurrentView(); }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items_;
  ScopedFace<ItemsFace> itemsFace_{&items_};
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
  // The skill HUD the local player's capsule set-up asks of combat.
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  // The actor rows' own answers (models and their controller paths).
  SkillRows skillRowsAnswers;
  ScopedFace<SkillRowsFace> skillRowsAnswersFace{&skillRowsAnswers};
};

}  // namespace target_test
