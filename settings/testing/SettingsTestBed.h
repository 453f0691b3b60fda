#pragma once

// Shared set-up of the settings tests: a clean engine on the manual clock,
// a preference store of the test's own in a temporary folder, no settings
// instance, and recording platform, camera, world and HUD faces (the device
// offers no instanced grass unless a test says so). The doubles are
// declared here and built in SettingsTestBed.cpp: a test includes the
// double it reads or sets.

#include <memory>

#include "engine/testing/EngineTest.h"
#include "settings/testing/TestPrefsFolder.h"

class RecordingHud;
class RecordingInputCamera;
class RecordingPlatform;
class RecordingWorld;
namespace engine {
class Prefs;
}

namespace settings_test {

class SettingsTestBed : public engine::testing::EngineTest {
 protected:
  SettingsTestBed();
  ~SettingsTestBed() override;

  void SetUp() override;
  void TearDown() override;

  static engine::Prefs& Store();

  TestPrefsFolder prefs_;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingPlatform& platform;
  RecordingInputCamera& camera;
  RecordingWorld& world;
  // The sleep-mode delay the settings hand the HUD.
  RecordingHud& hud;
};

}  // namespace settings_test
