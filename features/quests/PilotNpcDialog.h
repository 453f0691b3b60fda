#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "features/quests/dialog/DialogWindowParts.h"

class MirelQuests;
namespace engine {
class Button;
}

// How the pilot talks to an NPC about a quest: once the player stands, it
// sends him to the first NPC in the field with a quest in the given state
// (again when the walk leaves him standing short of the NPC) and reads the
// NPC's quest dialog page by page until the dialog's given button shows.
class PilotNpcDialog {
 public:
  using DialogButton = engine::Ref<engine::Button> DialogWindowParts::*;
  enum class Stage {
    // Not there yet.
    Going,
    // The button shows on the dialog.
    AtTheButton,
    // Nobody in the field has such a quest within ten seconds.
    NobodyToTalkTo,
    // The dialog did not come to the button within thirty seconds.
    TimedOut,
  };

  PilotNpcDialog(int questStatus, DialogButton button);

  // Once a frame.
  Stage Advance(MirelQuests& quests);
  // The button the dialog waits on, while it shows.
  engine::Button* ShownButton() const;

 private:
  enum class Phase { LookingForTheNpc, Talking };
  std::int64_t NpcWithAQuest() const;
  // The player stands: no walk of his own going on.
  static bool Standing();
  void WalkToTheNpc(double now);
  void WalkAgainWhenStandingShort(double now);
  void ReadThePage(MirelQuests& quests, double now);

  int questStatus_;
  DialogButton button_;
  Phase phase_ = Phase::LookingForTheNpc;
  std::int64_t npc_ = -1;
  double since_ = -1.0;
  double walkedAt_ = -1.0;
  double standingSince_ = -1.0;
  double pageShownAt_ = -1.0;
};
