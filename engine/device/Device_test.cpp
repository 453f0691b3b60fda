/*
 * Sets device facts through the static setters and reads them back, checking defaults before the
 * first set and after Engine::Reset.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using DeviceTest = testing::EngineTest;

TEST_F(DeviceTest, FactsAnswerWhatWasSetAndResetToUnknown) {
  EXPECT_FLOAT_EQ(Device::batteryLevel(), -1.0f);
  EXPECT_EQ(Device::batteryStatus(), BatteryStatus::Unknown);
  Device::SetBatteryLevel(0.14f);
  Device::SetBatteryStatus(BatteryStatus::Discharging);
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  Device::SetDeviceModel("Pixel 7");
  Device::SetSystemMemorySize(8192);
  EXPECT_FLOAT_EQ(Device::batteryLevel(), 0.14f);
  // Checks the number behind the enumerator, so renumbering NetworkReachability fails here.
  EXPECT_EQ(static_cast<int>(Device::internetReachability()), 1);
  EXPECT_EQ(Device::deviceModel(), "Pixel 7");
  EXPECT_EQ(Device::systemMemorySize(), 8192);
  // A level above 1 reads back as 1, while a negative one reads back as -1, the same answer as
  // before any level was set.
  Device::SetBatteryLevel(1.5f);
  EXPECT_FLOAT_EQ(Device::batteryLevel(), 1.0f);
  Device::SetBatteryLevel(-0.2f);
  EXPECT_FLOAT_EQ(Device::batteryLevel(), -1.0f);
  Engine::Reset();
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Device::deviceModel(), "");
}

}  // namespace
}  // namespace engine
