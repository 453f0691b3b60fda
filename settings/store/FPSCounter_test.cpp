/*
 * Steps simulated frames of a chosen length and checks the counted rate, the text of the label and
 * its visibility under the stored switch, MirelSetting's setter and Apply.
 */
#include "settings/store/FPSCounter.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RichTextLabel.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsTestBed.h"

namespace settings_test {
namespace {

class FPSCounterTest : public SettingsTestBed {};

TEST_F(FPSCounterTest, TheLabelShowsTheLastWholeSecondOncePerRefresh) {
  // Stored before the first step, because Start reads the switch once and would otherwise hide the
  // counter.
  Store().SetInt("bViewFPSCounter", 1);
  FPSCounter* counter = FPSCounter::Create();
  frames.SetFrameDelta(1.0 / 30.0);
  frames.Step();
  ASSERT_TRUE(counter->sceneObject()->activeSelf());
  frames.StepSeconds(1.05);
  EXPECT_NEAR(counter->FramePerSecond(), 30, 1);
  const std::string first = counter->text->text();
  EXPECT_EQ(first, std::to_string(counter->FramePerSecond()) + " fps");
  frames.SetFrameDelta(1.0 / 20.0);
  // Half a second completes neither the counted second nor the refresh period, so the old text
  // must remain.
  frames.StepSeconds(0.5);
  EXPECT_EQ(counter->text->text(), first);
  frames.StepSeconds(1.0);
  // This second may still hold a few frames of the old rate, hence the tolerance of 1.
  EXPECT_NEAR(counter->FramePerSecond(), 20, 1);
  EXPECT_EQ(counter->text->text(), std::to_string(counter->FramePerSecond()) + " fps");
}

TEST_F(FPSCounterTest, TheStoredSwitchAndTheSettingShowAndHideIt) {
  FPSCounter* counter = FPSCounter::Create();
  frames.Step();
  EXPECT_FALSE(counter->sceneObject()->activeSelf());
  MirelSetting::Instance()->SetViewFrameCount(true);
  EXPECT_TRUE(counter->sceneObject()->activeSelf());
  MirelSetting::Instance()->SetViewFrameCount(false);
  EXPECT_FALSE(counter->sceneObject()->activeSelf());
  // Applying the settings shows the counter by the switch as well.
  counter->SetVisible(true);
  // SetVisible(true) did not touch the stored switch, which is still off, so Apply has to hide the
  // counter again.
  MirelSetting::Instance()->Apply();
  EXPECT_FALSE(counter->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace settings_test
