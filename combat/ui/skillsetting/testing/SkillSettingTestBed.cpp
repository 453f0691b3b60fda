/*
 * Prepares the fixture in which tests of the skill screen run, from the service doubles to an
 * opened panel. The constructor builds the doubles, SetUp then fills the data tables, packs the UI
 * templates and creates the player's actor, and Open puts the panel on the contents top bar. Tests
 * reach the doubles through references into one private struct, so what the screen records and
 * what a test sets are the same objects. Much of the state is static, so TearDown has to empty it
 * before the next test.
 */
#include "combat/ui/skillsetting/testing/SkillSettingTestBed.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "combat/ui/skillsetting/UISkillUpPopup.h"
#include "core/MirelPlayer.h"
#include "data/rows/SkillRows.h"
#include "engine/ui/Canvas.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace skillsetting_test {

// Each double stands before the face that points to it. Members are destroyed in reverse order, so
// a face goes before its double and is not left pointing at a destroyed object.
struct SkillSettingTest::Doubles {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  SkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  RecordingUIFramework uiFramework;
  ScopedFace<UIFrameworkFace> uiFrameworkFace{&uiFramework};
};

// The header declares doubles_ ahead of the references, so the struct exists by the time they bind
// to its members.
SkillSettingTest::SkillSettingTest()
    : doubles_(std::make_unique<Doubles>()),
      strings(doubles_->strings),
      items_(doubles_->items),
      skillRows(doubles_->skillRows),
      rows(doubles_->rows),
      assets(doubles_->assets),
      tutorials(doubles_->tutorials),
      connector(doubles_->connector),
      collections(doubles_->collections),
      uiFramework(doubles_->uiFramework) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Doubles type to
// delete it.
SkillSettingTest::~SkillSettingTest() = default;

void SkillSettingTest::SetUp() {
  WidgetsTestBed::SetUp();
  // Skills 21 and 22 carry weaponItemType 16 (kSword) and 23 carries 32 (kBow); 21 and 23 share
  // styleTab 1 while 22 is on 2. Only 21 has a second level row, so it is the one that can go from
  // level 1 to 2.
  tables
      .Add("GameActorData", R"([{"key": 10001, "klass": "humanM", "model": "null", "bodySize": 100}])")
      .Add("GameNpcType", R"([{"key": 0, "stringKey": "player", "npcTypeGroup": 16}])")
      .Add("GameSkillData", R"([
        {"key": 21, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "styleTab": 1,
         "skillNameString": "name_21", "skillCoolTime": 1500, "skillCastingTime": 500, "cpIcon01": "Skill/cp"},
        {"key": 22, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "styleTab": 2},
        {"key": 23, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "styleTab": 1}])")
      .Add("GameSkillKlass", R"([
        {"skillKey": 21, "actorKlass": 8, "weaponItemType": 16}, {"skillKey": 22, "actorKlass": 8, "weaponItemType": 16},
        {"skillKey": 23, "actorKlass": 8, "weaponItemType": 32}])")
      .Add("GameSkillSPControlData", R"([
        {"key": "21_1", "skillBaseKey": 21, "skillLevel": 1, "skillRequireLv": 1, "pointValue01": 2},
        {"key": "21_2", "skillBaseKey": 21, "skillLevel": 2, "skillRequireLv": 5, "pointValue01": 3},
        {"key": "22_1", "skillBaseKey": 22, "skillLevel": 1, "skillRequireLv": 4},
        {"key": "23_1", "skillBaseKey": 23, "skillLevel": 1, "skillRequireLv": 1}])")
      .Add("GameSkillWeaponType", R"([{"index": 3, "klass": "humanM", "itemType": "sword", "iconRes": "null"}])")
      .Open();
  strings.texts["skUI_skillText"] = "Skills";
  strings.texts["skUI_skPickUpBtnText"] = "Level up";
  strings.texts["name_21"] = "Slash";
  // The templates are added before Pack, and the top bar is made after it.
  AddContentsTopbarTemplate();
  AddTemplate(std::string(UISkillSettingPanel::kTemplatePath) + ".template", "UISkillSettingPanel",
              UISkillSettingPanel::BuildTemplate);
  AddTemplate(std::string(UISkillUpPopup::kTemplatePath) + ".template", "UISkillUpPopup",
              UISkillUpPopup::BuildTemplate);
  Pack();
  ASSERT_NE(MakeContentsTopbar(), nullptr);
  self = MirelActorManager::CreateControlActor(10001, 0, "me", 1, "g1");
  // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still runs.
  ASSERT_NE(self, nullptr);
  // The same 8 as the actorKlass of the GameSkillKlass rows above.
  self->SetActorKlassType(8);
  // Level 10 meets each skillRequireLv in the rows, the highest being 5 for the second level of
  // skill 21.
  self->PlayerData().SetLevel(10);
  frames.Step();
}

void SkillSettingTest::TearDown() {
  // The panel is popped and given three frames while the actor and the player's data still exist;
  // only then are they cleared.
  UIContentsTopbar::PopContents();
  frames.Step(3);
  MirelActorManager::Clear(true);
  MirelControlActorSkillSlot::ClearVariables();
  UISkillSettingPanelContext::ResetViewSkillItemList();
  // These maps are static and would carry the skills and items of one test into the next.
  MirelPlayer::haveSkillDataDic.clear();
  MirelPlayer::dicHaveCommonItem.clear();
  MirelNetowrkEventReceiver::ClearVariables();
  WidgetsTestBed::TearDown();
  ShowUIContentsParam::ClearPool();
}

// The panel is created under the test canvas before it is pushed, and three frames pass before it
// is returned, so the caller gets it after its first updates.
UISkillSettingPanel* SkillSettingTest::Open() {
  UISkillSettingPanel::CreateOrGetDefault(canvas->transform());
  UIContentsTopbar::PushContents<UISkillSettingPanel>();
  frames.Step(3);
  return UISkillSettingPanel::GetDefault();
}

}  // namespace skillsetting_test
