#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "input/camera/MirelCameraState.h"

struct MirelRouletteCameraViews;

// The roulette table camera: the table of a tag seen from its betting or
// play view, at the manager's distance and pitch for that view and turned by
// the table actor's facing; a blended entry glides in, an entry without a
// blend cuts. A hide hands the camera back. Show, view changes and hide come
// as entries of the same state.
class MirelRouletteCameraState final : public MirelCameraState {
 public:
  static constexpr int kStatusNone = 0;
  static constexpr int kStatusPlayView = 1;
  static constexpr int kStatusBettingView = 2;

  MirelRouletteCameraState();

  void SetOption(Option& option) override;
  void OnStart() override;
  void OnEnd() override;
  void SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isImmediately, bool isPlayRoulette);

  int CasinoRouletteCameraStatus() const { return _casinoRouletteCameraStatus; }
  float ActorYawDegree() const { return _actorYawDegree; }

 private:
  void OnRoulette(const MirelRouletteCameraViews& views, int view, bool isImmediately);
  engine::Routine ShowCasinoRouletteCamera(engine::Vector3 look, engine::Vector3 cam, engine::Vector3 back);

  int _casinoRouletteCameraStatus = kStatusNone;
  engine::RoutineHandle _showCasinoRouletteCamRoutine;
  float _actorYawDegree = 0.0f;
  // The live request's token: an answer to an older request, or one that
  // comes after the state was left, finds its token gone and does nothing.
  std::shared_ptr<int> _request;
};
