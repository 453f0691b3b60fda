#include "input/cutscene/PositionPlayableBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "services/ClientCoreFace.h"

// The quest NPC's anchor needs the dialog manager's focus actor, which the
// quests do not offer yet: that type places nothing.
void PositionPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (!ClientCoreFace::Get().HasMainScene() || !MirelVirtualCameraTimeLine::IsDefault()) return;
  const MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  engine::SceneObject* root = player->GetVirtualCameraObject();
  if (!root) return;
  switch (_targetType) {
    case VirtualCameraPositionType::CAPSULE_PIVOT:
      root->transform()->SetLocalPosition(engine::Vector3());
      break;
    case VirtualCameraPositionType::INGAME_ME:
      root->transform()->SetPosition(player->CurControlActorPos());
      root->transform()->SetRotation(engine::Quaternion::Euler(player->CurControlActorRot()));
      break;
    default:
      break;
  }
}
