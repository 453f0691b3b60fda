#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "input/camera/MirelCameraState.h"

// The teleport dolly: at the departure the camera moves two units in
// towards the player; at the arrival it starts two units in and backs out
// onto the in-game pose over a second; the end hands the camera back. Start,
// arrival and end come as entries of the same state.
class MirelTeleportCameraState final : public MirelCameraState {
 public:
  // MirelActorTeleportState.Status.
  enum Status : int { Start = 0, Arrive = 1, End = 2 };

  MirelTeleportCameraState();

  void SetOption(Option& option) override;
  void OnStart() override;
  void OnEnd() override;
  void SetTeleportCamera(int status);
  const engine::Vector3& OriginCameraPos() const { return _originCameraPos; }

 private:
  engine::Routine SetTeleportCameraRoutine(int status);

  engine::RoutineHandle _setTeleportCameraRoutine;
  engine::Vector3 _originCameraPos;
};
