/*
 * Checks the level tables by applying levels and reading the engine settings back, with a
 * recording input camera in place of the game's. No post-effect control is created here, so the
 * effect switches find none and the tests cover presets, assets, bias, far clip, frame rate and
 * texture limits.
 */
#include "settings/store/MirelQualityLevels.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/QualitySettings.h"
#include "services/testing/RecordingInputCamera.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsTestBed.h"

namespace settings_test {
namespace {

using Level = MirelSetting::QualityLevel;

class MirelQualityLevelsTest : public SettingsTestBed {
 protected:
  // Slots are indexed by preset, not by level, which is why LOWEST and LOW both expect "low" from
  // slot 1.
  const std::array<std::string, 5> assets{"", "low", "middle", "high", "ultra"};
};

TEST_F(MirelQualityLevelsTest, EachGraphicsLevelSetsItsColumn) {
  // The recording camera notes a far clip just when it has a game camera, so one is supplied
  // first.
  camera.gameCamera = engine::Vector3{};
  // The far clip column shows the remapped distance: HIGH expects MIDDLE's 1000, not 1200.
  const struct {
    int level;
    int preset;
    const char* asset;
    float bias;
    float farClip;
  } cases[] = {{Level::LOWEST, 1, "low", 0.8f, 800.0f},
               {Level::LOW, 1, "low", 0.9f, 1000.0f},
               {Level::MIDDLE, 2, "middle", 1.0f, 1000.0f},
               {Level::HIGH, 3, "high", 1.0f, 1000.0f},
               {Level::ULTRA, 4, "ultra", 1.5f, 1500.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(MirelQualityLevels::ApplyGraphicsLevel(c.level, assets));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.preset);
    EXPECT_EQ(engine::QualitySettings::GetRenderPipelineAssetAt(c.preset), c.asset);
    EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), c.bias);
    EXPECT_FLOAT_EQ(camera.gameCameraFarClip.value_or(0.0f), c.farClip);
  }
  // Any other value changes nothing after the log line.
  EXPECT_FALSE(MirelQualityLevels::ApplyGraphicsLevel(5, assets));
  // 4 is what the last row, ULTRA, left behind, so the rejected level did not select a preset.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
}

TEST_F(MirelQualityLevelsTest, WithoutAGameCameraTheFarClipStays) {
  ASSERT_TRUE(MirelQualityLevels::ApplyGraphicsLevel(Level::ULTRA, assets));
  EXPECT_FALSE(camera.gameCameraFarClip.has_value());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);  // the preset applies in every case
}

TEST_F(MirelQualityLevelsTest, FrameRatesDistancesAndTextureLimits) {
  // Indexed by frame level; the last entry, ULTRA, takes the default branch and gives 30.
  const int rates[] = {24, 30, 45, 60, 30};
  for (int level = 0; level < 5; ++level) {
    MirelQualityLevels::ApplyFrameLevel(level, 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), rates[level]) << level;
  }
  // The override wins over the 60 that HIGH would give.
  MirelQualityLevels::ApplyFrameLevel(Level::HIGH, 90);
  EXPECT_EQ(engine::Time::targetFrameRate(), 90);
  EXPECT_EQ(MirelQualityLevels::GetFrameRateByFrameLevel(-1), 30);
  EXPECT_EQ(MirelQualityLevels::GetDefaultFrameRate(), Level::LOW);
  const int far[] = {1500, 1000, 1500, 2000, 2000};
  for (int level = 0; level < 5; ++level) EXPECT_EQ(MirelQualityLevels::GetCameraFarDistance(level), far[level]);
  const int limits[] = {0, 2, 1, 0, 0};
  for (int level = 0; level < 5; ++level) {
    MirelQualityLevels::ApplyTexture(level);
    EXPECT_EQ(engine::QualitySettings::globalTextureMipmapLimit(), limits[level]) << level;
  }
  // The values sit on both sides of the borders, so a swap of < and <= in the lookup would show.
  const struct {
    int memory;
    int level;
  } phones[] = {{511, Level::LOW}, {512, Level::MIDDLE}, {1024, Level::HIGH}, {2048, Level::HIGH}, {2049, Level::ULTRA}};
  for (const auto& p : phones) {
    engine::Device::SetGraphicsMemorySize(p.memory);
    EXPECT_EQ(MirelQualityLevels::GetTextureMaxLevelforMyPhone(), p.level) << p.memory;
  }
}

}  // namespace
}  // namespace settings_test
