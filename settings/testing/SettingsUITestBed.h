#pragma once

// Shared set-up of the settings screens' tests: the widgets' test bed (a
// clean engine on the manual clock, a bundle of the templates a test names,
// an event system and a canvas to press at screen points, recording HUD,
// camera, platform and settings faces), a preference store of the test's
// own with a fresh settings store, the string table the UI framework reads,
// and recording doubles of the other faces the screens call. The doubles
// are declared here and built in SettingsUITestBed.cpp: a test includes the
// double it reads or sets.

#include <memory>
#include <optional>

#include "settings/testing/TestPrefsFolder.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class MirelSetting;
class RecordingActors;
class RecordingConnector;
class RecordingStrings;
class RecordingWorld;
namespace engine {
class Prefs;
}

namespace settings_test {

class SettingsUITestBed : public widgets_test::WidgetsTestBed {
 protected:
  SettingsUITestBed();
  ~SettingsUITestBed() override;

  void SetUp() override;
  void TearDown() override;

  static engine::Prefs& Store();
  // The settings store, made on a persistent object.
  static MirelSetting& Setting();

  // The string table the UI framework reads (a test fills it).
  std::optional<ui_test::StringFixture> texts;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingStrings& strings;
  RecordingActors& actors;
  RecordingWorld& world;
  RecordingConnector& connector;

 private:
  TestPrefsFolder prefs_;
};

}  // namespace settings_test
