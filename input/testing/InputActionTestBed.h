#pragma once

// The keyboard service's test bed: the input service made on a fresh engine,
// the engine's manual keys and frames, and recording doubles of every face
// its keys reach. Tests put the play scene up with EnterPlayScene.
#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/testing/FrameDriver.h"
#include "input/MirelInputAction.h"
#include "input/MirelTouchDpadControl.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingInputCamera.h"

class InputActionTestBed : public ::testing::Test {
 protected:
  using Map = MirelInputActionMaps::Map;
  using Type = MirelInputAction::InputActionType;

  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    frames.Install();
    actors.SetControlActor(1);
    service = MirelInputAction::Instance();
  }
  void TearDown() override {
    MirelHelper::mirelPlayScene = nullptr;
    MirelTouchDpadControl::ReleaseDefault();
    engine::Engine::Reset();
  }

  engine::ManualInputSource& keys() { return engine::Input::manualSource(); }
  void Tap(engine::KeyCode key) {
    keys().PressKey(key);
    frames.Step();
    keys().ReleaseKey(key);
    frames.Step();
  }
  bool Enabled(Map map) { return service->ActionMaps()->Actions(map).enabled(); }
  // The play scene as the checks find it (MirelHelper's play scene).
  void EnterPlayScene() {
    MirelHelper::mirelPlayScene =
        engine::Ref<MirelSceneBehaviour>(engine::SceneObject::Create("play")->AddComponent<MirelSceneBehaviour>());
  }

  RecordingActors actors;
  RecordingChat chat;
  RecordingCombat combat;
  RecordingGuildsParties parties;
  RecordingHud hud;
  RecordingItems items;
  RecordingMiniGames miniGames;
  RecordingPlatform platform;
  RecordingPrivateLand land;
  RecordingPvp pvp;
  RecordingQuests quests;
  RecordingServants servants;
  RecordingTooltips tooltips;
  RecordingTutorials tutorials;
  RecordingUIFramework ui;
  RecordingWidgets widgets;
  RecordingWorldMap worldmap;
  ScopedFace<ActorsFace> actorsFace{&actors};
  ScopedFace<ChatFace> chatFace{&chat};
  ScopedFace<CombatFace> combatFace{&combat};
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  ScopedFace<HudFace> hudFace{&hud};
  ScopedFace<ItemsFace> itemsFace{&items};
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  ScopedFace<PlatformFace> platformFace{&platform};
  ScopedFace<PrivateLandFace> landFace{&land};
  ScopedFace<PvpFace> pvpFace{&pvp};
  ScopedFace<QuestsFace> questsFace{&quests};
  ScopedFace<ServantsFace> servantsFace{&servants};
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  ScopedFace<WorldMapFace> worldmapFace{&worldmap};
  // The d-pad asks whether a cut scene plays.
  RecordingInputCamera cutScene;
  ScopedFace<InputCameraFace> cutSceneFace{&cutScene};
  engine::testing::FrameDriver frames;
  MirelInputAction* service = nullptr;
};
