/*
 * Tests the description panel and the strip of CP icons against small tables built in the fixture.
 * The panel tests read the label texts, the redraw counter and the movie key after each SetData,
 * for unowned and owned skills. The strip test links one strip icon to a separate tree icon and
 * follows a press from one to the other. Owned skills live in a static dictionary of the player,
 * which the fixture empties after each test.
 */
#include "combat/ui/skillsetting/UISkillSetSelectDescriptionPanel.h"

#include <gtest/gtest.h>

#include "combat/testing/CombatTestFixture.h"
#include "combat/ui/skillsetting/UIDownloadableMoviePlayer.h"
#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "combat/ui/skillsetting/UISkillSetSelectedSubCPIcon.h"
#include "combat/ui/skillsetting/testing/OwnedSkills.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/SkillRows.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"

namespace {

using skillsetting_test::Own;

using Panel = UISkillSetSelectDescriptionPanel;

// Skill 31 (cool time 2 s, casting 1.5 s, two CP entries): CP 1 level 1
// shortens its cool time, CP 2 level 1 changes a sub-skill's; skill 32
// has no cool time.
class DescriptionTest : public combattest::CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    strings.texts["name_31"] = "Whirl";
    root = engine::SceneObject::Create("screen");
    panel = Panel::Build(root->transform());
    // The panel's Start has to run before SetData can redraw the labels.
    Tick();
  }
  void TearDown() override {
    // The dictionary is static and outlives the fixture, so a skill owned in one test would
    // otherwise still be owned in the next.
    MirelPlayer::haveSkillDataDic.clear();
    CombatTest::TearDown();
  }
  void AddTables(tablebuilder::FixtureTables& t) override {
    // Skill 31 has two level rows, which makes its maximum level 2. The row for CP 2 names
    // sub-skill 99, so its casting time of 100 must not reach skill 31, and there is no row for CP
    // 1 at level 2.
    t.Add("GameSkillData", R"([
          {"key": 31, "skillNameString": "name_31", "skillCoolTime": 2000, "skillCastingTime": 1500,
           "cpIcon01": "Skill/cp_a", "cpIcon02": "Skill/cp_b"},
          {"key": 32, "skillCoolTime": 0}])")
        .Add("GameSkillSPControlData", R"([
          {"key": "31_1", "skillBaseKey": 31, "skillLevel": 1, "skillRequireLv": 1},
          {"key": "31_2", "skillBaseKey": 31, "skillLevel": 2, "skillRequireLv": 1}])")
        .Add("GameSkillCPControlLevelData", R"([
          {"key": "31_1_1", "skillBaseKey": 31, "skillCPNum": 1, "skillCPLevel": 1,
           "cpColumnName01": "skillCoolTime", "cpValue01": 1200},
          {"key": "31_2_1", "skillBaseKey": 31, "skillCPNum": 2, "skillCPLevel": 1, "cpSubSkillBaseKey01": 99,
           "cpColumnName01": "skillCastingTime", "cpValue01": 100}])");
  }
  static UISkillSetListItemContext Item(int key) {
    UISkillSetListItemContext item;
    item.SetData(GameSkillData::Find(key));
    return item;
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes first and never points to a destroyed recorder.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  SkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  engine::SceneObject* root = nullptr;
  Panel* panel = nullptr;
};

// Nothing is owned here, so the times come straight from the skill row: 1500 ms reads 1.5s and
// 2000 ms reads 2.0s.
TEST_F(DescriptionTest, AnUnownedSkillShowsLevelOneItsTimesAndItsMovie) {
  UISkillSetListItemContext item = Item(31);
  panel->SetData(item);
  EXPECT_EQ(panel->curLvText->text(), "Lv.1");
  EXPECT_EQ(panel->maxLvText->text(), "2");
  EXPECT_EQ(panel->nameText->text(), "Whirl");
  EXPECT_EQ(panel->castingTimeText->text(), "1.5s");
  EXPECT_EQ(panel->coolTimeText->text(), "2.0s");
  EXPECT_TRUE(panel->coolTimeText->sceneObject()->activeSelf());
  EXPECT_EQ(panel->MovieKey(), 31);
  ASSERT_NE(panel->moviePlayer.Get(), nullptr);
  EXPECT_EQ(panel->moviePlayer->DownloadFilePath(), "skill_movie/31.webm");
  // The same skill again with unchanged data: no redraw.
  const int redraws = panel->Redraws();
  panel->SetData(item);
  EXPECT_EQ(panel->Redraws(), redraws);
  // A skill without a cool time hides it; the next one shows it again.
  UISkillSetListItemContext other = Item(32);
  panel->SetData(other);
  EXPECT_FALSE(panel->coolTimeText->sceneObject()->activeSelf());
  // The movie key follows the skill, so the clip changes along with the texts.
  EXPECT_EQ(panel->MovieKey(), 32);
  EXPECT_EQ(panel->moviePlayer->DownloadFilePath(), "skill_movie/32.webm") << "the other skill's clip";
  panel->SetData(item);
  EXPECT_TRUE(panel->coolTimeText->sceneObject()->activeSelf());
}

