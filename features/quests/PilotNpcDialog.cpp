#include "features/quests/PilotNpcDialog.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "services/ActorsFace.h"
#include "services/QuestsFace.h"

namespace {

constexpr const char* kPilotNpcDialogTag = "AutoPilot";
constexpr int kNpcTalk = 3;
// The actor state machine's walking states: a move, a walk to a target and
// a walk along a cut path.
constexpr int kWalkingStates[] = {0, 9, 18};
constexpr double kLookSeconds = 10.0;
constexpr double kTalkSeconds = 30.0;
constexpr double kPageReadSeconds = 0.5;
// A walk that ends short of the NPC (cut by a late correction of the
// player's position, or by something in the way) leaves the player
// standing without a dialog; after this long the pilot walks again.
constexpr double kStandingSeconds = 1.0;

bool Shown(const engine::Ref<engine::Button>& button) {
  return button.Get() && button->sceneObject()->activeInHierarchy();
}

}  // namespace

PilotNpcDialog::PilotNpcDialog(int questStatus, DialogButton button) : questStatus_(questStatus), button_(button) {}

std::int64_t PilotNpcDialog::NpcWithAQuest() const {
  ActorsFace& actors = ActorsFace::Get();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelActorInfo> info = actors.GetActor(id);
    if (!info || info->isControlActor) continue;
    for (const NpcQuestState& quest : QuestsFace::Get().GetQuestsByNpcID(info->gameActorDataKey))
      if (quest.status == questStatus_) return id;
  }
  return -1;
}

engine::Button* PilotNpcDialog::ShownButton() const {
  UINPCGameDialog* window = UINPCGameDialog::GetDefault();
  if (!window || !window->IsShow()) return nullptr;
  const engine::Ref<engine::Button>& button = window->parts.*button_;
  return Shown(button) ? button.Get() : nullptr;
}

PilotNpcDialog::Stage PilotNpcDialog::Advance(MirelQuests& quests) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return Stage::Going;
  // While talking the dialog itself holds the picks back; the walk starts
  // once the player stands, the moves of an earlier step done.
  if (phase_ == Phase::LookingForTheNpc && (!actors.IsReadyToPick(true) || !Standing())) return Stage::Going;
  const double now = engine::Time::time();
  if (since_ < 0.0) since_ = now;
  if (phase_ == Phase::LookingForTheNpc) {
    npc_ = NpcWithAQuest();
    if (npc_ < 0) return now - since_ < kLookSeconds ? Stage::Going : Stage::NobodyToTalkTo;
    engine::Log::Info(kPilotNpcDialogTag, "walking to {} to talk", npc_);
    WalkToTheNpc(now);
    phase_ = Phase::Talking;
    since_ = now;
    return Stage::Going;
  }
  MirelDialogManager& dialog = quests.Dialog();
  if (!dialog.CurrentQuestId().empty() && !dialog.IsTyping()) {
    if (ShownButton()) return Stage::AtTheButton;
    ReadThePage(quests, now);
  } else if (dialog.CurrentQuestId().empty() && !quests.IsNPCInteractionMenuShown() && actors.IsReadyToPick(true)) {
    WalkAgainWhenStandingShort(now);
  }
  return now - since_ < kTalkSeconds ? Stage::Going : Stage::TimedOut;
}

bool PilotNpcDialog::Standing() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<int> state = actors.CurrentStateType(actors.ControlActorId());
  return state && std::find(std::begin(kWalkingStates), std::end(kWalkingStates), *state) == std::end(kWalkingStates);
}

void PilotNpcDialog::WalkToTheNpc(double now) {
  ActorsFace& actors = ActorsFace::Get();
  // The monster of the last fight stays targeted after its death; with a
  // target the walk would wait on the server.
  if (actors.TargetId(actors.ControlActorId())) actors.UnTarget();
  actors.DoMoveTargetActor(npc_, kNpcTalk, false);
  standingSince_ = -1.0;
  walkedAt_ = now;
}

// The walk ended without the NPC's dialog: the player stands short of him.
void PilotNpcDialog::WalkAgainWhenStandingShort(double now) {
  if (!Standing() || now == walkedAt_) {
    standingSince_ = -1.0;
    return;
  }
  if (standingSince_ < 0.0) standingSince_ = now;
  if (now - standingSince_ < kStandingSeconds || !ActorsFace::Get().HasActor(npc_)) return;
  engine::Log::Info(kPilotNpcDialogTag, "standing short of {}: walking to him again", npc_);
  WalkToTheNpc(now);
}

// A page that waits on its next button is read for a moment, then turned.
void PilotNpcDialog::ReadThePage(MirelQuests& quests, double now) {
  UINPCGameDialog* window = UINPCGameDialog::GetDefault();
  if (!window || !window->IsShow() || !Shown(window->parts._buttonNext)) return;
  if (pageShownAt_ < 0.0) pageShownAt_ = now;
  if (now - pageShownAt_ < kPageReadSeconds) return;
  pageShownAt_ = -1.0;
  quests.Dialog().DoClickSpaceKey();
}
