#pragma once

// Shared set-up of the field HUD's view tests: the selected-target test bed
// (a field with its actors on the manual clock), the field HUD's views
// registered with the view manager, rows of NPCs, shops and searchable
// actors, and recording doubles of the faces the views call. Header-only.

#include <cstdint>
#include <string>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "data/rows/SkillRows.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace field_test {

// Searchable kinds and NPCs beside the target bed's rows.
constexpr int kSearchMobType = 10, kSearchPcType = 11, kMapNpcType = 12;
constexpr int kPotionKey = 60001, kTowerKey = 60002, kElderKey = 60003, kScoutKey = 60004;

class FieldHudTestBed : public target_test::TargetTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameStageData", R"([{"stageKey": "stage_a", "name": "stage_a_name"}])")
        .Add("GameNpcType", R"([
          {"key": 10, "stringKey": "mob", "npcTypeGroup": 12, "selectOn": true, "hitOn": true, "targetInfo": 1,
           "searchList": true, "searchListTab": "mob", "nameOn": true},
          {"key": 11, "stringKey": "pc", "npcTypeGroup": 16, "selectOn": true, "hitOn": true, "targetInfo": 1,
           "searchList": true, "searchListTab": "pc"},
          {"key": 12, "stringKey": "mapnpc", "npcTypeGroup": 13, "selectOn": true, "targetInfo": 3,
           "searchList": true, "searchListTab": "npc", "worldMapMark": 1, "nameOn": true}])")
        .Add("GameActorData", R"([
          {"key": 60001, "stringKey": "actor_potion", "type": "npc", "klass": "shopPotion_01", "model": "Npc/a"},
          {"key": 60002, "stringKey": "actor_tower", "type": "npc", "klass": "towerin", "model": "Npc/b"},
          {"key": 60003, "stringKey": "actor_elder", "type": "npc", "klass": "elder", "model": "Npc/c"},
          {"key": 60004, "stringKey": "actor_scout", "klass": "humanM", "model": "Character/{0}/body"}])")
        .Add("GameActionMenuData", R"([{"key": 2, "type": "npc", "klass": "shopPotion_01",
          "abilityIcon": ["ingame_npc_potion"], "abilityString": ["ability_potion"]}])");
    AddTemplate(std::string(UIPartyMemberListPanel::kTemplatePath) + ".template", "UIPartyMemberListPanel",
                UIPartyMemberListPanel::BuildTemplate);
    AddTemplate(std::string(UIMinimapNpcTarget::kTemplatePath) + ".template", "UIMinimapNpcTarget",
                UIMinimapNpcTarget::BuildTemplate);
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    contentRows.values[84] = 20000;
    self = SpawnSelf();
  }

  // The player sees 10 units around, and every actor's model counts as
  // arrived, as the battle sight needs them.
  void Sight() {
    self->SetBattleSight(10.0f);
    for (MirelActor* actor : MirelActorManager::GetActorValueList())
      if (actor) actor->Model().SetLoadedBaseModel(true);
  }
  void TapButton(engine::Button* button) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
  }

  MirelHudField field;  // registers the field HUD's views
  MirelControlActor* self = nullptr;
  RecordingGuildsParties party;
  ScopedFace<GuildsPartiesFace> partyFace{&party};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  // The actor rows' own answers (models and their controller paths).
  SkillRows skillRowsAnswers;
  ScopedFace<SkillRowsFace> skillRowsAnswersFace{&skillRowsAnswers};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingContentRows contentRows;  // system value 84: the rescue time, 20 s
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
};

}  // namespace field_test
