/*
 * Tests the tower information panel with its three child views, built from the real template on
 * recording services. A test fills the recorders with gauges or quests, opens the panel through
 * the fixture's Open, and then reads label texts, gauge fill, active states and recorded calls.
 * Gauge changes and quest refreshes are pushed through the recorders while the panel is open, so
 * the views' listeners are exercised as well as their first fill. Animation results are read after
 * stepping the frame clock.
 */
#include "features/dungeons/ui/tower/UITowerInfoPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/tower/UITowerInfoQuest.h"
#include "features/dungeons/ui/tower/UITowerInfoRewardLevel.h"
#include "features/dungeons/ui/tower/UITowerInfoRewardLevelItem.h"
#include "features/dungeons/ui/tower/UITowerInfoRewardSummary.h"
#include "features/dungeons/ui/tower/UITowerRewardSummaryItem.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UITowerInfoPanelTestPanel = UITowerInfoPanel;

// Provides the recording services, the panel template and helpers to open the panel and read its
// views. The service members live as long as the fixture object, so they are still there when
// TearDown releases the panel.
class TowerInfoPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    UITowerInfoPanelTestPanel::Register();
    // The template is built by the panel's own BuildTemplate, so the tests also cover the
    // references it assigns.
    AddTemplate(std::string(UITowerInfoPanelTestPanel::kTemplatePath) + ".template", "UITowerInfoPanel",
                [](engine::SceneObject& root) { UITowerInfoPanelTestPanel::BuildTemplate(root); });
    Pack();
    tables.Open();
    // The level pattern and the maximum word are combined by LevelText: grade 0 gives "Lv.1" and
    // the top grade gives "Lv.MAX".
    strings.texts = {{"tower_bossgaugeLv", "Lv.{0}"},
                     {"comn_max", "MAX"},
                     {"QuestUI_towermissionInfo1", "Climb the tower"}};
    // Without a control actor SetRewardLevelInfo returns before it writes a level or a gauge.
    actors.SetControlActor(1);
  }
  void TearDown() override {
    // Tests that never call OnHide leave the default panel alive; releasing it here keeps it out
    // of the next test.
    if (UITowerInfoPanelTestPanel::GetDefault()) UITowerInfoPanelTestPanel::ReleaseDefault();
    WidgetsTestBed::TearDown();
  }
  // Makes a gauge message with a zero-based grade: grade 2 is shown as "Lv.3".
  static KVNF::PCTtowerGauge Gauge(int grade, int exp, int max) {
    KVNF::PCTtowerGauge g;
    g.set_reward_grade(grade);
    g.set_reward_gauge_exp(exp);
    g.set_reward_gauge_max(max);
    return g;
  }
  // Opens the panel in the order the views need: it is activated first, so the listeners are
  // registered, then OnShow loads the data.
  UITowerInfoPanelTestPanel* Open() {
    UITowerInfoPanelTestPanel* panel = UITowerInfoPanelTestPanel::CreateOrGetDefault();
    EXPECT_NE(panel, nullptr);
    panel->sceneObject()->SetActive(true);
    panel->OnShow(nullptr, {});
    // The description labels, the tooltip position and the mission list are set up in Start
    // methods, and tests read them right after Open, so a frame is stepped here.
    frames.Step();
    return panel;
  }
  static UITowerInfoRewardLevel& Level(UITowerInfoPanelTestPanel& p) { return *p.uiviewRewardLevelInfo.Get(); }
  // Reads the count text of summary item i; i must be a valid item index, as nothing is checked
  // here.
  static std::string Count(UITowerInfoPanelTestPanel& p, int i) {
    return p.uiviewRewardSummaryInfo->uiviewSummary[static_cast<std::size_t>(i)]->_richTextLabelRewardCount->text();
  }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the scope that takes its address, so it is constructed first
  // and destroyed last.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
};

// No gauge was ever set, so the reward level falls back to grade 0 with 0 of 1 experience. The
// test also follows the tooltip position from Start to its clearing in OnHide.
TEST_F(TowerInfoPanelTest, WithoutAGradeThePanelShowsGradeZeroWithAnEmptyGauge) {
  EXPECT_TRUE(KVUI::UITemplateBehaviourManager::IsRegistered("UITowerInfoPanel"))
      << "the tower reward panel's information button opens it by that name";
  UITowerInfoPanelTestPanel* panel = Open();
  UITowerInfoRewardLevel& level = Level(*panel);
  EXPECT_EQ(level.CurLevel(), 0);
  EXPECT_EQ(level.richTextLabelCurrentLevel->text(), "Lv.1");
  EXPECT_EQ(level.richTextLabelLevelExp->text(), "0 / 1");
  EXPECT_FLOAT_EQ(level.GaugeFill(), 0.0f);
  EXPECT_TRUE(level.uiviewRewardLevel[0]->ActiveState());
  // The last item carries the top grade, whose label takes the maximum word in place of a number.
  EXPECT_EQ(level.uiviewRewardLevel[4]->richTextLabelLevel->text(), "Lv.MAX");
  EXPECT_EQ(panel->richTextLabelTowerInfoDesc[0]->text(), "Climb the tower");
  EXPECT_EQ(tooltips.Count("SetTooltipPosition("), 1);
  panel->OnHide(nullptr);
  EXPECT_TRUE(tooltips.Has("ClearTooltipPosition()"));
  EXPECT_EQ(UITowerInfoPanelTestPanel::GetDefault(), nullptr) << "each opening builds a new panel";
}

