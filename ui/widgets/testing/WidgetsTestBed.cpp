/*
 * Keeps one block of recording doubles alive for the life of a test fixture and lends them out
 * through reference members. SetUp builds on the base bed by adding the frame hook that drives the
 * timers, the event system and the canvas. TearDown undoes the widget side first and the base bed
 * last. The top bar helpers work in two steps: the template is added first, and the bar is made
 * once the canvas exists.
 */
#include "ui/widgets/testing/WidgetsTestBed.h"

#include "engine/core/Engine.h"
#include "engine/testing/UiTestScene.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/MirelTimerEvent.h"

namespace widgets_test {

// Each double stands before the ScopedFace that points at it. Members are destroyed in reverse
// order, so a face goes away before its double does.
struct WidgetsTestBed::Doubles {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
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
};

// The references bind into *doubles_, which works because doubles_ is declared above them in the
// class and so is initialised first.
WidgetsTestBed::WidgetsTestBed()
    : doubles_(std::make_unique<Doubles>()),
      hud(doubles_->hud),
      items_(doubles_->items),
      camera(doubles_->camera),
      platform(doubles_->platform),
      settings(doubles_->settings),
      chat(doubles_->chat),
      crafting(doubles_->crafting),
      guildsParties(doubles_->guildsParties),
      worldMap(doubles_->worldMap),
      widgetsTutorials(doubles_->widgetsTutorials),
      dungeons(doubles_->dungeons) {}

// Defaulted here because unique_ptr needs the complete Doubles type to delete it.
WidgetsTestBed::~WidgetsTestBed() = default;

void WidgetsTestBed::SetUp() {
  UITestBed::SetUp();
  // The id is kept so that TearDown can remove exactly this hook.
  timerHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
  engine::testing::UiTestScene::MakeEventSystem();
  canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
}

void WidgetsTestBed::TearDown() {
  KVUI::UITemplateBehaviourManager::ReleaseAll();
  MirelTimerEvent::ClearVariables();
  engine::Engine::RemoveFrameHook(timerHook_);
  UITestBed::TearDown();
}

void WidgetsTestBed::AddContentsTopbarTemplate() {
  AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
              UIContentsTopbar::BuildTemplate);
}

UIContentsTopbar* WidgetsTestBed::MakeContentsTopbar() {
  // Both values are static members of the bar's class, so they are set before the bar is created.
  UIContentsTopbar::ShowDelay = 0.0f;
  UIContentsTopbar::OldFrameRate = 0;
  return UIContentsTopbar::CreateOrGetDefault(canvas->transform());
}

}  // namespace widgets_test
