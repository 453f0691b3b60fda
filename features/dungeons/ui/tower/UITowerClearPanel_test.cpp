#include "features/dungeons/ui/tower/UITowerClearPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Panel = UITowerClearPanel;
using Type = UITowerClearPanel::ShowType;

// Each recorder is declared before the ScopedFace that takes its address. Members are destroyed in
// reverse order, so the scope ends while its recorder still exists; keep the pairs in this order.
class TowerClearPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    observer = std::make_unique<widgets_test::RewardObserver>();
    Panel::Register();
    AddTemplate(std::string(Panel::kTemplatePath) + ".template", "UITowerClearPanel",
                [](engine::SceneObject& root) { Panel::BuildTemplate(root); });
    Pack();
    // Row 334 is the panel's kTouchDelayValueId. Its 300 counts as milliseconds here: a touch
    // right after Show is refused, and one after a step of 0.4 seconds is accepted.
    tables.Add("GameSystemValueData", R"([{"id": 334, "keyString": "touch_delay", "value": 300}])").Open();
    strings.texts = {{"jackpot_name_2", "Double jackpot"}, {"jackpot_name_3", "Triple jackpot"}};
  }
  void TearDown() override {
    // Some tests have already closed the panel, so the release is conditional. It comes before the
    // observer and the test bed are taken down.
    if (Panel::GetDefault()) Panel::ReleaseDefault();
    observer.reset();
    WidgetsTestBed::TearDown();
  }
  // The reward data the clear step fills.
  static void Rewards(int items, int jackpotValue = 0, int jackpots = 0) {
    Data::RewardItem::TargetRewardItem& target = *Data::RewardItem::Main::RewardItem();
    // The target is shared, so both lists are emptied first. Without this, a test that calls
    // Rewards(10) and then Rewards(11) would end up with 21 items.
    target.RewardItemList.clear();
    target.JackpotRewardItemList.clear();
    // Keys give the position away: rewards count from 100 and jackpots from 200, so the tenth
    // reward has key 109 and the first jackpot 200.
    for (int i = 0; i < items; ++i) target.RewardItemList.push_back(Item(100 + i));
    for (int i = 0; i < jackpots; ++i) target.JackpotRewardItemList.push_back(Item(200 + i));
    target.JackpotValue = jackpotValue;
    target.HighestRarity = 4;
  }
  static std::shared_ptr<KVNFCopyClass::InvenItem> Item(int key) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->record().mutable_item()->set_key(key);
    copy->record().mutable_item()->set_count(1);
    return copy;
  }
  Panel* Open() {
    Panel* panel = Panel::CreateOrGetDefault();
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  Panel* ShowAfterTouchDelay(Type type, int rewards) {
    Rewards(rewards);
    Panel* panel = Open();
    panel->SetBossClearReward(1, 0);
    panel->Show(type, [this] { ++confirms; }, [this] { ++hides; });
    // These 0.4 seconds also count toward the box's own timing, so later steps in a BossClear test
    // start from 0.4 and not from zero.
    frames.StepSeconds(0.4);
    return panel;
  }
  // Counts only grid slots whose effect is playing and skips empty references. Cells of the
  // scrolling list are not included.
  int Revealed(const Panel& panel) const {
    int shown = 0;
    for (const auto& slot : panel.RewardSlots()) shown += slot && slot->IsEffectPlaying() ? 1 : 0;
    return shown;
  }

  // Held by pointer so that it is created after the base SetUp and dropped before the base
  // TearDown; a plain member would outlast both.
  std::unique_ptr<widgets_test::RewardObserver> observer;
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  int confirms = 0;
  int hides = 0;
};

TEST_F(TowerClearPanelTest, TenRewardsStandInTheGridElevenInTheList) {
  Rewards(10);
  Panel* panel = Open();
  panel->SetBossClearReward(1, 0);
  panel->Show(Type::OrdealBossClear, nullptr, nullptr);
  EXPECT_FALSE(panel->IsScroll());
  EXPECT_EQ(panel->RewardCount(), 10);
  EXPECT_FALSE(panel->IsRewardListShown());
  EXPECT_EQ(panel->RewardSlots()[9]->Key(), 109);
  // The same open panel is filled again, which shows that it can change from grid to list without
  // being recreated.
  Rewards(11);
  panel->SetBossClearReward(1, 0);
  panel->Show(Type::OrdealBossClear, nullptr, nullptr);
  EXPECT_TRUE(panel->IsScroll());
  EXPECT_TRUE(panel->IsRewardListShown());
}

