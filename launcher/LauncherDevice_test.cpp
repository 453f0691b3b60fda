/*
 * Checks the device rules by writing the facts directly or taking them from a recording platform,
 * then asking for the movie, graphics and free-space answers. The facts are shared static state,
 * so the fixture calls Reset after each test to keep one test's device out of the next.
 */
#include "launcher/LauncherDevice.h"

#include <gtest/gtest.h>

#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"

namespace {

class LauncherDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { LauncherDevice::Reset(); }
};

TEST_F(LauncherDeviceTest, TutorialMoviesAndGifPreviewsByModelNameAndProcessor) {
  struct Case {
    const char* model;
    const char* name;
    const char* processor;
    bool movies;
    bool gif;
  };
  // The two SM-A525 rows differ only in processor: Exynos turns the movies off and snapdragon
  // leaves them on, so the processor counts as well as the model.
  const Case cases[] = {
      {"SM-G991N", "x", "snapdragon", false, true}, {"google", "Pixel 8 Pro", "tensor g3", false, true},
      {"SM-A525", "x", "Exynos 1280", false, false}, {"SM-A525", "x", "snapdragon", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    LauncherDevice::facts().model = c.model;
    LauncherDevice::facts().name = c.name;
    LauncherDevice::facts().processor = c.processor;
    bool gif = true;
    EXPECT_EQ(LauncherDevice::CheckTutorialMoviePlay(gif), c.movies);
    EXPECT_EQ(gif, c.gif);
  }
  LauncherDevice::facts().model = "SM-N976N";
  EXPECT_TRUE(LauncherDevice::IsDisabledLowestOption());
}

TEST_F(LauncherDeviceTest, TheChecksReadThePlatformsDeviceAndTheLoginsDeviceId) {
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  platform.deviceInfo.device_name = "SM-N975F";
  platform.deviceInfo.device_cpu = "Exynos 9825";
  platform.deviceInfo.device_id = "device-7";
  LauncherDevice::TakePlatformFacts();
  EXPECT_TRUE(LauncherDevice::IsDisabledLowestOption());
  bool gif = true;
  EXPECT_FALSE(LauncherDevice::CheckTutorialMoviePlay(gif));
  EXPECT_FALSE(gif);
  EXPECT_EQ(LauncherDevice::facts().uniqueId, "device-7");
  // A default device info carries no names, so taking it must leave the earlier facts standing.
  platform.deviceInfo = MirelDeviceInfo{};
  LauncherDevice::TakePlatformFacts();
  EXPECT_EQ(LauncherDevice::facts().model, "SM-N975F") << "kept when the platform names none";
  EXPECT_EQ(LauncherDevice::facts().uniqueId, "device-7");
}

TEST_F(LauncherDeviceTest, FreeSpaceIsWholeMebibytes) {
  // One byte short of 1048576 must round down to 0, and 3 MiB plus 5 bytes to 3.
  LauncherDevice::FreeBytesOverride = 1048575;
  EXPECT_EQ(LauncherDevice::GetFreeSapceMBytes("/"), 0);
  LauncherDevice::FreeBytesOverride = 3 * 1048576 + 5;
  EXPECT_EQ(LauncherDevice::GetFreeSapceMBytes("/"), 3);
  LauncherDevice::FreeBytesOverride = -1;
  EXPECT_GT(LauncherDevice::GetFreeSapceMBytes("/"), 0);
}

}  // namespace
