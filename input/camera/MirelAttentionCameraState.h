#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "input/camera/MirelCameraState.h"
#include "services/MirelAttentionCameraTarget.h"

// A short scripted shot: the camera flies to a point of interest, may zoom,
// flies back to where the player's camera would be and hands over to the
// play camera again. The HUD is hidden meanwhile.
class MirelAttentionCameraState final : public MirelCameraState {
 public:
  MirelAttentionCameraState();

  void SetOption(Option& option) override;
  void OnStart() override;
  void OnEnd() override;

  bool IsShotRunning() const { return static_cast<bool>(_applyRoutine); }
  float OriginPitch() const { return _originPitch; }

 private:
  engine::Routine ApplyRoutine();
  // The followed transform, when the target has one, still exists.
  bool IsTargetAlive() const;
  void Turn(const engine::Vector3& euler);

  engine::RoutineHandle _applyRoutine;
  float _waitTime = 1.0f;
  bool _isFollowTransform = false;
  std::shared_ptr<const MirelAttentionCameraTarget> _paramData;
  MirelCameraState* _inGameCamState = nullptr;
  float _originPitch = 0.0f;
};
