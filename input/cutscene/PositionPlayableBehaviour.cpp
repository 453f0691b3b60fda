/*
 * Places the root object of the current cutscene player by the clip's type, doing nothing without
 * a main scene, a player or a root. The player supplies the control actor's pose for one case,
 * while AnchorAtFocusNpc asks the quest and actor services for another. No state is kept between
 * starts, so each one places the root afresh.
 */
#include "input/cutscene/PositionPlayableBehaviour.h"

#include <cstdint>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/QuestsFace.h"

void PositionPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (!ClientCoreFace::Get().HasMainScene() || !MirelVirtualCameraTimeLine::IsDefault()) return;
  const MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  engine::SceneObject* root = player->GetVirtualCameraObject();
  if (!root) return;
  switch (_targetType) {
    case VirtualCameraPositionType::CAPSULE_PIVOT:
      // Only the local position is zeroed; the root keeps its rotation.
      root->transform()->SetLocalPosition(engine::Vector3());
      break;
    case VirtualCameraPositionType::INGAME_ME:
      root->transform()->SetPosition(player->CurControlActorPos());
      root->transform()->SetRotation(engine::Quaternion::Euler(player->CurControlActorRot()));
      break;
    case VirtualCameraPositionType::INGAME_QUEST_NPC:
      AnchorAtFocusNpc(*root->transform());
      break;
    default:
      break;
  }
}

// The NPC turns back to its starting rotation, and the root takes its
// place and that turn.
void PositionPlayableBehaviour::AnchorAtFocusNpc(engine::Transform& root) {
  const std::optional<std::int64_t> npc = QuestsFace::Get().CurrentFocusActor();
  ActorsFace& actors = ActorsFace::Get();
  if (!npc || actors.IsContainPool(*npc)) return;
  // An NPC without an origin rotation gets zero angles, so it and the root still share one turn.
  const engine::Vector3 euler = actors.OriginEulerRotation(*npc).value_or(engine::Vector3());
  actors.SetTransformRotation(*npc, engine::Quaternion::Euler(euler));
  root.SetPosition(actors.Position(*npc));
  root.SetRotation(engine::Quaternion::Euler(euler));
}
