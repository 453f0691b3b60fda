/*
 * Finishes a quest at an NPC and then waits for the reward panel, a little further on each
 * Advance() call. Until the finish button is pressed, Advance() drives the PilotNpcDialog held in
 * talk_; from then on handedIn_ sends it to the reward wait instead. Leave() confirms the panel if
 * one is open and then runs the follow-up.
 */
#include "features/quests/PilotHandInStep.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "services/QuestsFace.h"

namespace {
constexpr const char* kPilotHandInStepTag = "AutoPilot";
constexpr double kRewardSeconds = 30.0;
}  // namespace

PilotHandInStep::PilotHandInStep(std::function<void()> afterReward, MirelQuests* quests)
    : PilotStep("handin"),
      afterReward_(std::move(afterReward)),
      quests_(quests),
      talk_(MirelFastBtnQuest::COMPLETABLE, &DialogWindowParts::_questFinishBtn) {}

PilotHandInStep::~PilotHandInStep() = default;

PilotStep::Progress PilotHandInStep::Advance() {
  // A model given to the constructor wins over the global service. If that service is no
  // MirelQuests, the cast gives null and the step keeps answering Going, with no timer running.
  MirelQuests* quests = quests_ ? quests_ : dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  if (!quests) return Progress::Going;
  return handedIn_ ? WaitForTheReward() : Talk(*quests);
}

PilotStep::Progress PilotHandInStep::Talk(MirelQuests& quests) {
  switch (talk_.Advance(quests)) {
    case PilotNpcDialog::Stage::Going:
      return Progress::Going;
    case PilotNpcDialog::Stage::AtTheButton:
      break;
    case PilotNpcDialog::Stage::NobodyToTalkTo:
      engine::Log::Info(kPilotHandInStepTag, "nobody in the field waits for a quest to be handed in");
      return Progress::Passed;
    case PilotNpcDialog::Stage::TimedOut:
      engine::Log::Info(kPilotHandInStepTag, "the quest dialog did not come to its finish button");
      return Progress::GaveUp;
  }
  engine::Log::Info(kPilotHandInStepTag, "handing in the quest {}", quests.Dialog().CurrentQuestId());
  // AtTheButton is answered only after ShownButton() found the button in this same call, so the
  // pointer is used here without a test.
  talk_.ShownButton()->onClick.Invoke();
  handedIn_ = true;
  handedInAt_ = engine::Time::time();
  return Progress::Going;
}

// The panel is captured once its OK button takes touches.
PilotStep::Progress PilotHandInStep::WaitForTheReward() {
  const UIQuestRewardPanel* panel = UIQuestRewardPanel::IsOpened() ? UIQuestRewardPanel::Get() : nullptr;
  if (panel && panel->_buttonOk.Get() && panel->_buttonOk->IsInteractable()) return Progress::Done;
  // With the press at 100.0 s, a call at 129.9 s still answers Going and one at 130.0 s gives up.
  if (engine::Time::time() - handedInAt_ < kRewardSeconds) return Progress::Going;
  engine::Log::Info(kPilotHandInStepTag, "no reward panel after the quest was handed in");
  return Progress::GaveUp;
}

void PilotHandInStep::Leave() {
  // Looked up again because the wait may have ended without a panel; the follow-up runs either
  // way.
  UIQuestRewardPanel* panel = UIQuestRewardPanel::IsOpened() ? UIQuestRewardPanel::Get() : nullptr;
  if (panel && panel->_buttonOk.Get()) {
    engine::Log::Info(kPilotHandInStepTag, "confirming the reward");
    panel->_buttonOk->onClick.Invoke();
  }
  if (afterReward_) afterReward_();
}
