/*
 * Checks how a forced fail settles an action's fail rule, and how the forced item handles a
 * timed-out jump and repeated stop requests. The item tests register targets, push a tutorial and
 * update frame by frame until the item waits for input. They then compare step index, recorded
 * calls, events and reports.
 */
#include "features/tutorials/play/TutorialPlayItem.h"

#include <gtest/gtest.h>

#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/play/TutorialCheckInputStateParam.h"
#include "features/tutorials/testing/TutorialTestBed.h"

namespace {

TEST(TutorialCheckInputStateParamTest, AForcedFailEndsTheWaitAndTurnsAMissingRuleIntoAStop) {
  struct Case {
    int ruleBefore;
    int ruleAfter;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}}) {
    // SetForceFail may write to the action, so each case builds its own: rule 0 comes back as 3,
    // rules 1 to 4 unchanged.
    Data::Tutorial::DataAction action;
    action.FailInputType = c.ruleBefore;
    action.FailInputTimeout = 7.0f;
    TutorialCheckInputStateParam param;
    param.SetForceFail(action);
    EXPECT_EQ(param.WaitInputTimeOutDelta, 7.0f) << "rule " << c.ruleBefore;
    EXPECT_EQ(action.FailInputType, c.ruleAfter) << "rule " << c.ruleBefore;
  }
}

class TutorialPlayItemTest : public TutorialTestBed {
 protected:
  TutorialPlayItem& Force() { return Manager().ForceTutorialItem(); }
  // Gives up silently after the given frames or once the item stops playing, so a test must still
  // assert the state it needs.
  void UntilInput(int frames = 20) {
    for (int i = 0; i < frames && Force().CurState() != TutorialState::CHECK_INPUT && Force().IsPlaying(); ++i) Update();
  }
};

TEST_F(TutorialPlayItemTest, AJumpBackToTheFirstPositionPlaysNoPendingClick) {
  Target("btn_a");
  Target("btn_b");
  auto back = Step(2, "click_tagid", "btn_b");
  back.set_failinputtype(1);
  back.set_failinputvalue(1);  // the first position of the list
  back.set_failinputtimeout(1);
  Push({Tutorial(10, 0, {Step(1, "click_tagid", "btn_a"), back})});
  UntilInput();
  Manager().OnClickTargetEvent();
  Update();
  UntilInput();
  ASSERT_EQ(Force().CurStepIndex(), 1);
  // Counted after the first step's own click, so only a click caused by the timeout could raise
  // the number.
  const int clicks = Count("PlayTargetClick");
  Update(11);  // past the step's one second
  EXPECT_EQ(Force().CurStepIndex(), 0);
  EXPECT_EQ(Count("PlayTargetClick"), clicks) << "a jump backwards is no tap";
}

TEST_F(TutorialPlayItemTest, TwoStopRequestsBeforeAnUpdateReportTwiceButStopOnce) {
  Target("btn_a");
  int stopEvents = 0;
  const int handle = Manager().AddTutorialStopEvent([&](const Data::Tutorial::DataActionGroup&) { ++stopEvents; });
  Push({Tutorial(10, 0, {Step(1, "click_tagid", "btn_a")})});
  UntilInput();
  // No update runs between the two requests: each raises the stop event, yet the finish report
  // goes out once.
  Force().ChangeState(TutorialState::STOP);
  Force().ChangeState(TutorialState::STOP);
  Update(2);
  EXPECT_EQ(stopEvents, 2);
  EXPECT_FALSE(Force().IsPlaying());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "finish:10"}));
  // The handler holds a reference to the local counter, so it must go before the test returns.
  Manager().RemoveTutorialStopEvent(handle);
}

}  // namespace