// Walks one open panel through three gauges: the first is drawn without animation, the second
// keeps the grade and the third changes it. The fill goes from 0.1 to 0.6 and then drops to 0.
TEST_F(TowerInfoPanelTest, MoreExperienceFillsWithTheNormalGlowANewGradeEmptiesAndFillsWithTheLevelUpGlow) {
  const KVNF::PCTtowerGauge start = Gauge(2, 10, 100);
  // Set before the panel exists, so no listener of the view hears it: the values come from OnShow
  // reading the actor's gauge.
  actors.ChangeTowerReward(&start, true);
  UITowerInfoPanelTestPanel* panel = Open();
  UITowerInfoRewardLevel& level = Level(*panel);
  EXPECT_EQ(level.richTextLabelCurrentLevel->text(), "Lv.3");
  EXPECT_FLOAT_EQ(level.GaugeFill(), 0.1f);
  EXPECT_TRUE(level.uiviewRewardLevel[2]->ActiveState());
  EXPECT_FALSE(level.uiviewRewardLevel[0]->ActiveState());

  const KVNF::PCTtowerGauge more = Gauge(2, 60, 100);
  // Pushed to the open panel, this reaches the view's listener, which plays the animation. Grade 2
  // is unchanged, so the normal glow is chosen.
  actors.ChangeTowerReward(&more, false);
  EXPECT_TRUE(level.sceneObjectExpEffUiDungeongaugeRingglow->activeSelf());
  EXPECT_FALSE(level.sceneObjectExpEffUiDungeongaugeRingglowBoss->activeSelf());
  EXPECT_EQ(level.richTextLabelLevelExp->text(), "10 / 100") << "the texts change with the grade only";
  // The step outlasts the animation, so the finish event has written the exact fill and hidden the
  // glow.
  frames.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(level.GaugeFill(), 0.6f);
  EXPECT_FALSE(level.sceneObjectExpEffUiDungeongaugeRingglow->activeSelf());

  const KVNF::PCTtowerGauge up = Gauge(4, 5, 0);  // the top grade, with no maximum
  actors.ChangeTowerReward(&up, false);
  // Checked before any frame is stepped: SetLevelExp empties the gauge itself when the grade
  // changes, ahead of the animation.
  EXPECT_FLOAT_EQ(level.GaugeFill(), 0.0f) << "a new grade empties the gauge first";
  EXPECT_TRUE(level.sceneObjectExpEffUiDungeongaugeRingglowBoss->activeSelf());
  EXPECT_EQ(level.richTextLabelCurrentLevel->text(), "Lv.MAX");
  EXPECT_TRUE(level.uiviewRewardLevel[4]->ActiveState());
  frames.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(level.GaugeFill(), 0.0f) << "a zero maximum fills nothing";
}

// Reward i has the count 10 + i, so a count text tells which reward an item shows: item 0 reads
// "10" and item 2 reads "12". The parts count of 3 differs from all of them, which shows that the
// last item takes its number from there.
TEST_F(TowerInfoPanelTest, TheSummaryShowsTheBaseRewardsAndTheLastItemThePartsCount) {
  KVNF::PCTtowerGauge g = Gauge(1, 0, 10);
  for (int i = 0; i < 6; ++i) {  // more base rewards than summary items
    KVNF::ItemList* reward = g.mutable_reward_simpleinfo()->add_base_rewards();
    reward->set_itemkey(500 + i);
    reward->set_itemcount(10 + i);
  }
  g.mutable_reward_simpleinfo()->set_parts_count(3);
  actors.ChangeTowerReward(&g, true);
  UITowerInfoPanelTestPanel* panel = Open();
  EXPECT_EQ(Count(*panel, 0), "10");
  EXPECT_EQ(Count(*panel, 2), "12");
  EXPECT_EQ(Count(*panel, UITowerInfoRewardSummary::kItems - 1), "3");
  // A gauge without base rewards shows 0 everywhere.
  const KVNF::PCTtowerGauge empty = Gauge(1, 1, 10);
  // Pushed while the panel is open, so the summary has to replace the old counts itself; "10" must
  // not remain in item 0.
  actors.ChangeTowerReward(&empty, false);
  EXPECT_EQ(Count(*panel, 0), "0");
}

