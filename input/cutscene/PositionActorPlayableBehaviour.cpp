/*
 * Moves one chosen field actor to a mark of the template and puts it under the cutscene transform
 * status. OnClipStart remembers the actor in _curActor, and OnGraphStop uses it to undo the
 * placement. _isPlayed spans the two, so entering the clip again within one graph run does
 * nothing.
 */
#include "input/cutscene/PositionActorPlayableBehaviour.h"

#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/QuestsFace.h"

void PositionActorPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (_isPlayed) return;
  _curActor.reset();
  // Set before the checks, so a start that finds no scene, actor or mark is not tried again until
  // the graph stops.
  _isPlayed = true;
  if (!ClientCoreFace::Get().HasMainScene() || !MirelVirtualCameraTimeLine::IsDefault()) return;
  if (!MirelVirtualCameraTimeLine::getDefault()->GetVirtualCameraObject()) return;
  _curActor = PickActor();
  engine::Transform* target = _targetPosition.Get();
  if (!_curActor || !target) return;
  ActorsFace& actors = ActorsFace::Get();
  actors.SetTransformStatus(*_curActor, ActorsFace::TRANSFORM_STATUS_CUTSCENE);
  actors.SetTransformPosition(*_curActor, target->position(), ActorsFace::TRANSFORM_STATUS_CUTSCENE);
  actors.SetTransformRotation(*_curActor, target->rotation());
}

std::optional<std::int64_t> PositionActorPlayableBehaviour::PickActor() const {
  ActorsFace& actors = ActorsFace::Get();
  switch (_targetType) {
    case VirtualCameraActorPositionType::INGAME_QUEST_NPC:
      return QuestsFace::Get().CurrentFocusActor();
    case VirtualCameraActorPositionType::INGAME_ME:
      if (actors.HasControlActor()) return actors.ControlActorId();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void PositionActorPlayableBehaviour::OnGraphStop() {
  if (_curActor) {
    ActorsFace& actors = ActorsFace::Get();
    // Only a status still at the cutscene value is put back; one changed in the meantime is left
    // alone.
    if (actors.TransformStatus(*_curActor) == ActorsFace::TRANSFORM_STATUS_CUTSCENE) {
      actors.SetTransformStatus(*_curActor, ActorsFace::TRANSFORM_STATUS_DEFAULT);
    }
    actors.ResetModelObjectTransform(*_curActor);
  }
  _isPlayed = false;
}
