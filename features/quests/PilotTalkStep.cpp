/*
 * Brings the player to an NPC with an active quest and through the dialog to its accept button.
 * Advance() only translates the stages of talk_ into step progress, while the press itself is left
 * to Leave().
 */
#include "features/quests/PilotTalkStep.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "services/QuestsFace.h"

namespace {
constexpr const char* kPilotTalkStepTag = "AutoPilot";
}  // namespace

PilotTalkStep::PilotTalkStep(MirelQuests* quests)
    : PilotStep("talk"),
      quests_(quests),
      talk_(MirelFastBtnQuest::ACTIVE, &DialogWindowParts::_questAcceptBtn) {}

PilotTalkStep::~PilotTalkStep() = default;

PilotStep::Progress PilotTalkStep::Advance() {
  MirelQuests* quests = quests_ ? quests_ : dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  if (!quests) return Progress::Going;
  switch (talk_.Advance(*quests)) {
    case PilotNpcDialog::Stage::Going:
      return Progress::Going;
    case PilotNpcDialog::Stage::AtTheButton:
      // The button is still unpressed at this point, so the dialog stays on screen until Leave()
      // runs.
      return Progress::Done;
    case PilotNpcDialog::Stage::NobodyToTalkTo:
      engine::Log::Info(kPilotTalkStepTag, "nobody in the field offers a quest");
      return Progress::Passed;
    case PilotNpcDialog::Stage::TimedOut:
      break;
  }
  engine::Log::Info(kPilotTalkStepTag, "the quest dialog did not come to its accept button");
  return Progress::GaveUp;
}

void PilotTalkStep::Leave() {
  // Asked for afresh, since the dialog may have closed after Advance(); without a shown button
  // nothing is accepted.
  engine::Button* accept = talk_.ShownButton();
  if (!accept) return;
  // The model only supplies the quest id for the log, so the press goes ahead without it.
  MirelQuests* quests = quests_ ? quests_ : dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  engine::Log::Info(kPilotTalkStepTag, "accepting the quest {}", quests ? quests->Dialog().CurrentQuestId() : std::string());
  accept->onClick.Invoke();
}
