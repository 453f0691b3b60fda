#pragma once

// Shared set-up of the settings tests: a clean engine on the manual clock,
// a preference store of the test's own in a temporary folder, no settings
// instance, and recording platform, camera and world faces (the device
// offers no instanced grass unless a test says so).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorld.h"
#include "settings/MirelSetting.h"

namespace settings_test {

class SettingsTestBed : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = engine::Paths::TempDir() / (std::string("settings-") + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(engine::Prefs::Instance().Load(dir_ / "prefs.json"));
    MirelSetting::ClearVariablesSingleton();
  }
  void TearDown() override {
    MirelSetting::ClearVariablesSingleton();
    engine::Prefs::Instance().DeleteAll();
    EngineTest::TearDown();
    std::filesystem::remove_all(dir_);
  }

  static engine::Prefs& Store() { return engine::Prefs::Instance(); }

  std::filesystem::path dir_;
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
};

}  // namespace settings_test
