/*
 * Checks the status line against a device whose battery and network the tests set by hand. SetUp
 * fixes both readings before building the line, then steps far enough for the first refresh; the
 * tests change a reading and either step past the five-second term or call the refresh directly.
 */
#include "ui/hud/field/UIDeviceStatusBar.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

class UIDeviceStatusBarTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    engine::Device::SetBatteryLevel(0.5f);
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
    bar = UIDeviceStatusBar::Build(canvas->transform());
    frames.Step(2);  // the first fixed step comes with the second frame
  }
  void TearDown() override {
    // The device readings are static and outlive the fixture, so the battery goes back to unknown
    // for later tests.
    engine::Device::SetBatteryLevel(-1.0f);
    UITestBed::TearDown();
  }

  engine::Canvas* canvas = nullptr;
  UIDeviceStatusBar* bar = nullptr;
};

TEST_F(UIDeviceStatusBarTest, TheFirstFixedStepShowsTheLineAndChangesComeWithinFiveSeconds) {
  EXPECT_EQ(bar->BatteryText->text(), "50%");
  EXPECT_EQ(bar->NetworkText->text(), "WIFI");
  engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  frames.StepSeconds(1.0);
  EXPECT_EQ(bar->NetworkText->text(), "WIFI");
  // 1.0 + 4.1 = 5.1 seconds since the first refresh, just past the term, so the change shows now
  // and not before.
  frames.StepSeconds(4.1);
  EXPECT_EQ(bar->NetworkText->text(), "3G/LTE");
  // No change leaves the text alone.
  bar->NetworkText->SetText("untouched");
  frames.StepSeconds(5.1);
  EXPECT_EQ(bar->NetworkText->text(), "untouched");
}

TEST_F(UIDeviceStatusBarTest, ALowBatteryIsRedAndAnUnknownLevelSaysSoWithAFullGauge) {
  struct Case {
    float level;
    const char* text;
    float green;
    float fill;
  };
  // The cases sit on the edges of the low range: 0.14 is below the 0.15 limit, 0.15 is not, and 0
  // and -1 are left white. Green is 0 for red and 1 for white.
  const Case cases[] = {{0.14f, "14%", 0.0f, 0.14f}, {0.15f, "15%", 1.0f, 0.15f}, {0.0f, "0%", 1.0f, 0.0f},
                        {-1.0f, "-", 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    engine::Device::SetBatteryLevel(c.level);
    // Called directly to skip the wait. Each level differs in whole percent from the one before,
    // starting from SetUp's 50, so no case is passed over as unchanged.
    bar->BatteryUpdate();
    EXPECT_EQ(bar->BatteryText->text(), c.text);
    EXPECT_FLOAT_EQ(bar->BatteryImage->color().g, c.green);
    EXPECT_FLOAT_EQ(bar->BatteryImage->fillAmount(), c.fill);
  }
}

TEST_F(UIDeviceStatusBarTest, TheExperienceTextsShowAsAsked) {
  bar->SetEXPText("12%");
  bar->SetHousingExpText("3/10");
  bar->ShowExpValue(false);
  bar->ShowHousingExpValue(true);
  EXPECT_FALSE(bar->ExpText->sceneObject()->activeSelf());
  EXPECT_TRUE(bar->HousingExpText->sceneObject()->activeSelf());
  EXPECT_EQ(bar->HousingExpText->text(), "3/10");
  bar->ShowHousingExpValue(false);
  EXPECT_FALSE(bar->HousingExpText->sceneObject()->activeSelf());
}

}  // namespace
