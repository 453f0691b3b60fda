/*
 * Hides actors through ActorsFace and keeps their ids, doing nothing unless _played is set.
 */
#include "features/dungeons/cutscene/UIBossReadyCutScene.h"

#include <optional>

#include "actor/ActorCodes.h"
#include "services/ActorsFace.h"

void UIBossReadyCutScene::SetHideActor() {
  if (!_played) return;
  // The list starts afresh here, whereas AddHideActor appends to it and checks neither the actor's
  // type nor whether it is the control actor.
  _lstActor.clear();
  ActorsFace& actors = ActorsFace::Get();
  for (const std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelActorInfo> actor = actors.GetActor(id);
    if (!actor || actor->isControlActor) continue;
    if (actor->actorTypeValue != ActorType::PC &&
        actor->actorTypeValue != ActorType::STONE_MONSTER) {
      continue;
    }
    Hide(id);
  }
}

void UIBossReadyCutScene::AddHideActor(std::int64_t actorId) {
  if (!_played) return;
  Hide(actorId);
}

void UIBossReadyCutScene::Hide(std::int64_t actorId) {
  ActorsFace::Get().SetVisible(actorId, false);
  _lstActor.push_back(actorId);
}
