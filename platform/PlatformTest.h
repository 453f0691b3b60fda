#pragma once
// The platform tests' fixture (test-only header): a clean engine on the
// manual clock, a preference file of the test's own and the actors' and the
// camera's doubles (no player and no game camera unless a test makes one;
// the sound listener asks).

#include <filesystem>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"

class PlatformTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir_ = engine::Paths::TempDir() /
           ("platform-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Prefs::Instance().Load(dir_ / "prefs.json");
  }
  void TearDown() override {
    frames.Step();
    engine::Prefs::Instance().Load(dir_ / "none.json");
    EngineTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  RecordingActors fieldActors;
  ScopedFace<ActorsFace> fieldActorsFace{&fieldActors};
  RecordingInputCamera fieldCamera;
  ScopedFace<InputCameraFace> fieldCameraFace{&fieldCamera};
};
