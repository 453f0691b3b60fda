/*
 * Extends the widgets' bed with preferences and the faces that settings screens call. The base bed
 * comes up before the preferences are loaded, and tear-down runs the other way, with the folder
 * removed last.
 */
#include "settings/testing/SettingsUITestBed.h"

#include <optional>

#include "engine/io/Prefs.h"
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

struct SettingsUITestBed::Doubles {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
};

// The references bind to members of the heap struct, so doubles_ must stay declared ahead of them
// in the class.
SettingsUITestBed::SettingsUITestBed()
    : doubles_(std::make_unique<Doubles>()),
      strings(doubles_->strings),
      actors(doubles_->actors),
      world(doubles_->world),
      connector(doubles_->connector) {}

SettingsUITestBed::~SettingsUITestBed() = default;

void SettingsUITestBed::SetUp() {
  WidgetsTestBed::SetUp();
  prefs_.Open("settings-ui-");
}

void SettingsUITestBed::TearDown() {
  // A string table the test filled is dropped first, while the base bed is still up. Resetting an
  // empty optional does nothing.
  texts.reset();
  prefs_.Close();
  WidgetsTestBed::TearDown();
  prefs_.Remove();
}

engine::Prefs& SettingsUITestBed::Store() {
  return engine::Prefs::Instance();
}

// Dereferences the instance unchecked, so it is for use between SetUp and TearDown.
MirelSetting& SettingsUITestBed::Setting() {
  return *MirelSetting::Instance();
}

}  // namespace settings_test
