#pragma once

// Shared set-up of the settings tests: a clean engine on the manual clock,
// a preference store of the test's own in a temporary folder, no settings
// instance, and recording platform, camera, world and HUD faces (the device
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
#include "services/testing/RecordingHud.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/TestPrefsFolder.h"

namespace settings_test {

class SettingsTestBed : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prefs_.Open("settings-");
  }
  void TearDown() override {
    prefs_.Close();
    EngineTest::TearDown();
    prefs_.Remove();
  }

  static engine::Prefs& Store() { return engine::Prefs::Instance(); }

  TestPrefsFolder prefs_;
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // The sleep-mode delay the settings hand the HUD.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
};

}  // namespace settings_test