TEST_F(TowerClearPanelTest, AnOrdealRewardAppearsAtOnceWithItsJackpotList) {
  // Six jackpots are one more than kJackpotSlots, so they go to the list, while the four rewards
  // stay in the grid.
  Rewards(4, 2, 6);
  Panel* panel = Open();
  panel->SetOrdealBossClearReward();
  panel->Show(Type::OrdealBossClear, nullptr, nullptr);
  // No frame has been stepped since Show, so the effects must have started inside that call.
  EXPECT_EQ(Revealed(*panel), 4);
  EXPECT_TRUE(panel->jackpotObj->activeSelf());
  EXPECT_TRUE(panel->IsJackpotListShown());
  EXPECT_FALSE(panel->touchMsgRoot->activeSelf());
  frames.StepSeconds(0.6);
  EXPECT_TRUE(panel->touchMsgRoot->activeSelf());
  // Twelve rewards: the list cells play their effect, no touch message.
  Rewards(12);
  panel->SetOrdealBossClearReward();
  panel->Show(Type::OrdealBossClear, nullptr, nullptr);
  frames.StepSeconds(0.6);
  EXPECT_TRUE(panel->IsScroll());
  EXPECT_FALSE(panel->touchMsgRoot->activeSelf());
}

TEST_F(TowerClearPanelTest, TheJackpotBlockFollowsTheDataAndItsTitleTheArgument) {
  Rewards(2, 2, 1);
  Panel* panel = Open();
  // The data says 2 and the argument 3, so the two checks below can tell which source each value
  // came from. The title is already set before Show.
  panel->SetBossClearReward(1, 3);
  EXPECT_EQ(panel->JackpotValue(), 2);
  EXPECT_EQ(panel->jackpotTitleText->text(), "Triple jackpot");
  panel->Show(Type::OrdealBossClear, nullptr, nullptr);
  EXPECT_TRUE(panel->jackpotObj->activeSelf());
  EXPECT_FALSE(panel->IsJackpotListShown());
  EXPECT_EQ(panel->JackpotSlots()[0]->Key(), 200);
  EXPECT_FALSE(panel->JackpotSlots()[1]->sceneObject()->activeSelf());
  EXPECT_EQ(Panel::GetJackpotTitleByValue(0), "");
}

TEST_F(TowerClearPanelTest, TheBoxOpensThroughThePresentationAndAConfirmWaitsForTheFade) {
  Panel* panel = ShowAfterTouchDelay(Type::BossClear, 3);
  panel->SetUpgradeRewardGrade(2);
  EXPECT_TRUE(panel->dungeonRewardBoxPanel->activeSelf());
  EXPECT_FALSE(panel->rootPanel->activeSelf());
  ASSERT_NE(panel->dungeonRewardBoxPanelAnimator.Get(), nullptr);
  EXPECT_FALSE(panel->dungeonRewardBoxPanelAnimator->enabled()) << "the box waits still";
  // The box waits 2.0 seconds and plays away for 1.0. With the 0.4 already passed this reaches
  // 2.9, inside the animation; the next 0.6 reaches 3.5, past its end.
  frames.StepSeconds(2.5);
  EXPECT_TRUE(panel->dungeonRewardBoxPanelAnimator->enabled());
  EXPECT_TRUE(panel->dungeonRewardBoxPanelAnimator->GetCurrentAnimatorStateInfo(0).IsName(Panel::kBoxState))
      << "the box plays away";
  EXPECT_TRUE(widgetsTutorials.directings.empty()) << "not before its animation ends";
  frames.StepSeconds(0.6);
  ASSERT_EQ(widgetsTutorials.directings.size(), 1u);
  const DirectingData& directing = widgetsTutorials.directings.begin()->second;
  EXPECT_TRUE(directing.useSkip);
  EXPECT_EQ(directing.intParam, 4);
  EXPECT_TRUE(camera.blockAllInput);
  EXPECT_EQ(Revealed(*panel), 0);
  // The recorder doesn't finish a presentation by itself, so the test calls its close event. Until
  // then the input stays blocked and no reward is shown.
  directing.closeEvent("");
  EXPECT_EQ(Revealed(*panel), 3);
  EXPECT_FALSE(camera.blockAllInput);
  EXPECT_TRUE(panel->rootPanel->activeSelf());
  panel->backTouchBtn->onClick.Invoke();
  panel->backTouchBtn->onClick.Invoke();
  EXPECT_EQ(confirms, 1) << "the touch is disabled until the panel fades out";
  EXPECT_EQ(Panel::GetDefault(), panel);
  // Confirming a BossClear leaves the panel open; it goes only after this fade. The 0.6 seconds
  // outlast the fade of 0.5, and one more frame passes before the panel is expected gone.
  panel->HideAlpha(0.5f);
  frames.StepSeconds(0.6);
  frames.Step();
  EXPECT_EQ(Panel::GetDefault(), nullptr);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(Data::RewardItem::Main::RewardItem()->RewardItemList.empty());
}

