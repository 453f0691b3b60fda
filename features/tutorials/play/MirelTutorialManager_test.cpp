/*
 * Drives the manager as the client does: catalogues are pushed, frames are stepped with Update(),
 * and taps enter through OnClickTargetEvent(). Results are read from the items' step index, the
 * list of start and finish reports, and the listeners. Most effects of a tap or a stop appear only
 * after further updates, so the order of Push, Update and the checks matters in these tests.
 */
#include "features/tutorials/play/MirelTutorialManager.h"

#include <gtest/gtest.h>

#include "features/tutorials/testing/TutorialTestBed.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr int kForce = MirelTutorialManager::TYPE_FORCE;
constexpr int kGuide = MirelTutorialManager::TYPE_GUIDE;
constexpr int kMirelTutorialManagerTestSimple = MirelTutorialManager::TYPE_SIMPLE_GUIDE;

class MirelTutorialManagerTest : public TutorialTestBed {
 protected:
  void SetUp() override {
    TutorialTestBed::SetUp();
    Target("btn_a");
    Target("btn_b");
  }
  // Each step waits for a tap on its own target, so a tutorial stays at index 0 until a tap
  // arrives and tests can stop it midway.
  KVNF::TutorialDisplay TwoTaps(int key, int type = kForce) {
    return Tutorial(key, type, {Step(1, "click_tagid", "btn_a"), Step(2, "click_tagid", "btn_b")});
  }
};

TEST_F(MirelTutorialManagerTest, ServerStartOfAHeldKeyIsIgnoredButAFailRuleRestartsIt) {
  Push({TwoTaps(10)});
  Update(3);
  ASSERT_EQ(Manager().ForceTutorialItem().CurStepIndex(), 0);
  Manager().OnClickTargetEvent();
  // The tap alone does not move the step; the updates after it carry the item from index 0 to 1.
  Update(4);
  ASSERT_EQ(Manager().ForceTutorialItem().CurStepIndex(), 1);

  Push({TwoTaps(10)});  // the same tutorial again from the server: refused
  EXPECT_EQ(Manager().ForceTutorialItem().CurStepIndex(), 1);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10"}));

  // With is_server_start false the held-key check is skipped. Step number 2 is index 1, where the
  // item already stood, so the second start report is what proves the restart.
  Manager().Play(10, 2, false, false);  // a fail rule's start is never refused
  EXPECT_EQ(Manager().ForceTutorialItem().CurStepIndex(), 1);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "start:10"}));
}

TEST_F(MirelTutorialManagerTest, ServerStartOfKeyZeroIsIgnoredWhileAnItemIsIdle) {
  Push({TwoTaps(0)});
  EXPECT_FALSE(Manager().IsPlayingNormal());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(MirelTutorialManagerTest, ANewForcedTutorialReplacesTheRunningOneWithoutItsStop) {
  int stops = 0;
  Manager().AddTutorialStopEvent([&](const Data::Tutorial::DataActionGroup&) { ++stops; });
  // Only the front tutorial, 10, starts; 11 is merely in the catalogue, ready to be played by key.
  Push({TwoTaps(10), TwoTaps(11)});
  Update(2);
  // The forced item holds 10, not 11, so this server start passes the check and takes over the
  // same item.
  Manager().Play(11, -1, false, true);
  EXPECT_TRUE(Manager().ForceTutorialItem().IsTutorialPlayingByKey(11));
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "start:11"}));
}

TEST_F(MirelTutorialManagerTest, SimpleGuidesRunSideBySideAndNeverCountAsPlaying) {
  Push({TwoTaps(30, kMirelTutorialManagerTestSimple), TwoTaps(31, kMirelTutorialManagerTestSimple)});
  Manager().Play(31, -1, false, true);
  // Accepted even as a server start, because the refusal looks only at the default items; the list
  // stays at two.
  Manager().Play(30, -1, false, true);  // restarts its own item
  EXPECT_EQ(Manager().SimpleGuideItems().items.size(), 2u);
  EXPECT_FALSE(Manager().IsPlayingAll());
  EXPECT_TRUE(Reports().empty());  // simple guides send no reports

  Manager().Stop(false);
  EXPECT_EQ(Manager().SimpleGuideItems().items.size(), 2u);
  // Stopping by key does reach simple guides, and the next update erases the item once it no
  // longer plays.
  Manager().Stop(31);
  Update();
  EXPECT_EQ(Manager().SimpleGuideItems().GetItem(31), nullptr);
}

TEST_F(MirelTutorialManagerTest, APushLedByASimpleGuideStartsItBesideTheForcedTutorial) {
  Push({TwoTaps(10)});
  Update(3);
  ASSERT_TRUE(Manager().IsPlayingNormal());
  // The simple guide is in front, so 10 is not started again and the forced item keeps its step.
  Push({TwoTaps(30, kMirelTutorialManagerTestSimple), TwoTaps(10)});
  EXPECT_NE(Manager().SimpleGuideItems().GetItem(30), nullptr);
  EXPECT_TRUE(Manager().ForceTutorialItem().IsTutorialPlayingByKey(10));
  EXPECT_EQ(Manager().ForceTutorialItem().CurStepIndex(), 0);
}

