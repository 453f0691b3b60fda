#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "features/quests/dialog/DialogWindowParts.h"

class MirelQuests;
namespace engine {
class Button;
}

// How the pilot talks to an NPC about a quest: it sends the player to the
// first NPC in the field with a quest in the given state and reads his
// quest dialog page by page until the dialog's given button shows.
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
  void ReadThePage(MirelQuests& quests, double now);

  int questStatus_;
  DialogButton button_;
  Phase phase_ = Phase::LookingForTheNpc;
  double since_ = -1.0;
  double pageShownAt_ = -1.0;
};
