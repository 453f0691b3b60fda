#pragma once

// The keyboard service's test bed: the input service made on a fresh engine,
// the engine's manual keys and frames, and recording doubles of every face
// its keys reach. Tests put the play scene up with EnterPlayScene. The
// doubles are declared here and built in InputActionTestBed.cpp: a test
// includes the double it reads or sets.

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/KeyCode.h"
#include "engine/testing/FrameDriver.h"
#include "input/MirelInputAction.h"

class RecordingActors;
class RecordingChat;
class RecordingCombat;
class RecordingGuildsParties;
class RecordingHud;
class RecordingInputCamera;
class RecordingItems;
class RecordingMiniGames;
class RecordingPlatform;
class RecordingPrivateLand;
class RecordingPvp;
class RecordingQuests;
class RecordingServants;
class RecordingTooltips;
class RecordingTutorials;
class RecordingUIFramework;
class RecordingWidgets;
class RecordingWorldMap;
namespace engine {
class ManualInputSource;
}

class InputActionTestBed : public ::testing::Test {
 protected:
  InputActionTestBed();
  ~InputActionTestBed() override;

  using Map = MirelInputActionMaps::Map;
  using Type = MirelInputAction::InputActionType;

  void SetUp() override;
  void TearDown() override;

  engine::ManualInputSource& keys();
  void Tap(engine::KeyCode key);
  bool Enabled(Map map);
  // The play scene as the checks find it (MirelHelper's play scene).
  void EnterPlayScene();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingActors& actors;
  RecordingChat& chat;
  RecordingCombat& combat;
  RecordingGuildsParties& parties;
  RecordingHud& hud;
  RecordingItems& items;
  RecordingMiniGames& miniGames;
  RecordingPlatform& platform;
  RecordingPrivateLand& land;
  RecordingPvp& pvp;
  RecordingQuests& quests;
  RecordingServants& servants;
  RecordingTooltips& tooltips;
  RecordingTutorials& tutorials;
  RecordingUIFramework& ui;
  RecordingWidgets& widgets;
  RecordingWorldMap& worldmap;
  // The d-pad asks whether a cut scene plays.
  RecordingInputCamera& cutScene;
  engine::testing::FrameDriver frames;
  MirelInputAction* service = nullptr;
};
