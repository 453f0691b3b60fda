/*
 * Prepares a field HUD test by putting recording doubles behind the service faces, adding table
 * rows and view templates, and spawning the player's actor. The constructor creates the Doubles
 * struct and binds the fixture's reference members to its parts, which is how derived tests reach
 * them. SetUp runs the target bed's set-up before adding its own state. Sight and TapButton are
 * helpers for the test body; Sight needs the actor that SetUp stores in self.
 */
#include "ui/hud/field/testing/FieldHudTestBed.h"

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "data/rows/SkillRows.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"

namespace field_test {

// Every double stands directly before the ScopedFace that takes its address. Members are built in
// this order and destroyed in reverse, so a double outlives the face that points to it; a new pair
// has to keep the order.
struct FieldHudTestBed::Doubles {
  // Comes first, so it is built before all the doubles and destroyed after them.
  MirelHudField field;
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
  SkillRows skillRowsAnswers;
  ScopedFace<SkillRowsFace> skillRowsAnswersFace{&skillRowsAnswers};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  // The fixture has no reference to this double, so its face is covered but tests cannot read or
  // set it.
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
};

// The header declares doubles_ ahead of the reference members, and members are initialised in
// declaration order, so the struct exists when the references bind. Moving doubles_ below them
// would make these initialisers read a pointer that is not yet set.
FieldHudTestBed::FieldHudTestBed()
    : doubles_(std::make_unique<Doubles>()),
      field(doubles_->field),
      party(doubles_->party),
      dungeons(doubles_->dungeons),
      servants(doubles_->servants),
      quests(doubles_->quests),
      presentation(doubles_->presentation),
      skillRowsAnswers(doubles_->skillRowsAnswers),
      tutorials(doubles_->tutorials),
      ui(doubles_->ui),
      assets(doubles_->assets),
      contentRows(doubles_->contentRows),
      combat(doubles_->combat),
      pvp(doubles_->pvp),
      privateLand(doubles_->privateLand),
      connector(doubles_->connector) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Doubles type to
// delete it.
FieldHudTestBed::~FieldHudTestBed() = default;

// The keys of these rows match the constants in the header: 10 to 12 for the NPC types and 60001
// to 60004 for the actors. The potion actor and the action menu row share the type "npc" and the
// klass "shopPotion_01"; the tower and elder actors have no such row here. The stage's name is
// itself a text key, which the party test bed maps to "Old Mine".
void FieldHudTestBed::AddTables(tablebuilder::FixtureTables& t) {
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
        {"key": 60004, "stringKey": "actor_scout", "klass": "humanM", "model": "Characters/Players00/pc_{0}_0000/body"}])")
      .Add("GameActionMenuData", R"([{"key": 2, "type": "npc", "klass": "shopPotion_01",
        "abilityIcon": ["ingame_npc_potion"], "abilityString": ["ability_potion"]}])");
  // The template's path is built from the view's own constant, so the two cannot drift apart.
  AddTemplate(std::string(UIPartyMemberListPanel::kTemplatePath) + ".template", "UIPartyMemberListPanel",
              UIPartyMemberListPanel::BuildTemplate);
  AddTemplate(std::string(UIMinimapNpcTarget::kTemplatePath) + ".template", "UIMinimapNpcTarget",
              UIMinimapNpcTarget::BuildTemplate);
  AddContentsTopbarTemplate();
}

void FieldHudTestBed::SetUp() {
  TargetTestBed::SetUp();
  // The rescue time is held in milliseconds: 20000 is 20 s.
  contentRows.values[84] = 20000;
  // self is null until this line, so a derived SetUp has to call this one before it uses the
  // player.
  self = SpawnSelf();
}

// Marks just the actors that exist at the time of the call; after spawning more, a test calls it
// again to have their models count as loaded.
void FieldHudTestBed::Sight() {
  self->SetBattleSight(10.0f);
  for (MirelActor* actor : MirelActorManager::GetActorValueList())
    if (actor) actor->Model().SetLoadedBaseModel(true);
}

// Taps at the centre of the button's rectangle through the test input instead of calling a click
// handler, so the result depends on where the button lies. The button must not be null.
void FieldHudTestBed::TapButton(engine::Button* button) {
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
}

}  // namespace field_test
