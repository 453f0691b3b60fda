#pragma once

// Shared set-up of the inventory and storage screens' tests: the UI test
// bed with the popup window's templates, a string table, the item model
// (query manager and change control) handed to the screens, and recording
// doubles of the faces the screens call. The doubles are declared here and
// built in ItemScreenTestBed.cpp: a test includes the double it reads or
// sets.

#include <initializer_list>
#include <memory>
#include <string_view>

#include "features/items/testing/ItemQueryModel.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"

class MirelItemChangeControl;
class RecordingCombat;
class RecordingHud;
class RecordingItems;
class RecordingPlatform;
class RecordingSettings;
class RecordingTooltips;
class RecordingServants;
class RecordingTutorials;
class RecordingWorld;
struct ItemsTestFaces;

namespace items_test {

class ItemScreenTestBed : public ui_test::UITestBed {
 protected:
  ItemScreenTestBed();
  ~ItemScreenTestBed() override;

  void SetUp() override;
  void TearDown() override;

  // Loads the strings (rows of GameStringData_Eng) and the other tables,
  // packs the templates, spawns the local player and hands the item model
  // to the screens, with a bag of 60 slots.
  void Prepare(std::string_view texts, std::initializer_list<ui_test::StringFixture::Table> tables);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  std::unique_ptr<ui_test::StringFixture> strings;
  ItemsTestFaces& faces;
  RecordingHud& hud;
  RecordingItems& items;
  RecordingTooltips& tooltips;
  RecordingCombat& combat;
  RecordingPlatform& platform;
  RecordingTutorials& tutorials;
  RecordingSettings& settings;
  RecordingWorld& world;
  RecordingServants& servants;
  // The item model (the query manager behind its test holder).
  ItemQueryModel& manager;
  MirelItemChangeControl& change;
};

}  // namespace items_test
