#include "features/dungeons/boss/MirelBossClearStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "features/dungeons/boss/UIBossClearTimeRecordPanel.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Step = MirelBossClearStep::StoryBossStep;
using ClearPanel = UITowerClearPanel;
using RecordPanel = UIBossClearTimeRecordPanel;

class BossClearStepTest : public widgets_test::WidgetsTestBed {
 protected:
  // The templates are added before Pack(), and the step comes last, when the panels and tables it
  // leads to are ready.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    observer = std::make_unique<widgets_test::RewardObserver>();
    ClearPanel::Register();
    AddTemplate(std::string(ClearPanel::kTemplatePath) + ".template", "UITowerClearPanel",
                [](engine::SceneObject& root) { ClearPanel::BuildTemplate(root); });
    AddTemplate(std::string(RecordPanel::kTemplatePath) + ".template", "UIBossClearTimeRecordPanel",
                [](engine::SceneObject& root) { RecordPanel::BuildTemplate(root); });
    Pack();
    // Confirm() depends on this touch_delay row: its wait has to be longer than the delay set
    // here.
    tables.Add("GameSystemValueData", R"([{"id": 334, "keyString": "touch_delay", "value": 300}])").Open();
    step = std::make_unique<MirelBossClearStep>();
  }
  void TearDown() override {
    // The step goes first, so an action a panel still runs while it is released finds no step. The
    // default panels are shared by the whole process and would otherwise reach the next test.
    step.reset();
    if (ClearPanel::GetDefault()) ClearPanel::ReleaseDefault();
    if (RecordPanel::GetDefault()) RecordPanel::ReleaseDefault();
    observer.reset();
    WidgetsTestBed::TearDown();
  }
  // Builds a record of grade 2 whose rewards have the keys 100, 101 and so on, one of each. The
  // default gauge type 1 takes the tower path; kOrdealGaugeType takes the ordeal path.
  static KVNF::PCTtowerGauge Record(int tower, int floor, int items, int gaugeType = 1) {
    KVNF::PCTtowerGauge g;
    g.set_reward_ttower_key(tower);
    g.set_reward_floor(floor);
    g.set_reward_grade(2);
    g.set_gauge_type(gaugeType);
    for (int i = 0; i < items; ++i) *g.add_reward_item_list() = widgets_test::Record(100 + i, 1);
    return g;
  }
  int GaugeRequests() const { return static_cast<int>(connector.SentOf<KVNF::cs_ttower_reward_gauge_req>().size()); }
  // The clear panel takes touches once its touch delay has passed.
  void Confirm() {
    frames.StepSeconds(0.4);
    // A fatal assertion in a helper leaves only the helper: the test itself runs on after a
    // missing panel.
    ASSERT_NE(ClearPanel::GetDefault(), nullptr);
    ClearPanel::GetDefault()->OnClickedOKButton();
  }
  // A panel that exists but waits hidden counts as not shown, which is the state after
  // SetBossClearRewardData().
  static bool ClearPanelShown() { return ClearPanel::GetDefault() && ClearPanel::GetDefault()->sceneObject()->activeSelf(); }
  static bool RecordShown() { return RecordPanel::GetDefault() && RecordPanel::GetDefault()->IsShow(); }

  std::unique_ptr<widgets_test::RewardObserver> observer;
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Each scoped face is declared after the object it points to, so it is destroyed before that
  // object.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  std::unique_ptr<MirelBossClearStep> step;
};

// Follows a story clear through all its steps: data kept, box growing, box open, confirm, fade and
// back to NONE.
TEST_F(BossClearStepTest, TheOwnRewardGrowsTheBoxThenOpensItAndTheConfirmAsksForTheNextGauge) {
  const KVNF::PCTtowerGauge info = Record(101, 3, 2);
  step->SetBossClearRewardData(&info, info.reward_grade(), info.jackpot_value());
  EXPECT_EQ(step->UpgradeRewardGrade(), 2);
  EXPECT_TRUE(hud.Has("SetLeftMessageStop(true)")) << "the left gains pause while the box shows";
  EXPECT_TRUE(step->IsShowLoadingScreen());
  EXPECT_FALSE(ClearPanelShown()) << "the reward waits for the reward event";

  // The own reward event starts the box at the event's place.
  step->ChangeStoryBossStep(Step::UPGRADE_REWARD_BOX, engine::Vector3(4, 0, 4));
  EXPECT_TRUE(step->IsStoryBossStatus(Step::UPGRADE_REWARD_BOX));
  EXPECT_FALSE(step->IsShowLoadingScreen()) << "the loading cover may not hide the directing";
  ASSERT_TRUE(ClearPanelShown());
  EXPECT_EQ(ClearPanel::GetDefault()->GetShowType(), ClearPanel::ShowType::BossClearTrail);

  // The cut scene gives the screen back: the box opens.
  step->ChangeStoryBossStep(Step::OPEN_REWARD_BOX);
  EXPECT_TRUE(step->IsStoryBossStatus(Step::OPEN_REWARD_BOX));
  EXPECT_EQ(ClearPanel::GetDefault()->GetShowType(), ClearPanel::ShowType::BossClear);
  EXPECT_EQ(ClearPanel::GetDefault()->RewardCount(), 2);

  Confirm();
  EXPECT_EQ(GaugeRequests(), 1);
  // Tower 101 is kFirstClearTowerKey, and floor 3 of the record fills the {0} of the key.
  EXPECT_EQ(platform.keyWrites, (std::vector<std::pair<int, std::string>>{
                                    {PlatformFace::WRITE_TYPE_GAME_CLEAR, "clear_first_floor_3"}}));
  EXPECT_FALSE(step->IsShowLoadingScreen()) << "the panel fades out first";
  // 1.6 seconds outlast the fade of 1.5 seconds, after which the hide action has set the step to
  // NONE.
  frames.StepSeconds(1.6);
  EXPECT_FALSE(ClearPanelShown());
  EXPECT_TRUE(step->IsStoryBossStatus(Step::NONE));
  EXPECT_TRUE(step->IsShowLoadingScreen());
  EXPECT_FALSE(step->IsImmediatelyOpenRewardBox());
}

