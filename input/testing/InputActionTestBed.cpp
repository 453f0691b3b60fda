/*
 * Runs the input service against recording doubles, with keys and frames moved by hand. The
 * constructor puts the doubles behind their faces, so they are in place before SetUp fetches the
 * service, and they stay until the fixture is destroyed, after TearDown. The references that tests
 * use all point into the one struct held by `doubles_`.
 */
#include "input/testing/InputActionTestBed.h"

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
#include "services/testing/RecordingInputCamera.h"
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



// Each double stands before the ScopedFace that takes its address. Members are built in this order
// and destroyed in reverse, so a face never outlives its double; keep the order when adding a
// pair.
struct InputActionTestBed::Doubles {
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace{&land};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingWorldMap worldmap;
  ScopedFace<WorldMapFace> worldmapFace{&worldmap};
  RecordingInputCamera cutScene;
  ScopedFace<InputCameraFace> cutSceneFace{&cutScene};
};

// The references bind through `doubles_`, so the header must declare it ahead of them: members are
// initialised in declaration order, not in the order of this list. A new double needs its pair in
// the struct, a reference in the header and an entry here.
InputActionTestBed::InputActionTestBed()
    : doubles_(std::make_unique<Doubles>()),
      actors(doubles_->actors),
      chat(doubles_->chat),
      combat(doubles_->combat),
      parties(doubles_->parties),
      hud(doubles_->hud),
      items(doubles_->items),
      miniGames(doubles_->miniGames),
      platform(doubles_->platform),
      land(doubles_->land),
      pvp(doubles_->pvp),
      quests(doubles_->quests),
      servants(doubles_->servants),
      tooltips(doubles_->tooltips),
      tutorials(doubles_->tutorials),
      ui(doubles_->ui),
      widgets(doubles_->widgets),
      worldmap(doubles_->worldmap),
      cutScene(doubles_->cutScene) {}

// Defaulted here and not in the header, because unique_ptr can delete Doubles only where the
// struct is complete.
InputActionTestBed::~InputActionTestBed() = default;

void InputActionTestBed::SetUp() {
  engine::Engine::Reset();
  engine::Log::SetLevel(engine::LogLevel::Fatal);
  frames.Install();
  actors.SetControlActor(1);
  // Fetched last, when the engine is reset, the frame driver is installed and actor 1 is under
  // control.
  service = MirelInputAction::Instance();
}

void InputActionTestBed::TearDown() {
  // The play scene is a static that outlives the fixture; left set, it would carry over into the
  // next test.
  MirelHelper::mirelPlayScene = nullptr;
  MirelTouchDpadControl::ReleaseDefault();
  engine::Engine::Reset();
}

engine::ManualInputSource& InputActionTestBed::keys() {
  return engine::Input::manualSource();
}

void InputActionTestBed::Tap(engine::KeyCode key) {
  keys().PressKey(key);
  // This frame runs with the key down and the next one with it up. Without a step in between,
  // press and release would fall into the same frame.
  frames.Step();
  keys().ReleaseKey(key);
  frames.Step();
}

bool InputActionTestBed::Enabled(Map map) {
  // Needs SetUp to have run, as `service` is null until then.
  return service->ActionMaps()->Actions(map).enabled();
}

void InputActionTestBed::EnterPlayScene() {
  MirelHelper::mirelPlayScene =
      engine::Ref<MirelSceneBehaviour>(engine::SceneObject::Create("play")->AddComponent<MirelSceneBehaviour>());
}


