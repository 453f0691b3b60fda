#include "features/quests/PilotTalkStep.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "services/ActorsFace.h"
#include "services/QuestsFace.h"

namespace {

constexpr const char* kTag = "AutoPilot";
constexpr int kNpcTalk = 3;
constexpr double kLookSeconds = 10.0;
constexpr double kTalkSeconds = 30.0;
constexpr double kPageReadSeconds = 0.5;

bool Shown(const engine::Ref<engine::Button>& button) {
  return button.Get() && button->sceneObject()->activeInHierarchy();
}

}  // namespace

PilotTalkStep::PilotTalkStep(MirelQuests* quests)
    : PilotStep("talk", {ActorsFace::kFaceName, QuestsFace::kFaceName}), quests_(quests) {}

PilotTalkStep::~PilotTalkStep() = default;

std::int64_t PilotTalkStep::NpcWithAQuest() const {
  ActorsFace& actors = ActorsFace::Get();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelActorInfo> info = actors.GetActor(id);
    if (!info || info->isControlActor) continue;
    for (const NpcQuestState& quest : QuestsFace::Get().GetQuestsByNpcID(info->gameActorDataKey))
      if (quest.status == MirelFastBtnQuest::ACTIVE) return id;
  }
  return -1;
}

PilotStep::Progress PilotTalkStep::Advance() {
  ActorsFace& actors = ActorsFace::Get();
  MirelQuests* quests = quests_ ? quests_ : dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  if (!quests || !actors.HasControlActor()) return Progress::Going;
  // While talking the dialog itself holds the picks back.
  if (phase_ == Phase::LookingForTheNpc && !actors.IsReadyToPick(true)) return Progress::Going;
  const double now = engine::Time::time();
  if (since_ < 0.0) since_ = now;
  if (phase_ == Phase::LookingForTheNpc) {
    const std::int64_t npc = NpcWithAQuest();
    if (npc < 0) {
      if (now - since_ < kLookSeconds) return Progress::Going;
      engine::Log::Info(kTag, "nobody in the field offers a quest");
      return Progress::Passed;
    }
    engine::Log::Info(kTag, "walking to {} to talk", npc);
    actors.DoMoveTargetActor(npc, kNpcTalk, false);
    phase_ = Phase::Talking;
    since_ = now;
    return Progress::Going;
  }
  UINPCGameDialog* window = UINPCGameDialog::GetDefault();
  MirelDialogManager& dialog = quests->Dialog();
  if (window && window->IsShow() && !dialog.CurrentQuestId().empty() && !dialog.IsTyping()) {
    if (Shown(window->parts._questAcceptBtn)) return Progress::Done;
    if (Shown(window->parts._buttonNext)) {
      if (pageShownAt_ < 0.0) pageShownAt_ = now;
      if (now - pageShownAt_ >= kPageReadSeconds) {
        pageShownAt_ = -1.0;
        dialog.DoClickSpaceKey();
      }
    }
  }
  if (now - since_ < kTalkSeconds) return Progress::Going;
  engine::Log::Info(kTag, "the quest dialog did not come to its accept button");
  return Progress::GaveUp;
}

void PilotTalkStep::Leave() {
  UINPCGameDialog* window = UINPCGameDialog::GetDefault();
  if (window && Shown(window->parts._questAcceptBtn)) {
    engine::Log::Info(kTag, "accepting the quest {}", quests_ ? quests_->Dialog().CurrentQuestId() : std::string());
    window->parts._questAcceptBtn->onClick.Invoke();
  }
}
