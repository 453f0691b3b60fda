/*
 * Checks how DataAction reads its texts and a server entry, and how action names map to numbers.
 * The cases lean towards the edges: blanks, repeated marks, broken numbers, unknown names and the
 * special delay of -1.
 */
#include "features/tutorials/data/DataAction.h"

#include <gtest/gtest.h>

#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "net/connector/records/movement.pb.h"

namespace {

using Data::Tutorial::ActionTypeEnumInt;
using Data::Tutorial::DataAction;

TEST(DataActionTest, CheckStepsKeepNumbersAndReversedChecks) {
  struct Case {
    const char* text;
    std::vector<int> checks;
  } cases[] = {
      {"3, !5, x", {3, -5}},
      {"!1", {-1}},
      {"", {}},
      {" 2 ,!! 4 ,", {2, -4}},
      {"7a,8", {8}},
  };
  for (const Case& c : cases) EXPECT_EQ(DataAction::ParseCheckStep(c.text), c.checks) << c.text;
}

TEST(DataActionTest, ServerEntryGivesTheActionsFields) {
  KVNF::TutorialDisplay_Data data;
  data.set_step(4);
  data.set_actiontype("click_tagid");
  // -1 millisecond becomes -0.001 seconds, the one delay that hides the focus mask.
  data.set_opendelay(-1);
  data.set_bubbleposition01("top");
  data.set_bubbledesc01("tutorial_text_1");
  data.set_targetkeytype("fix_target");
  data.set_touchscreen(1);
  // A server timeout is in seconds already, so 5 stays 5.0.
  data.set_failinputtimeout(5);
  DataAction action;
  action.Set(data);
  EXPECT_EQ(action.Step, 4);
  EXPECT_EQ(action.ActionTypeInt, ActionTypeEnumInt::CLICK_TAG_ID);
  EXPECT_FLOAT_EQ(action.OpenDelay, -0.001f);
  EXPECT_TRUE(action.IsDeactiveFocusUI());
  EXPECT_EQ(action.IconRotation, -90);
  EXPECT_EQ(action.BubbleText, "tutorial_text_1");
  EXPECT_EQ(action.TargetKeyTypeInt, Data::Tutorial::TargetKeyTypeEnumInt::FIX_TARGET);
  EXPECT_TRUE(action.TouchScreen);
  EXPECT_FLOAT_EQ(action.FailInputTimeout, 5.0f);
  EXPECT_TRUE(action.IsTargetObjectSearch());
}

TEST(DataActionTest, ActionTextsAndSides) {
  EXPECT_EQ(ActionTypeEnumInt::FromText("open_cutscene"), ActionTypeEnumInt::PLAY_CUTSCENE);
  EXPECT_EQ(ActionTypeEnumInt::FromText("play_cutscene"), ActionTypeEnumInt::PLAY_CUTSCENE);
  EXPECT_EQ(ActionTypeEnumInt::FromText("UIMessageTop"), ActionTypeEnumInt::MESSAGE_TOP);
  // The lookup is case-sensitive, so a different spelling of "click_tagid" is unknown.
  EXPECT_EQ(ActionTypeEnumInt::FromText("Click_TagId"), -1);
  EXPECT_EQ(DataAction::RotationOf("left"), 180);
  EXPECT_EQ(DataAction::RotationOf("bottom"), 90);
  // An unknown side falls back to 0, the angle of "right".
  EXPECT_EQ(DataAction::RotationOf("middle"), 0);
}

}  // namespace