TEST_F(MirelTutorialManagerTest, StopAllEmptiesTheSimpleGuidesAtOnceAndTheForcedItemAtItsNextUpdate) {
  Push({TwoTaps(10), TwoTaps(30, kMirelTutorialManagerTestSimple)});
  Manager().Play(30, -1, false, true);
  Update();
  Manager().StopAll();
  // The simple guides are moved out of the list inside StopAll(), while the forced item only has
  // its stop requested and still counts as playing until the next update.
  EXPECT_TRUE(Manager().SimpleGuideItems().items.empty());
  EXPECT_TRUE(Manager().IsPlayingNormal());
  Update();
  EXPECT_FALSE(Manager().IsPlayingNormal());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "finish:10"}));
  EXPECT_EQ(ui.calls.back(), "SetViewCanvas(512,false,0)");
}

TEST_F(MirelTutorialManagerTest, InputFlagsReachOnlyAPlayingDefaultItem) {
  // Nothing plays yet, so the flag reaches no item and the idle forced item can still go on.
  Manager().SetCheckInputConditionFlag(true, TutorialCheckInputConditionFlag::CLICK);
  EXPECT_TRUE(Manager().ForceTutorialItem().CheckInputStateParam().IsCanNextState());
  Push({TwoTaps(10)});
  Update(3);
  ASSERT_FALSE(Manager().ForceTutorialItem().CheckInputStateParam().IsCanNextState());
  // Clearing the CLICK flag lets the step advance without OnClickTargetEvent(): index 0 becomes 1.
  Manager().SetCheckInputConditionFlag(false, TutorialCheckInputConditionFlag::CLICK);  // a target's own tap
  Update(4);
  EXPECT_EQ(Manager().ForceTutorialItem().CurStepIndex(), 1);
}

TEST_F(MirelTutorialManagerTest, StepListenersHearEachStepAndTheStop) {
  std::vector<std::pair<int, TutorialState>> heard;
  Manager().AddTutorialEvent([&](int key, TutorialState state) { heard.emplace_back(key, state); }, kForce);
  // Simple guides have no default item to listen to, so nothing is added and the handle is 0.
  EXPECT_EQ(Manager().AddTutorialEvent([](int, TutorialState) {}, kMirelTutorialManagerTestSimple), 0);
  Push({TwoTaps(10)});
  Update(3);
  Manager().Stop(10);
  Update();
  EXPECT_EQ(heard, (std::vector<std::pair<int, TutorialState>>{{10, TutorialState::SET_STEP}, {10, TutorialState::STOP}}));
}

TEST_F(MirelTutorialManagerTest, PlayOutsideThePlaySceneKeepsNoKey) {
  // Without a canvas the start must not leave key 10 behind, or the second push would be refused
  // as a start of a held key.
  UIManager::_TutorialCanvas = nullptr;
  Push({TwoTaps(10)});
  EXPECT_FALSE(Manager().IsPlayingNormal());
  EXPECT_FALSE(Manager().ForceTutorialItem().IsTutorialPlayingByKey(10));
  UIManager::_TutorialCanvas = tutorialCanvas;
  Push({TwoTaps(10)});  // the same tutorial once the canvas is there: it starts
  EXPECT_TRUE(Manager().IsPlayingNormal());
}

TEST_F(MirelTutorialManagerTest, GuideAndTypesWithoutAnItem) {
  // Type 7 matches no kind of item, so Play() returns without starting anything.
  Push({Tutorial(20, 7, {Step(1, "clear")})});
  EXPECT_FALSE(Manager().IsPlayingAll());
  Push({Tutorial(21, kGuide, {})});  // no actions: nothing starts
  EXPECT_FALSE(Manager().IsPlayingHelp());
}

// Lists of servants and housing objects open at the row of the forced
// step's target key: the key of the step the playing item stands on, none
// while no forced or guide tutorial plays.
TEST_F(MirelTutorialManagerTest, TheTargetKeyIsThatOfThePlayingItemsCurrentStep) {
  EXPECT_EQ(Manager().NormalTutorialTargetKey(), std::nullopt);
  KVNF::TutorialDisplay_Data first = Step(1, "click_tagid", "btn_a");
  first.set_targetkey_int(501);
  KVNF::TutorialDisplay_Data second = Step(2, "click_tagid", "btn_b");
  second.set_targetkey_int(502);
  Push({Tutorial(10, kForce, {first, second})});
  Update(3);
  // The key follows the step, not the tutorial: 501 on the first step, 502 after the tap.
  EXPECT_EQ(Manager().NormalTutorialTargetKey(), 501);
  Manager().OnClickTargetEvent();
  Update(4);
  EXPECT_EQ(Manager().NormalTutorialTargetKey(), 502);
  Manager().StopAll();
  // The stop needs an update to take effect; until then the item still plays and could still give
  // a key.
  Update(2);
  EXPECT_EQ(Manager().NormalTutorialTargetKey(), std::nullopt);
}

}  // namespace
