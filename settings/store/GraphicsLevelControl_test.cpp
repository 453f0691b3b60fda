#include "settings/store/GraphicsLevelControl.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/device/Device.h"
#include "engine/testing/EngineTest.h"
#include "settings/store/MirelSetting.h"

namespace {

using Level = MirelSetting::QualityLevel;

class GraphicsLevelControlTest : public engine::testing::EngineTest {};

TEST_F(GraphicsLevelControlTest, TheLevelRuleOverTheDeviceFacts) {
  const struct {
    int memory;
    const char* model;
    const char* gpu;
    int cores;
    int clock;
    int level;
  } cases[] = {
      {4096, "SM-S918N", "Adreno 740", 8, 3000, Level::LOW},  // memory decides first
      {4097, "SM-S918N", "", 8, 1000, Level::HIGH},
      {0, "SM-S918N", "", 8, 3000, Level::LOW},                   // 0 MB reads as 2048
      {8192, "SM-F711N", "", 1, 100, Level::HIGH},               // "sm-f" lists every such model
      {5500, "unlisted", "Adreno 650", 8, 1500, Level::MIDDLE},   // score 12000
      {5500, "unlisted", "Adreno 740", 8, 2000, Level::HIGH},
      {4500, "unlisted", "PowerVR", 8, 2000, Level::LOW},
      {8192, "Helio phone", "Adreno 740", 8, 3000, Level::MIDDLE},  // a mid-range chip never goes high
      {8192, "unlisted", "Mali-G57", 8, 3000, Level::MIDDLE},       // the chip by its GPU
      {8192, "unlisted", "Helio", 8, 3000, Level::HIGH},            // chip names are looked for in the model
      {8192, "unlisted", "", 8, 1000, Level::LOW},                  // score below 10000
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " / " + c.gpu);
    engine::Device::SetSystemMemorySize(c.memory);
    engine::Device::SetDeviceModel(c.model);
    engine::Device::SetGraphicsDeviceName(c.gpu);
    engine::Device::SetProcessorCount(c.cores);
    engine::Device::SetProcessorFrequency(c.clock);
    int graphics = -1;
    int frames = -1;
    EXPECT_TRUE(GraphicsLevelControl::TryGetAndroidLevel(graphics, frames));
    EXPECT_EQ(graphics, c.level);
    EXPECT_EQ(frames, Level::LOW);
  }
  int graphics = -1;
  int frames = -1;
  EXPECT_FALSE(GraphicsLevelControl::TryGetIOSLevel(graphics, frames));
  EXPECT_EQ(graphics, Level::MIDDLE);
  EXPECT_EQ(frames, Level::LOW);
}

// The display's rate first (its default display's when it tells none),
// then the screen resolution's as a ratio and in whole Hz, each only
// between 30 and 240 Hz; rounded halves to even; else 60.
TEST_F(GraphicsLevelControlTest, TheRefreshRateFallsThroughToSixty) {
  using Ratio = engine::Device::RefreshRatio;
  const struct {
    float display;
    float defaultDisplay;
    Ratio ratio;
    int whole;
    int rate;
  } cases[] = {
      {0.0f, 0.0f, {}, 0, 60},                      // a machine that tells nothing
      {120.4f, 90.0f, {}, 0, 120},                  // the display's own
      {0.0f, 90.0f, {}, 0, 90},                     // 0 Hz: the window service's display
      {59.5f, 0.0f, {}, 0, 60},                     // halves to even
      {60.5f, 0.0f, {}, 0, 60},
      {25.0f, 25.0f, {25, 1}, 25, 60},              // 25 Hz everywhere
      {25.0f, 0.0f, {59, 2}, 0, 30},                // a ratio of 29.5 Hz
      {0.0f, 0.0f, {60000, 1001}, 0, 60},           // 59.94 Hz
      {0.0f, 0.0f, {144, 0}, 144, 144},             // a ratio over 0 tells nothing
      {300.0f, 0.0f, {300, 1}, 300, 60},            // above the range everywhere
  };
  for (const auto& c : cases) {
    engine::Device::SetDisplayRefreshRate(c.display);
    engine::Device::SetDefaultDisplayRefreshRate(c.defaultDisplay);
    engine::Device::SetScreenRefreshRateRatio(c.ratio);
    engine::Device::SetScreenRefreshRate(c.whole);
    EXPECT_EQ(GraphicsLevelControl::SafeRefreshRate(), c.rate)
        << c.display << " " << c.defaultDisplay << " " << c.ratio.numerator << "/" << c.ratio.denominator << " "
        << c.whole;
  }
}

TEST_F(GraphicsLevelControlTest, MatchingAndAppleGenerations) {
  const std::array<std::string_view, 2> needles{"", "abc"};
  EXPECT_TRUE(GraphicsLevelControl::MatchesAny("xxabcx", needles));
  EXPECT_FALSE(GraphicsLevelControl::MatchesAny("", needles));
  EXPECT_FALSE(GraphicsLevelControl::MatchesAny("xx", {}));
  EXPECT_EQ(GraphicsLevelControl::AndroidHighModels.size(), 54u);
  EXPECT_EQ(GraphicsLevelControl::IOSHighModels.size(), 15u);
  EXPECT_EQ(GraphicsLevelControl::ParseAppleAGen("apple a15 gpu"), std::make_pair(true, 15));
  EXPECT_EQ(GraphicsLevelControl::ParseAppleMGen("apple m2"), std::make_pair(true, 2));
  EXPECT_EQ(GraphicsLevelControl::ParseAppleAGen("apple a"), std::make_pair(false, 0));
  EXPECT_EQ(GraphicsLevelControl::ParseAppleAGen("apple ax"), std::make_pair(false, 0));
  EXPECT_EQ(GraphicsLevelControl::ParseAppleAGen("mali"), std::make_pair(false, 0));
  engine::Device::SetSystemMemorySize(0);
  EXPECT_EQ(GraphicsLevelControl::SafeSystemMemoryMB(), 2048);
}

}  // namespace
