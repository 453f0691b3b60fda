/*
 * Passes the camera position and up to two actors' positions and radii on to the static state of
 * MirelBlendObject. Without a game camera or a local player, the values concerned keep what an
 * earlier call gave them.
 */
#include "world/render/BlendTargetFeed.h"

#include <optional>

#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "world/render/MirelBlendObject.h"

void BlendTargetFeed::Feed() {
  if (std::optional<engine::Vector3> camera = InputCameraFace::Get().GameCameraPosition()) {
    MirelBlendObject::SetCameraPosition(*camera);
  }
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::int64_t player = actors.ControlActorId();
  MirelBlendObject::SetBlendTargetInfo(0, actors.Position(player), actors.BoundRadius(player), true);
  const std::optional<std::int64_t> target = actors.TargetId(player);
  // The target id can name an actor that is not present, so that is checked before its position is
  // read.
  if (target && actors.HasActor(*target)) {
    MirelBlendObject::SetBlendTargetInfo(1, actors.Position(*target), actors.BoundRadius(*target), true);
  } else {
    // Written out so that the previous target does not stay active.
    MirelBlendObject::SetBlendTargetInfo(1, engine::Vector3(), 0.0f, false);
  }
}
