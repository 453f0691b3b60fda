/*
 * Hands the clip's visibility choice to the cutscene player and then, if there is a main scene, to
 * the field's actors.
 */
#include "input/cutscene/ShowControlPlayableBehaviour.h"

#include <cstdint>

#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"

void ShowControlPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  MirelVirtualCameraTimeLine& player = *MirelVirtualCameraTimeLine::getDefault();
  player.SetCutSceneActorShowType(showType);
  player.SetIsUseShowSubActor(useSubShowType);
  player.SetCutSceneShowSubActorType(subShowType);
  if (!ClientCoreFace::Get().HasMainScene()) return;
  ActorsFace& actors = ActorsFace::Get();
  // The choice goes in before the loop applies it actor by actor. A showType of 5, for example, is
  // InGameMe 1 plus InGameNPC 4.
  actors.SetCutSceneShow(player.IsPlaying(), showType, subShowType, useSubShowType);
  for (std::int64_t id : actors.GetActorList()) actors.SetVirtualCameraEnableActor(id);
}
