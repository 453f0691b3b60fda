#pragma once

// Shared set-up of the journal widgets' tests (JournalWidgets_test.cpp and
// JournalQuestRow_test.cpp): the UI test bed with the templates a fixture
// adds, the journal's quest, field and mission rows, a root object for the
// widgets and the player's medal stock kept across a test. The doubles are
// declared here and built in JournalWidgets.cpp: a test includes the double
// it reads or sets.

#include <cstdint>
#include <memory>

#include "ui/framework/testing/UITestBed.h"

class QuestRowTables;
class RecordingHud;
class RecordingItems;
class RecordingStrings;
class RecordingUIFramework;
struct QuestsTestFaces;

namespace engine {
class SceneObject;
}  // namespace engine

class JournalWidgets : public ui_test::UITestBed {
 protected:
  JournalWidgets();
  ~JournalWidgets() override;

  void SetUp() override;
  // The templates a fixture packs besides none.
  virtual void AddTemplates() {}
  void TearDown() override;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  QuestsTestFaces& faces;
  RecordingStrings& strings;
  RecordingHud& hud;
  RecordingUIFramework& ui;
  RecordingItems& items;
  std::unique_ptr<QuestRowTables> rows;
  engine::SceneObject* root = nullptr;
  std::int64_t savedMedals = 0;
  int savedMax = 0;
};
