/*
 * Checks that the landscape directions follow the system's rotation setting, both when the
 * component is added and after a later re-read, while portrait stays refused.
 */
#include "settings/store/MirelDeviceRotation.h"

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/testing/EngineTest.h"

namespace {

class MirelDeviceRotationTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // The component changes screen-wide values, so they are put back before the next test.
    engine::Screen::ResetDefaults();
    EngineTest::TearDown();
  }
};

TEST_F(MirelDeviceRotationTest, LandscapeRotationsFollowTheSystemSetting) {
  engine::Device::SetAutoRotationSetting(true);
  engine::SceneObject* parent = engine::SceneObject::Create("Parent");
  engine::SceneObject* object = engine::SceneObject::Create("DeviceRotation", parent->transform());
  auto* rotation = object->AddComponent<MirelDeviceRotation>();
  // No call to ToggleAutoRotation has been made here: adding the component was enough to read the
  // setting.
  EXPECT_TRUE(rotation->AutoRotationOn);
  EXPECT_EQ(object->transform()->parent(), nullptr);  // at the scene root, kept across loads
  EXPECT_FALSE(engine::Screen::autorotateToPortrait());
  EXPECT_FALSE(engine::Screen::autorotateToPortraitUpsideDown());
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);

  engine::Device::SetAutoRotationSetting(false);
  // The component does not watch the setting, so a change shows only after a re-read, asked for
  // directly here instead of through a focus event.
  rotation->ToggleAutoRotation();
  EXPECT_FALSE(rotation->AutoRotationOn);
  EXPECT_FALSE(engine::Screen::autorotateToLandscapeLeft());
  EXPECT_FALSE(engine::Screen::autorotateToLandscapeRight());
}

}  // namespace
