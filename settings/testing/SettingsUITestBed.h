#pragma once

// Shared set-up of the settings screens' tests: the widgets' test bed (a
// clean engine on the manual clock, a bundle of the templates a test names,
// an event system and a canvas to press at screen points, recording HUD,
// camera, platform and settings faces), a preference store of the test's
// own with a fresh settings store, the string table the UI framework reads,
// and recording doubles of the other faces the screens call. Header-only.

#include <optional>

#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorld.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/TestPrefsFolder.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace settings_test {

class SettingsUITestBed : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    prefs_.Open("settings-ui-");
  }
  void TearDown() override {
    texts.reset();
    prefs_.Close();
    WidgetsTestBed::TearDown();
    prefs_.Remove();
  }

  static engine::Prefs& Store() { return engine::Prefs::Instance(); }
  // The settings store, made on a persistent object.
  static MirelSetting& Setting() { return *MirelSetting::Instance(); }

  // The string table the UI framework reads (a test fills it).
  std::optional<ui_test::StringFixture> texts;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};

 private:
  TestPrefsFolder prefs_;
};

}  // namespace settings_test
