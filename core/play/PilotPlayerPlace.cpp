/*
 * Looks up the control actor anew on each call and gives its inCapsule text, or an empty string
 * when the lookup finds nobody.
 */
#include "core/play/PilotPlayerPlace.h"

#include <optional>

#include "services/ActorsFace.h"

std::string PilotPlayerPlace::Capsule() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
  return info ? info->inCapsule : std::string();
}
