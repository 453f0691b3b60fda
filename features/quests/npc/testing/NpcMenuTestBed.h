#pragma once

// Shared set-up of the NPC interaction menu's tests: the widgets' test bed
// with the contents top bar's, the menu's and the dialogs' templates packed,
// the quest rows a test gives, the local player spawned, the quest manager
// with the auto quest, the dialog manager (its menu hooks wired to the
// menu), the menu and the NPC interaction manager, and recording doubles of
// the faces they call beyond the widgets' own. The doubles are declared
// here and built in NpcMenuTestBed.cpp: a test includes the double it reads
// or sets.

#include <memory>
#include <vector>

#include "features/quests/testing/QuestRowTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class MirelDialogManager;
class MirelNPCInteractionMenu;
class NPCInteractionManager;
class QuestAutoQuest;
class QuestManager;
class RecordingItems;
class RecordingPrivateLand;
class RecordingPvp;
class RecordingServants;
class RecordingTutorials;
struct QuestsTestFaces;

namespace KVNF {
class Quest;
}  // namespace KVNF

namespace quests_test {

class NpcMenuTestBed : public widgets_test::WidgetsTestBed {
 protected:
  explicit NpcMenuTestBed(const QuestRowTables::Sources& rows);
  ~NpcMenuTestBed() override;

  void SetUp() override;
  void TearDown() override;

  // Gives the quest manager the login list of these quests.
  void Login(const std::vector<KVNF::Quest>& quests);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  QuestsTestFaces& faces;
  // The doubles the faces below already hold, under the names these tests
  // use (the dungeons' and the crafting's are the widgets' bed's own).
  RecordingTutorials& tutorials;
  RecordingItems& items;
  RecordingServants& servants;
  RecordingPvp& pvp;
  RecordingPrivateLand& privateLand;
  QuestManager& manager;
  QuestAutoQuest& autoQuest;
  MirelDialogManager& dialog;
  MirelNPCInteractionMenu& menu;
  NPCInteractionManager& npcs;
};

}  // namespace quests_test
