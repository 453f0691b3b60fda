// What the tutorial items ask of the rest of the client, through its faces.
#include "features/tutorials/play/MirelTutorialManager.h"

#include <optional>

#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

void MirelTutorialManager::SetForceTargetActorKey(int actorKey) { ActorsFace::Get().SetForceTargetActorKey(actorKey); }

// An actor of that static-data key stands in the field.
bool MirelTutorialManager::HasActorByKey(int actorKey) {
  ActorsFace& actors = ActorsFace::Get();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelActorInfo> actor = actors.GetActor(id);
    if (actor && actor->gameActorDataKey == actorKey) return true;
  }
  return false;
}

void MirelTutorialManager::SetQuickSlotGestures(bool on) { CombatFace::Get().SetItemSlotGestures(on); }

void MirelTutorialManager::GoToQuickSlotPage(int page) { CombatFace::Get().SetItemSlotPage(page); }

void MirelTutorialManager::RemoveContentsRemainOne() {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->RemoveContentsRemainOne();
}