// The given order differs from the expected one, so the sort is really tested. With four quests
// the keys are 2 for q_ready, 11 for q_on and 16 for q_done; q_story is dropped for its type
// although it is completable.
TEST_F(TowerInfoPanelTest, TheMissionsListTheKeepQuestsCompletableFirstAndCompletedLast) {
  // QuestStat: 5 completed, 3 completable, 2 accepted.
  quests.dungeonSubQuests = {{"q_done", "keep", 5}, {"q_story", "main", 3}, {"q_ready", "keep", 3}, {"q_on", "keep", 2}};
  // With rewards present for the three keep quests nothing is asked for, and the rows are filled
  // during Open.
  for (const char* id : {"q_done", "q_ready", "q_on"}) quests.questRewards[id] = {};
  UITowerInfoPanelTestPanel* panel = Open();
  UITowerInfoQuest& missions = *panel->uiviewQuestInfo.Get();
  ASSERT_EQ(missions.QuestDataList().size(), 3u) << "only the keep quests";
  EXPECT_EQ(missions.QuestDataList()[0].quest_id, "q_ready");
  EXPECT_EQ(missions.QuestDataList()[1].quest_id, "q_on");
  EXPECT_EQ(missions.QuestDataList()[2].quest_id, "q_done");
  ASSERT_NE(missions.Row(0), nullptr);
  EXPECT_EQ(quests.questRows[missions.Row(0)].first, "q_ready");
  EXPECT_FALSE(missions.sceneObjectEmptyquest->activeSelf());
}

// One missing reward holds back the whole list, including q_a, whose reward is there. The refresh
// ends the wait and both rows appear.
TEST_F(TowerInfoPanelTest, MissionsWhoseRewardsAreNotCachedWaitForTheRewardAnswer) {
  quests.dungeonSubQuests = {{"q_a", "keep", 3}, {"q_b", "keep", 2}};
  quests.questRewards["q_a"] = {};
  UITowerInfoPanelTestPanel* panel = Open();
  UITowerInfoQuest& missions = *panel->uiviewQuestInfo.Get();
  EXPECT_TRUE(quests.Has("SendQuestRewardItems(q_b)"));
  EXPECT_TRUE(quests.questRows.empty()) << "the list waits";
  // The count is taken before the refresh, so a further request made by the refresh would show as
  // a difference.
  const int asks = quests.Count("SendQuestRewardItems");
  quests.questRewards["q_b"] = {};
  // Stands for the answer: the listener clears the waiting flag, finds q_b's reward present and
  // fills the list.
  quests.RefreshQuests();
  ASSERT_NE(missions.Row(1), nullptr);
  EXPECT_EQ(quests.questRows[missions.Row(1)].first, "q_b");
  EXPECT_EQ(quests.Count("SendQuestRewardItems"), asks) << "nothing is asked once the rewards are in";
}

// Covers a reward that never arrives. The first refresh ends the wait, and q_gone, already noted
// as asked, is listed all the same.
TEST_F(TowerInfoPanelTest, AQuestTheRewardAnswerLeavesOutIsAskedOnceAndListedWithoutRewards) {
  quests.dungeonSubQuests = {{"q_a", "keep", 3}, {"q_gone", "keep", 2}};
  quests.questRewards["q_a"] = {};
  UITowerInfoPanelTestPanel* panel = Open();
  UITowerInfoQuest& missions = *panel->uiviewQuestInfo.Get();
  ASSERT_EQ(quests.Count("SendQuestRewardItems"), 1);
  // The answer came without a reward for q_gone; more pushes follow.
  quests.RefreshQuests();
  // The second refresh checks that the note of asked quests outlives the first one.
  quests.RefreshQuests();
  EXPECT_EQ(quests.Count("SendQuestRewardItems"), 1) << "an answer lacking a reward does not ask again";
  ASSERT_NE(missions.Row(1), nullptr);
  EXPECT_EQ(quests.questRows[missions.Row(1)].first, "q_gone");
}

// The recorder holds no quests here, so nothing waits for rewards and the refresh reaches the line
// that shows the notice.
TEST_F(TowerInfoPanelTest, NoKeepQuestShowsTheEmptyNotice) {
  UITowerInfoPanelTestPanel* panel = Open();
  EXPECT_TRUE(panel->uiviewQuestInfo->sceneObjectEmptyquest->activeSelf());
}

}  // namespace
