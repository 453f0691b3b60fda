#pragma once

// Shared set-up of the skill screen's tests: the widgets' UI test bed
// (manual clock, event system, overlay canvas) with the contents top bar
// and the skill screen's templates packed, the skill rows of four humanM
// skills (two sword, one bow, one of another class), a local player of
// that class at level 10, and the strings, skill rows, assets and
// connector the screen reaches. The doubles are declared here and built in
// SkillSettingTestBed.cpp: a test includes the double it reads or sets.

#include <memory>

#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class MirelControlActor;
class RecordingAssets;
class RecordingCollections;
class RecordingConnector;
class RecordingContentRows;
class RecordingItems;
class RecordingStrings;
class RecordingTutorials;
class RecordingUIFramework;
class SkillRows;
class UISkillSettingPanel;

namespace skillsetting_test {

constexpr int kSword = 16, kBow = 32;
constexpr int kSlash = 21, kGuard = 22, kShot = 23;

class SkillSettingTest : public widgets_test::WidgetsTestBed {
 protected:
  SkillSettingTest();
  ~SkillSettingTest() override;

  void SetUp() override;
  void TearDown() override;

  UISkillSettingPanel* Open();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  tablebuilder::FixtureTables tables;
  RecordingStrings& strings;
  RecordingItems& items_;
  SkillRows& skillRows;
  RecordingContentRows& rows;
  RecordingAssets& assets;
  RecordingTutorials& tutorials;
  RecordingConnector& connector;
  // The growth requests: the skill list and every skill change go there.
  RecordingCollections& collections;
  // The busy indicator of the screen's requests.
  RecordingUIFramework& uiFramework;
  MirelControlActor* self = nullptr;
};

}  // namespace skillsetting_test