TEST_F(DescriptionTest, ALearnedCPEntryOfTheSkillItselfChangesItsTimesAndOneOfASubSkillDoesNot) {
  float value = 0.0f;
  EXPECT_TRUE(Panel::Context::TryGetCPValueForOnlySkillBase(31, 1, 1, 0, "skillCoolTime", value));
  EXPECT_FLOAT_EQ(value, 1200.0f);
  // The column name matches, but the entry belongs to sub-skill 99 and is refused.
  EXPECT_FALSE(Panel::Context::TryGetCPValueForOnlySkillBase(31, 2, 1, 0, "skillCastingTime", value));
  EXPECT_FALSE(Panel::Context::TryGetCPValueForOnlySkillBase(31, 1, 2, 0, "skillCoolTime", value)) << "no row";
  // CP 2 is listed first, so the search has to pass over its entry before it finds the cool time
  // of CP 1. The casting time finds no valid entry and stays at the row's 1.5 s.
  Own(31, 2, {{2, 1}, {1, 1}});
  UISkillSetListItemContext item = Item(31);
  panel->SetData(item);
  EXPECT_EQ(panel->curLvText->text(), "Lv.2");
  EXPECT_EQ(panel->coolTimeText->text(), "1.2s");
  EXPECT_EQ(panel->castingTimeText->text(), "1.5s");
  // A CP level change redraws; disabling forgets the movie.
  const int redraws = panel->Redraws();
  // Key and skill level stay the same and only CP 1 goes from level 1 to 2, which must be enough
  // for exactly one more redraw.
  Own(31, 2, {{2, 1}, {1, 2}});
  panel->SetData(item);
  EXPECT_EQ(panel->Redraws(), redraws + 1);
  // Deactivating the object runs OnDisable, which resets the movie key.
  panel->sceneObject()->SetActive(false);
  EXPECT_EQ(panel->MovieKey(), -1);
}

TEST_F(DescriptionTest, TheCPStripShowsTheSkillsEntriesAndItsPressTurnsOnTheTreeToggle) {
  UISkillSetSelectedSubCPIcon* strip = UISkillSetSelectedSubCPIcon::Build(root->transform());
  UISkillSetListItemContext item = Item(31);
  // The tree icon gets a group of its own, apart from the strip's, so turning on an icon in one
  // does not switch off the other.
  auto* group = root->AddComponent<engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  UISkillSetIcon* treeIcon = UISkillSetIcon::Build(root->transform(), "tree");
  Tick();
  treeIcon->SetToggleGroup(group);
  bool treeSelected = false;
  treeIcon->OnValueChangedEvent = [&] { treeSelected = true; };
  // Stands in for the tree: the strip reaches it only through this reference in the item's CP
  // data. It must be set before SetData, which copies the reference into the press callback.
  item.CPItemDatas[0].HaveToggle = treeIcon->toggle;
  // With -1 no entry is selected, so the two filled slots are visible but off, and the third is
  // hidden.
  strip->SetData(item, -1);
  EXPECT_TRUE(strip->uiSkillSetIconArray[0]->root->activeSelf());
  EXPECT_TRUE(strip->uiSkillSetIconArray[1]->root->activeSelf());
  EXPECT_FALSE(strip->uiSkillSetIconArray[2]->root->activeSelf());
  for (const auto& icon : strip->uiSkillSetIconArray) EXPECT_FALSE(icon->toggle->isOn());
  // Turning on the strip's toggle acts as the press, which turns on the tree's toggle, which in
  // turn raises the tree icon's own event.
  strip->uiSkillSetIconArray[0]->toggle->SetIsOn(true);
  EXPECT_TRUE(treeSelected);
  EXPECT_TRUE(treeIcon->toggle->isOn());
  // With CP 2 selected its strip icon is on, without running its press.
  treeSelected = false;
  // Given a red dot while it is on, so the checks below can tell that it was really turned off
  // with its event.
  strip->uiSkillSetIconArray[0]->SetNotice(true);
  // The argument is an array index, so 1 means CP 2.
  strip->SetData(item, 1);
  EXPECT_TRUE(strip->uiSkillSetIconArray[1]->toggle->isOn());
  EXPECT_FALSE(treeSelected);
  // The icon that was on was turned off with its change event: its red dot went.
  EXPECT_FALSE(strip->uiSkillSetIconArray[0]->toggle->isOn());
  EXPECT_FALSE(strip->uiSkillSetIconArray[0]->red_dot->activeSelf());
}

}  // namespace
