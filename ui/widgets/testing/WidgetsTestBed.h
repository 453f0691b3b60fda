#pragma once

// Shared set-up of the widgets' tests: the UI test bed (a clean engine on
// the manual clock, a bundle of the templates a test names), an event
// system and an overlay canvas to click at screen points, the client's
// timers advanced every frame, and recording doubles of the faces the
// widgets call. The doubles are declared here and built in
// WidgetsTestBed.cpp: a test includes the double it reads or sets.

#include <memory>

#include "engine/testing/UiTestInput.h"
#include "ui/framework/testing/UITestBed.h"

class RecordingChat;
class RecordingCrafting;
class RecordingDungeons;
class RecordingGuildsParties;
class RecordingHud;
class RecordingInputCamera;
class RecordingItems;
class RecordingPlatform;
class RecordingSettings;
class RecordingTutorials;
class RecordingWorldMap;
class UIContentsTopbar;
namespace engine {
class Canvas;
}

namespace widgets_test {

class WidgetsTestBed : public ui_test::UITestBed {
 protected:
  WidgetsTestBed();
  ~WidgetsTestBed() override;

  void SetUp() override;
  void TearDown() override;

  // The contents top bar's template, packed with the test's own.
  void AddContentsTopbarTemplate();
  // After Pack: the contents top bar on the bed's canvas, showing its
  // contents without the show delay or a frame-rate change.
  UIContentsTopbar* MakeContentsTopbar();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;
  int timerHook_ = 0;

 protected:
  engine::Canvas* canvas = nullptr;
  engine::testing::UiTestInput input{frames};
  RecordingHud& hud;
  RecordingItems& items_;
  RecordingInputCamera& camera;
  RecordingPlatform& platform;
  RecordingSettings& settings;
  RecordingChat& chat;
  RecordingCrafting& crafting;
  RecordingGuildsParties& guildsParties;
  RecordingWorldMap& worldMap;
  RecordingTutorials& widgetsTutorials;
  RecordingDungeons& dungeons;
};

}  // namespace widgets_test
