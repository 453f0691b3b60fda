#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "input/camera/MirelCameraState.h"

// The big-boss fight camera: behind the local player at the preset's
// distance, three units higher, turning smoothly to keep the big boss in
// view (towards its last known place once it is gone). The player neither
// turns nor zooms it.
class MirelBigBossCameraState final : public MirelCameraState {
 public:
  MirelBigBossCameraState();

  void SetOption(Option& option) override;
  bool SetBlendValues(MirelCameraStateBlend& blend) override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;

  const engine::Vector3& BigBossPos() const { return _bigBossPos; }
  const engine::Quaternion& BigBossRotation() const { return _bigBossRotation; }

 private:
  // MirelActorManager.GetBigBoss: the first actor of type BIGBOSS, 0 for none.
  static std::int64_t FindBigBoss();

  std::int64_t _bossActor = 0;
  engine::Vector3 _bigBossPos;
  engine::Quaternion _bigBossRotation = engine::Quaternion::Identity();
  bool _isBigBossRotationSet = false;
};