// Tower 102 differs from kFirstClearTowerKey, so the confirm still sends its gauge request but
// writes no platform key.
TEST_F(BossClearStepTest, OnlyTheFirstTowerWritesTheFirstClearEvent) {
  const KVNF::PCTtowerGauge info = Record(102, 3, 1);
  step->SetBossClearRewardData(&info, 2, 0);
  step->SetImmediatelyOpenRewardBox(true);
  step->ChangeStoryBossStep(Step::OPEN_REWARD_BOX);
  Confirm();
  EXPECT_EQ(GaugeRequests(), 1);
  EXPECT_TRUE(platform.keyWrites.empty());
}

TEST_F(BossClearStepTest, AnOrdealClearWithoutRewardsGoesStraightToTheTimeRecord) {
  // Zero items make the reward list empty, which is the case that skips the clear panel.
  const KVNF::PCTtowerGauge info = Record(201, 5, 0, MirelBossClearStep::kOrdealGaugeType);
  step->ShowOrdealClearProcess(&info);
  EXPECT_TRUE(RecordShown());
  EXPECT_FALSE(ClearPanelShown());
  EXPECT_TRUE(step->IsShowLoadingScreen()) << "an ordeal clear is no story boss step";
}

TEST_F(BossClearStepTest, AnOrdealClearShowsItsRewardsAndThenTheTimeRecord) {
  const KVNF::PCTtowerGauge info = Record(201, 5, 3, MirelBossClearStep::kOrdealGaugeType);
  step->ShowOrdealClearProcess(&info);
  ASSERT_TRUE(ClearPanelShown());
  EXPECT_EQ(ClearPanel::GetDefault()->GetShowType(), ClearPanel::ShowType::OrdealBossClear);
  EXPECT_FALSE(RecordShown());
  // The confirm hides the panel at once instead of fading it, so the time record can be checked
  // without stepping more frames.
  Confirm();
  EXPECT_FALSE(ClearPanelShown());
  EXPECT_TRUE(RecordShown());
  EXPECT_EQ(GaugeRequests(), 0) << "an ordeal asks for no tower gauge";
}

TEST_F(BossClearStepTest, NullRecordsAreIgnoredAndAStepGoneLeavesThePanelHarmless) {
  // A null record returns before anything is kept, so BossClearInfo() stays null and no panel is
  // shown.
  step->SetBossClearRewardData(nullptr, 1, 0);
  step->ShowOrdealClearProcess(nullptr);
  EXPECT_EQ(step->BossClearInfo(), nullptr);
  EXPECT_FALSE(ClearPanelShown());
  EXPECT_FALSE(RecordShown());

  const KVNF::PCTtowerGauge info = Record(101, 1, 1);
  step->SetBossClearRewardData(&info, 1, 0);
  step->ChangeStoryBossStep(Step::OPEN_REWARD_BOX);
  step.reset();  // the play scene ended under the panel
  // The panel still takes the touch, but its action can no longer lock the step, so no request is
  // sent.
  Confirm();
  EXPECT_EQ(GaugeRequests(), 0);
  // The hide action runs into the same missing step and must do nothing as well.
  ClearPanel::GetDefault()->Hide();
}

// The reward box of a dungeon's boss nobody touched goes when the player
// leaves the dungeon; the step ends with it and asks the server nothing.
TEST_F(BossClearStepTest, LeavingTheDungeonTakesAwayTheUntouchedRewardBox) {
  const KVNF::PCTtowerGauge info = Record(101, 1, 1);
  step->SetBossClearRewardData(&info, info.reward_grade(), 0);
  step->ChangeStoryBossStep(Step::UPGRADE_REWARD_BOX);
  ASSERT_TRUE(ClearPanelShown());
  step->OnDungeonLeft();
  // Hide() takes the default panel away altogether, unlike the hidden panel that waits for its
  // step.
  EXPECT_EQ(ClearPanel::GetDefault(), nullptr);
  EXPECT_TRUE(step->IsStoryBossStatus(Step::NONE));
  EXPECT_TRUE(step->IsShowLoadingScreen());
  EXPECT_TRUE(hud.Has("SetLeftMessageStop(false)")) << "the left gains scroll again";
  EXPECT_EQ(GaugeRequests(), 0);
  // A second call finds no default panel and must change nothing.
  step->OnDungeonLeft();  // nothing left to take away
  EXPECT_EQ(ClearPanel::GetDefault(), nullptr);
}

}  // namespace
