/*
 * Shows a roulette table from its betting or play view. OnStart stores the table's yaw and calls
 * SetCasinoRouletteCamera, which asks MiniGamesFace for the view points; the answer reaches
 * OnRoulette through a callback, possibly after the state has moved on. OnRoulette works out the
 * camera position and either cuts there or starts the gliding coroutine. The status field
 * remembers the view a glide was started for, so that asking for it again does nothing.
 */
#include "input/camera/MirelRouletteCameraState.h"

#include "input/camera/CameraMode.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "services/ActorsFace.h"
#include "services/MiniGamesFace.h"

MirelRouletteCameraState::MirelRouletteCameraState() : MirelCameraState(CameraMode::CASINO_ROULETTE) {}

void MirelRouletteCameraState::SetOption(Option& option) {
  option._cameraMode = CameraMode::CASINO_ROULETTE;
  option._isVirtualCamera = true;
}

void MirelRouletteCameraState::OnStart() {
  const bool* isShow = Param<bool>(paramObj1);
  const std::string* tagID = Param<std::string>(paramObj2);
  const bool* isPlayRoulette = Param<bool>(paramObj3);
  const std::string tag = tagID ? *tagID : std::string();
  // Must come before the request, since OnRoulette builds the view direction from it; an unknown
  // tag keeps the yaw already stored.
  if (const std::optional<float> yaw = ActorsFace::Get().ActorYawByGuid(tag)) _actorYawDegree = *yaw;
  SetCasinoRouletteCamera(tag, isShow && *isShow, !_cameraStateParam.isBlendMode, isPlayRoulette && *isPlayRoulette);
}

void MirelRouletteCameraState::OnEnd() {
  _casinoRouletteCameraStatus = kStatusNone;
  _request.reset();
}

void MirelRouletteCameraState::SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isImmediately,
                                                       bool isPlayRoulette) {
  const int view = isPlayRoulette ? kStatusPlayView : kStatusBettingView;
  if (!MirelCamera::TryGetGameCamera()) return;
  if (!isShow) {
    RevertDamping(true);
    ReturnToInGame();
    return;
  }
  if (_casinoRouletteCameraStatus == view) return;
  _request = std::make_shared<int>(view);
  // The callback holds the token weakly, so replacing or resetting _request expires it; a shared
  // copy would keep old requests alive. The token is tested before any member is touched.
  std::weak_ptr<int> token = _request;
  MiniGamesFace::Get().GetRoulette(tagID, [this, token, view, isImmediately](const MirelRouletteCameraViews& views) {
    if (token.expired()) return;
    OnRoulette(views, view, isImmediately);
  });
}

void MirelRouletteCameraState::OnRoulette(const MirelRouletteCameraViews& views, int view, bool isImmediately) {
  _request.reset();
  const bool play = view == kStatusPlayView;
  const engine::Vector3 look = play ? views.playRouletteCameraView : views.bettingCameraView;
  const float distance = !_cameraMgr ? 0.0f
                         : play      ? _cameraMgr->_rouletteCameraPlayZoomDist
                                     : _cameraMgr->_rouletteCameraBetZoomDist;
  const float pitch = !_cameraMgr ? 0.0f : play ? _cameraMgr->_rouletteCameraPlayDegree : _cameraMgr->_rouletteCameraBetDegree;
  const engine::Vector3 dir = engine::Quaternion::Euler(pitch, _actorYawDegree, 0.0f) * engine::Vector3::Forward();
  // With look (0,1,0), pitch and yaw 0 and distance 5, dir is (0,0,1) and the camera stands at
  // (0,1,-5). A glide starts 0.85 farther back, at (0,1,-5.85).
  const engine::Vector3 cam = look - dir * distance;
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) return;
  if (isImmediately) {
    SetDamping(engine::Vector3());
    camera->SetLookTargetPosition(look);
    PlaceCamera(cam);
    return;
  }
  const engine::Vector3 back = DirectionTo(cam, look);
  StopStateRoutine(_showCasinoRouletteCamRoutine);
  _showCasinoRouletteCamRoutine = StartStateRoutine([this, look, cam, back] { return ShowCasinoRouletteCamera(look, cam, back); });
  _casinoRouletteCameraStatus = view;
}

// The vectors are taken by value so that the coroutine keeps its own copies across the waits.
engine::Routine MirelRouletteCameraState::ShowCasinoRouletteCamera(engine::Vector3 look, engine::Vector3 cam,
                                                                   engine::Vector3 back) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  if (!camera) co_return;
  camera->SetLookTargetPosition(look);
  PlaceCamera(cam - back * 0.85f);
  SetDamping(engine::Vector3());
  co_await engine::NextFrame();
  SetDamping(engine::Vector3(1.2f, 1.2f, 1.2f));
  PlaceCamera(cam);
  co_await engine::Seconds(0.2);
}