TEST_F(TowerClearPanelTest, OpenedAtOnceTheItemsAppearAfterASecondWithoutThePresentation) {
  Rewards(2);
  Panel* panel = Open();
  panel->SetBossClearReward(1, 0);
  panel->SetOpenRewardBoxAtOnce(true);
  panel->Show(Type::BossClear, nullptr, nullptr);
  EXPECT_FALSE(panel->dungeonRewardBoxPanel->activeSelf());
  // The rewards are still hidden at 0.9 seconds and shown at 1.2, which places the one-second wait
  // between the two checks.
  frames.StepSeconds(0.9);
  EXPECT_EQ(Revealed(*panel), 0);
  frames.StepSeconds(0.3);
  EXPECT_EQ(Revealed(*panel), 2);
  EXPECT_TRUE(widgetsTutorials.directings.empty());
  EXPECT_FALSE(panel->dungeonRewardBoxPanel->activeSelf());
}

TEST_F(TowerClearPanelTest, APresentationThatCannotOpenStillShowsTheItems) {
  // Must be set before the box opens. With a handle of 0 nobody calls a close event, so the panel
  // has to reveal the rewards itself and leave the input unblocked.
  widgetsTutorials.nextHandle = 0;
  Panel* panel = ShowAfterTouchDelay(Type::BossClear, 2);
  frames.StepSeconds(3.1);
  EXPECT_EQ(Revealed(*panel), 2);
  EXPECT_FALSE(camera.blockAllInput);
}

TEST_F(TowerClearPanelTest, TheTrailsBoxWaitsForTheTouchDelayThenAsksForTheGauge) {
  Rewards(1);
  Panel* panel = Open();
  panel->SetBossClearReward(0, 0);
  panel->Show(Type::BossClearTrail, [this] { ++confirms; }, [this] { ++hides; });
  EXPECT_TRUE(panel->dungeonRewardBoxPanel->activeSelf());
  panel->backTouchBtn->onClick.Invoke();
  EXPECT_EQ(confirms, 0) << "before the touch delay";
  frames.StepSeconds(0.4);
  // Unlike BossClear, the trail's confirm also hides the panel: the hide action has run by the
  // next check without HideAlpha, and exactly one gauge request was sent.
  panel->backTouchBtn->onClick.Invoke();
  EXPECT_EQ(confirms, 1);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ttower_reward_gauge_req>().size(), 1u);
  frames.Step();
  EXPECT_EQ(Panel::GetDefault(), nullptr);
}

TEST_F(TowerClearPanelTest, APanelDestroyedWhileShownRunsItsHideActionOnce) {
  Panel* panel = ShowAfterTouchDelay(Type::OrdealBossClear, 2);
  ASSERT_NE(panel, nullptr);
  // Released without Hide, so destruction itself must run the hide action and empty the reward
  // data.
  Panel::ReleaseDefault();
  frames.Step();
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(Data::RewardItem::Main::RewardItem()->RewardItemList.empty());
}

// From its first frame the panel follows the loading screen: its end makes
// a box opening touchable before the touch delay runs out. After that
// frame the shared tooltip position is the panel's anchor; the panel's
// release takes both back.
TEST_F(TowerClearPanelTest, TheLoadingScreensEndMakesTheOpeningTouchableAndTheAnchorIsTheTooltipPosition) {
  Rewards(2);
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  panel->SetBossClearReward(1, 0);
  // The loading screen's owner, from the panel's first frame on.
  RecordingClientCore core;
  // Installed before the first frame is stepped, because the panel registers its finish listener
  // during that frame.
  ScopedFace<ClientCoreFace> coreFace{&core};
  EXPECT_EQ(tooltips.Count("SetTooltipPosition("), 0) << "not before the end of its first frame";
  frames.Step();
  ASSERT_EQ(core.loadingScreenFinishListeners.size(), 1u);
  EXPECT_EQ(tooltips.Count("SetTooltipPosition("), 1);
  EXPECT_EQ(tooltips.TooltipPosition().y, panel->tooltipPosition->transform()->position().y);

  panel->Show(Type::BossClear, [this] { ++confirms; }, [this] { ++hides; });
  panel->backTouchBtn->onClick.Invoke();
  EXPECT_EQ(confirms, 0) << "inside the touch delay";
  // No time passes between the refused touch and the accepted one, so only the loading screen's
  // end can have made the difference.
  core.RaiseLoadingScreenFinish();
  panel->backTouchBtn->onClick.Invoke();
  EXPECT_EQ(confirms, 1);

  // Released here and not left to TearDown, since the local core is gone by then and the
  // listener's removal could not be checked.
  Panel::ReleaseDefault();
  frames.Step();
  EXPECT_TRUE(core.loadingScreenFinishListeners.empty());
  EXPECT_TRUE(tooltips.Has("ClearTooltipPosition()"));
}

}  // namespace
