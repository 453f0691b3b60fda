/*
 * Works out the camera pose for a big-boss fight. Each call takes the control actor's centre as
 * the look target, refreshes the boss's position if the boss can still be found, and turns a
 * stored rotation part of the way towards it. Only the yaw of that rotation is used; pitch still
 * comes from the base's camera rotation.
 */
#include "input/camera/MirelBigBossCameraState.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "input/camera/CameraMode.h"
#include "services/ActorsFace.h"

namespace {

constexpr int kActorTypeBigBoss = 8;  // ActorType.BIGBOSS

}  // namespace

MirelBigBossCameraState::MirelBigBossCameraState() : MirelCameraState(CameraMode::BIG_BOSS) {}

void MirelBigBossCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::BIG_BOSS;
  option._isCameraShake = true;
}

bool MirelBigBossCameraState::SetBlendValues(MirelCameraStateBlend& blend) {
  blend.SetTargetZoomInMode();
  return true;
}

std::int64_t MirelBigBossCameraState::FindBigBoss() {
  ActorsFace& actors = ActorsFace::Get();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelActorInfo> info = actors.GetActor(id);
    if (info && info->actorTypeValue == kActorTypeBigBoss) return id;
  }
  return 0;
}

bool MirelBigBossCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                                         engine::Vector3& lookTargetPosition) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  const std::int64_t player = actors.ControlActorId();
  const std::optional<engine::Vector3> centre = actors.CenterSocketPosition(player);
  if (!centre) return false;
  lookTargetPosition = *centre;
  const engine::Vector3 a = actors.Position(player);
  // The found id is kept, so the actor list is searched again only while there is no boss or after
  // the kept one has gone.
  if (_bossActor == 0 || !actors.HasActor(_bossActor)) _bossActor = FindBigBoss();
  if (const std::optional<MirelActorInfo> boss = _bossActor != 0 ? actors.GetActor(_bossActor) : std::nullopt;
      boss && boss->actorTypeValue == kActorTypeBigBoss) {
    _bigBossPos = actors.Position(_bossActor);
  }
  const engine::Vector3 toBoss = _bigBossPos - a;
  // A boss at the player's own position gives no direction to look in, so the rotation then stays
  // as it was.
  if (toBoss.SqrMagnitude() > 1e-10f) {
    const engine::Quaternion look = engine::Quaternion::LookRotation(toBoss);
    // The first step starts from the view the camera has, not from nothing.
    if (!_isBigBossRotationSet) {
      _bigBossRotation = engine::Quaternion::Euler(0.0f, _cameraRot.y, 0.0f);
      _isBigBossRotationSet = true;
    }
    // Each step covers a share of the remaining turn: with a delta time of 0.02 the share is 0.04,
    // so 90 degrees shrink by 3.6.
    _bigBossRotation =
        engine::Quaternion::Slerp(_bigBossRotation, look, 2.0f * static_cast<float>(engine::Time::deltaTime()));
  }
  const float bossYaw = _bigBossRotation.EulerAngles().y;
  const engine::Quaternion r =
      engine::Quaternion::Euler(_cameraRot.x + _rotShake.x, bossYaw + _rotShake.y, _rotShake.z);
  // With no rotation or shake and a distance of 10, the camera sits at the centre plus (0, 3,
  // -10).
  position = lookTargetPosition + r * engine::Vector3(0.0f, 0.0f, -_cameraDistance) +
             engine::Quaternion::Euler(0.0f, _cameraRot.y, 0.0f) * _posShake + engine::Vector3(0.0f, 3.0f, 0.0f);
  rotation = r;
  return true;
}
