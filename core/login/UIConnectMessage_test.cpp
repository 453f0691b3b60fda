/*
 * Checks the panel's animation by stepping frames to known points of its 0.2 second fade: halfway,
 * past the end, and after the panel is hidden.
 */
#include "core/login/UIConnectMessage.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using ConnectMessageTest = engine::testing::EngineTest;

TEST_F(ConnectMessageTest, AMessageShowsThePanelWhichFadesAndScalesIn) {
  UIConnectMessage* panel = UIConnectMessage::Create(nullptr);
  engine::CanvasGroup* group = panel->canvasGroup.Get();
  ASSERT_NE(group, nullptr);
  // The fade starts from the group's current alpha, so it has to be below 1 for the halfway checks
  // to see a change.
  group->SetAlpha(0.0f);
  EXPECT_FALSE(panel->sceneObject()->activeSelf());

  panel->ShowMessage("Connecting");
  EXPECT_TRUE(panel->sceneObject()->activeSelf());
  EXPECT_EQ(panel->label->text(), "Connecting");
  // Half of the 0.2 seconds, so alpha and scale must both be short of their ends; the later step
  // brings the total to 0.3 seconds, past the end.
  frames.StepSeconds(0.1);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  EXPECT_LT(panel->transform()->localScale().x, 1.0f);
  frames.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
}

TEST_F(ConnectMessageTest, HidingStopsTheFadeWhereItIs) {
  UIConnectMessage* panel = UIConnectMessage::Create(nullptr);
  engine::CanvasGroup* group = panel->canvasGroup.Get();
  group->SetAlpha(0.0f);
  panel->ShowMessage("Connecting");
  frames.StepSeconds(0.1);
  const float reached = group->alpha();
  panel->sceneObject()->SetActive(false);
  // Only about 0.1 seconds of the fade were left, so a fade still running would have reached 1 by
  // now.
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(group->alpha(), reached);
}

}  // namespace
