/*
 * When the clip starts, hands a virtual camera two sockets of the control actor as its follow and
 * look-at targets; for other target types, or without an actor or camera, it changes nothing.
 */
#include "input/cutscene/CameraTargetPlayableBehaviour.h"

#include "engine/camera/VirtualCamera.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"

void CameraTargetPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (!ClientCoreFace::Get().HasMainScene()) return;
  if (asset_._targetType != VirtualCameraCameraTargetType::InGameMe) return;
  ActorsFace& actors = ActorsFace::Get();
  engine::VirtualCamera* camera = asset_._targetCamera.Get();
  if (!actors.HasControlActor() || !camera) return;
  const std::int64_t id = actors.ControlActorId();
  camera->SetFollow(actors.SocketTransform(id, asset_._follow));
  camera->SetLookAt(actors.SocketTransform(id, asset_._lookAt));
}
