/*
 * Each pose request first eases the orbit's yaw toward the heading from ControlActorToTargetYaw,
 * then builds the pose with the inherited orbit. The turn runs only while the player moves or,
 * with option 1, attacks or uses a skill, and it keeps its speed between frames in yVelocity.
 */
#include "input/camera/MirelAutoCameraState.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "input/UITouchDPad.h"
#include "input/camera/CameraMode.h"
#include "services/ActorsFace.h"
#include "util/MirelUtil.h"

void MirelAutoCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::AUTO;
  option._isBottomCollision = true;
  option._isForceView = true;
  option._isCameraShake = true;
  option._isVirtualCamera = false;
}

void MirelAutoCameraState::LateUpdateState(float fDelta) {
  MirelCameraState::LateUpdateState(fDelta);
  if (_rewindRotTime >= 0.0f) {
    _rewindRotTime -= fDelta;
    if (_rewindRotTime < 0.0f) _rewindRotTime = -1.0f;
  }
}

bool MirelAutoCameraState::IsCanAutoRotation() const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  // This comes before the pad check, so with option 1 a fight turns the camera even with the stick
  // held back.
  if (_autoCameraOption == 1 &&
      (actors.IsControlActorAttackState() || actors.IsControlActorSkillStateNotCheckNormalAttack())) {
    return true;
  }
  if (UITouchDPad* pad = UITouchDPad::Current(); pad && pad->IsBackMoving()) return false;
  return actors.IsControlActorMoving();
}

void MirelAutoCameraState::AutoRotate(float dt) {
  if (_rotationBlockForWatchingMode && _rewindRotTime >= 0.0f) return;
  if (!IsCanAutoRotation()) {
    // Dropping the speed makes the next turn start from rest.
    yVelocity = 0.0f;
    return;
  }
  const float c = MirelUtil::WrapAngle(_cameraRot.y);
  const float t = MirelUtil::WrapAngle(ActorsFace::Get().ControlActorToTargetYaw());
  // Takes the shorter way round: a difference of 340 becomes -20 and one of -340 becomes 20.
  float d = (t - c) - std::floor((t - c) / 360.0f) * 360.0f;
  d = std::clamp(d, 0.0f, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  _cameraRot.y =
      MirelUtil::WrapAngle(engine::Mathf::SmoothDamp(c, c + d, yVelocity, smoothTime, engine::Mathf::Infinity, dt));
}

bool MirelAutoCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                                      engine::Vector3& lookTargetPosition) {
  ActorsFace& actors = ActorsFace::Get();
  // Checked before AutoRotate, so the yaw does not move in a frame that yields no pose.
  if (!actors.HasControlActor() || !actors.CenterSocketPosition(actors.ControlActorId())) return false;
  AutoRotate(static_cast<float>(engine::Time::deltaTime()));
  return OrbitPose(position, rotation, lookTargetPosition);
}
