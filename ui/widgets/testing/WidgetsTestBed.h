#pragma once

// Shared set-up of the widgets' tests: the UI test bed (a clean engine on
// the manual clock, a bundle of the templates a test names), an event
// system and an overlay canvas to click at screen points, the client's
// timers advanced every frame, and recording doubles of the faces the
// widgets call. Header-only.

#include "engine/core/Engine.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/testing/UITestBed.h"
#include "util/MirelTimerEvent.h"

namespace widgets_test {

class WidgetsTestBed : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
    engine::testing::UiTestScene::MakeEventSystem();
    canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  }
  void TearDown() override {
    KVUI::UITemplateBehaviourManager::ReleaseAll();
    MirelTimerEvent::ClearVariables();
    engine::Engine::RemoveFrameHook(timerHook_);
    UITestBed::TearDown();
  }

  engine::Canvas* canvas = nullptr;
  engine::testing::UiTestInput input{frames};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingItems items_;
  ScopedFace<ItemsFace> itemsFace_{&items_};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingGuildsParties guildsParties;
  ScopedFace<GuildsPartiesFace> guildsPartiesFace{&guildsParties};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingTutorials widgetsTutorials;
  ScopedFace<TutorialsFace> widgetsTutorialsFace{&widgetsTutorials};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};

 private:
  int timerHook_ = 0;
};

}  // namespace widgets_test
