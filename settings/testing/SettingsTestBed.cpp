/*
 * Gives each settings test its own preferences and recording faces. The doubles live in one heap
 * struct that the fixture's references point into, and SetUp and TearDown wrap the engine's reset
 * around the preference folder.
 */
#include "settings/testing/SettingsTestBed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorld.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/TestPrefsFolder.h"

namespace settings_test {

// Every double precedes its face, so on destruction the face is released while its double still
// exists.
struct SettingsTestBed::Doubles {
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
};

SettingsTestBed::SettingsTestBed()
    : doubles_(std::make_unique<Doubles>()),
      platform(doubles_->platform),
      camera(doubles_->camera),
      world(doubles_->world),
      hud(doubles_->hud) {}

SettingsTestBed::~SettingsTestBed() = default;

void SettingsTestBed::SetUp() {
  EngineTest::SetUp();
  prefs_.Open("settings-");
}

// Close runs while the engine is still up; the folder is deleted only after the engine's reset, so
// nothing that reset writes there stays behind.
void SettingsTestBed::TearDown() {
  prefs_.Close();
  EngineTest::TearDown();
  prefs_.Remove();
}

engine::Prefs& SettingsTestBed::Store() {
  return engine::Prefs::Instance();
}

}  // namespace settings_test
