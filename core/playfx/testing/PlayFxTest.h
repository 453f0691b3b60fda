#pragma once

// Shared set-up of the play scene effects' tests: recording stand-ins of
// every service installed afresh for each test, a capsule service that
// moves capsule "cap" by (100, 0, 0) and the real-time clock at zero. The
// doubles live in the fixture's source; a test includes the headers of
// those it reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class RecordingActors;
class RecordingActorPresentation;
class RecordingInputCamera;
class RecordingCombat;
class RecordingHud;
class RecordingGuildsParties;
class RecordingPvp;
class RecordingSettings;
class RecordingTutorials;
class RecordingWorld;
class RecordingPlatform;
struct MirelActorInfo;

namespace playfx_test {

class PlayFxUIFramework;

class PlayFxTest : public ::testing::Test {
 protected:
  PlayFxTest();
  ~PlayFxTest() override;
  void SetUp() override;
  void TearDown() override;

  // An actor in capsule "cap".
  MirelActorInfo& AddActor(std::int64_t id, int actorType = 0, int dataKey = 0);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingActors& actors;
  RecordingActorPresentation& presentation;
  RecordingInputCamera& camera;
  RecordingCombat& combat;
  RecordingHud& hud;
  RecordingGuildsParties& party;
  RecordingPvp& pvp;
  RecordingSettings& settings;
  RecordingTutorials& tutorial;
  // Capsule "cap" (the current one) lies at (100, 0, 0); others are not loaded.
  RecordingWorld& world;
  RecordingPlatform& platform;
  PlayFxUIFramework& uiFramework;
};

}  // namespace playfx_test
