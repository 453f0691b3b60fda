#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MirelActor;

// The arc of an actor thrown into the air: up to an apex over half the
// duration, then down under a gravity fitted to land on the ground under
// the actor, driven by a keyed frame timer on the client clock.
class MirelAirbornEffect {
 public:
  MirelAirbornEffect();
  ~MirelAirbornEffect();
  MirelAirbornEffect(const MirelAirbornEffect&) = delete;
  MirelAirbornEffect& operator=(const MirelAirbornEffect&) = delete;

  // Throws the actor for `durationTime` seconds up to `durationTime` x
  // `airborneMax` above its height.
  void PlayAirborne(MirelActor& actor, float durationTime, float airborneMax, std::function<void()> onFinish);
  void UpdateAirborn(float duration, float start_Y, float velocity, float gravity, std::function<void()> onFinish);
  void PlayAirborneBottomFX();

  float airborneDurationTime = 0.0f;
  engine::Vector3 airborneTargetPos;
  engine::Vector3 airborneOriginPos;
  float airborneStart_Y = 0.0f;
  float airborneVelocity = 0.0f;
  float airborneGravity = 0.0f;
  float airborneGoalTime = 0.0f;
  float airborne_mh = 0.0f;
  float airborne_dh = 0.0f;
  float airborneTarget_Y = 4.0f;
  float airborneMaxHeightGoalTime = 0.5f;
  const std::string airBorneTimerHash;

 private:

  engine::Ref<MirelActor> _actor;
};
