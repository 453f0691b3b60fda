#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Routine.h"
#include "input/camera/MirelCameraState.h"

// The NPC close-up while an NPC's action menu is open: the camera glides in
// onto a framing set by the NPC model's socket values and holds there; the
// hide glides back out onto the in-game pose and hands the camera back. The
// direct kind swoops over the NPC's centre and returns by itself, when the
// finish callback opens the menu. Show and hide come as entries of the same
// state. The routine runs on the camera manager, so it ends with the play
// scene's camera.
class MirelNpcCameraState final : public MirelCameraState {
 public:
  enum CameraType : int { NPC = 0, DIRECT_NPC = 1 };
  static constexpr int kCustomAnimationEmotion = 11;  // MirelEmotionType.Custom_Animation
  static constexpr float kModelWaitSeconds = 5.0f;

  MirelNpcCameraState();

  void SetOption(Option& option) override;
  void OnStart() override;
  void OnEnd() override;
  void SetNPCCamera(bool isShow, std::optional<std::int64_t> targetActor, bool isImmediately);
  // The farewell line of the shown NPC, when its menu was open long enough.
  void PlayByeSound();

  CameraType Type() const { return _cameraType; }
  std::optional<std::int64_t> TargetActor() const { return _targetActor; }

 private:
  engine::Routine HideRoutine();
  engine::Routine ShowRoutine(std::optional<std::int64_t> targetActor, bool isImmediately);
  engine::Routine DirectSwoop(std::int64_t target);
  // The wait for the target's model is over; `ready` when it can be framed
  // (its base model is in with a socket record). The wait gives up without
  // a model or bundle, or after kModelWaitSeconds of game time.
  bool ModelWaitDone(std::int64_t target, bool& ready);
  // The close-up: where the camera starts (one unit farther out) and stops.
  void FrameNpc(std::int64_t target, engine::Vector3& farther, engine::Vector3& final);

  engine::RoutineHandle _setNPCCameraRoutine;
  CameraType _cameraType = NPC;
  MirelCameraState* _inGameCamState = nullptr;
  std::optional<std::int64_t> _targetActor;
  float _targetSetStartupTime = 0.0f;
  float _byeSoundPlayWaitTime = 2.5f;
  double _modelWaitStart = 0.0;
};
