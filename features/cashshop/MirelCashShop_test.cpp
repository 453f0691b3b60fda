// The cash shop face's purchase route: taken from the build version once
// it is read, and the platform the purchases run as.
#include "features/cashshop/MirelCashShop.h"

#include <gtest/gtest.h>

#include "core/ClientBuildVersion.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingPlatform.h"

namespace {

using Platform = MirelIAPManager2::Platform;

// The cases fix which input wins. On a phone or a Windows or macOS player the store makes no
// difference, on LinuxPlayer it picks the device, and Other stays Other even with a store named.
TEST(MirelCashShopRoute, PurchasesRunAsTheDeviceOrAsTheDeviceOfTheStoreTheBuildNames) {
  const struct {
    RuntimePlatform platform;
    TargetStoreType store;
    Platform expected;
  } cases[] = {
      {RuntimePlatform::Android, TargetStoreType::AppleAppStore, Platform::Android},
      {RuntimePlatform::IPhone, TargetStoreType::None, Platform::IOS},
      {RuntimePlatform::WindowsPlayer, TargetStoreType::GooglePlay, Platform::Desktop},
      {RuntimePlatform::OSXPlayer, TargetStoreType::None, Platform::Desktop},
      {RuntimePlatform::LinuxPlayer, TargetStoreType::AppleAppStore, Platform::IOS},
      {RuntimePlatform::LinuxPlayer, TargetStoreType::GooglePlay, Platform::Android},
      {RuntimePlatform::LinuxPlayer, TargetStoreType::None, Platform::Desktop},
      {RuntimePlatform::LinuxPlayer, TargetStoreType::OneStore, Platform::Desktop},
      {RuntimePlatform::Other, TargetStoreType::AppleAppStore, Platform::Other},
  };
  for (const auto& c : cases) {
    // The platform and store numbers in the message tell which row failed, as the loop shares one
    // line.
    EXPECT_EQ(MirelCashShop::PurchasePlatform(c.platform, c.store), c.expected)
        << static_cast<int>(c.platform) << " " << static_cast<int>(c.store);
  }
}

class MirelCashShopTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // The build version outlives a test, so it is reset to keep one test's store type out of the
    // next.
    ClientBuildVersion::Reset();
    EngineTest::TearDown();
  }
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};

TEST_F(MirelCashShopTest, TheStoreTypeComesFromTheBuildVersionReadAfterTheShopWasMade) {
  platform.platform = RuntimePlatform::LinuxPlayer;
  // Made before any version text is read, so the shop starts on the constructor's route of None.
  MirelCashShop shop;
  ASSERT_TRUE(ClientBuildVersion::ReadText(R"({"storeType":"GooglePlay"})"));
  shop.SetUserUuid("store-user");
  EXPECT_EQ(shop.Purchases().StoreType(), TargetStoreType::GooglePlay);
  ASSERT_TRUE(ClientBuildVersion::ReadText(R"({"storeType":"None"})"));
  // The id is the same as before; the call still takes the route anew, from GooglePlay back to
  // None.
  shop.SetUserUuid("store-user");
  EXPECT_EQ(shop.Purchases().StoreType(), TargetStoreType::None);
}

}  // namespace
