/*
 * Dollies the camera along the line to the player around a teleport. OnStart records the in-game
 * position, from which both moves are measured, then starts the routine for the given status; a
 * new status first stops the routine still running.
 */
#include "input/camera/MirelTeleportCameraState.h"

#include "input/camera/CameraMode.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelMainVirtualCamera.h"

MirelTeleportCameraState::MirelTeleportCameraState() : MirelCameraState(CameraMode::TELEPORT) {}

void MirelTeleportCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::TELEPORT;
  option._isVirtualCamera = true;
}

void MirelTeleportCameraState::OnStart() {
  if (MirelCameraState* inGame = _cameraMgr ? _cameraMgr->InGameCameraState() : nullptr) {
    engine::Quaternion unused;
    inGame->GetForceCalculatePositionAndRotation(_originCameraPos, unused);
  }
  const int* status = Param<int>(paramObj1);
  SetTeleportCamera(status ? *status : Start);
  if (MirelMainVirtualCamera* rig = MainRig()) rig->DisableLookAt();
}

void MirelTeleportCameraState::OnEnd() { StopStateRoutine(_setTeleportCameraRoutine); }

void MirelTeleportCameraState::SetTeleportCamera(int status) {
  StopStateRoutine(_setTeleportCameraRoutine);
  _setTeleportCameraRoutine = StartStateRoutine([this, status] { return SetTeleportCameraRoutine(status); });
}

engine::Routine MirelTeleportCameraState::SetTeleportCameraRoutine(int status) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) co_return;
  // The look-at is turned off in this state, so the rig takes over the camera's rotation to keep
  // the view direction.
  if (MirelMainVirtualCamera* rig = MainRig()) rig->transform()->SetRotation(camera->Rotation());
  switch (status) {
    case End:
      RevertDamping(false);
      ReturnToInGame();
      co_return;
    case Arrive: {
      const engine::Vector3 d = DirectionTo(camera->GetCurPosition(), PlayerPosition());
      // With the origin at (0,0,-10) and d (0,0,1), the camera waits at (0,0,-8) for a second and
      // then eases back to (0,0,-10).
      SetDamping(engine::Vector3());
      PlaceCamera(_originCameraPos + d * 2.0f);
      co_await engine::Seconds(1.0);
      SetDamping(engine::Vector3(1, 1, 1));
      PlaceCamera(_originCameraPos);
      co_return;
    }
    // Start and any unknown status land here. The direction is fixed before the wait, so a player
    // moving meanwhile does not bend the dolly.
    default: {
      PlaceCamera(_originCameraPos);
      const engine::Vector3 z = DirectionTo(_originCameraPos, PlayerPosition());
      co_await engine::NextFrame();
      SetDamping(engine::Vector3(1, 1, 1));
      PlaceCamera(_originCameraPos + z * 2.0f);
      co_return;
    }
  }
}
