#pragma once

// Shared set-up of the party column's tests: the selected-target test bed
// (a field with its actors on the manual clock), the column opened through
// the view manager, and recording doubles of the faces it calls.
// Header-only.

#include <cstdint>
#include <string>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace party_test {

class PartyListTestBed : public target_test::TargetTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameStageData", R"([{"stageKey": "stage_a", "name": "stage_a_name"}])");
    AddTemplate(std::string(UIPartyMemberListPanel::kTemplatePath) + ".template", "UIPartyMemberListPanel",
                UIPartyMemberListPanel::BuildTemplate);
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    strings.texts = {{"party_invite_waiting", "Waiting {0}"}, {"party_navi_tower", "Tower {0}F"},
                     {"party_navi_field", "Field {0}F"},      {"stage_a_name", "Old Mine"},
                     {"party_board_config_26", "Searching"},  {"party_alert_exit", "Leave"}};
    contentRows.values[84] = 20000;
    self = SpawnSelf();
    list = UIPartyMemberListPanel::OpenAndGet();
    ASSERT_NE(list, nullptr);
    Frame();
  }

  static KVNF::PartyMember Member(std::int64_t id, const std::string& name, int level = 10) {
    KVNF::PartyMember m;
    m.set_id(id);
    m.set_name(name);
    m.set_guid("guid" + std::to_string(id));
    m.set_level(level);
    m.set_hp(50);
    m.set_hp_max(100);
    return m;
  }
  static KVNF::PartyInvited Invited(std::int64_t id, const std::string& name, int timeoutMs = 10000) {
    KVNF::PartyInvited i;
    i.set_id(id);
    i.set_name(name);
    i.set_level(7);
    i.set_timeout(timeoutMs);
    return i;
  }
  // A monster of the player's own, as a summon.
  MirelActor* Summon(std::int64_t id) {
    MirelActor* actor = SpawnOther(id, target_test::kMonsterKey, target_test::kMonsterType, 60, 120, "Golem");
    actor->SetOwner_instanceId(self->InstanceID());
    return actor;
  }
  UIPartyMemberListItem* At(std::size_t i) const { return list->_uiviewPartyMemberItems[i].Get(); }
  void TapButton(engine::Button* button) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
  }

  MirelHudField field;  // registers the list's view
  MirelControlActor* self = nullptr;
  UIPartyMemberListPanel* list = nullptr;
  RecordingGuildsParties party;
  ScopedFace<GuildsPartiesFace> partyFace{&party};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingContentRows contentRows;  // system value 84: the rescue time, 20 s
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
};

}  // namespace party_test
