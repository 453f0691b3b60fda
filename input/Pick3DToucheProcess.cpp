/*
 * Turns finger and mouse touches into world picks, camera turns, zooms and skill aiming. A single
 * touch begins in a neutral status and may move on to sprite press, camera turn or zoom; that
 * status decides what its moves do and whether its release picks anything. Picks go through a ray
 * from the active camera, and camera motion goes to the default camera manager. The second finger
 * and the skill finger have their own start rules, and the skill finger sends its ray into the
 * same aiming call that a world release uses.
 */
#include "input/Pick3DToucheProcess.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/Vector2.h"
#include "input/MirelPlay.h"
#include "input/MirelTouchInput.h"
#include "input/Pick3DObject.h"
#include "input/PlayToucheControl.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIViewState.h"

namespace Mirel {

namespace {

constexpr float kRotateStartRatio = 0.02f;
// Compared with squared lengths, so it stands for a distance of about 0.00001.
constexpr float kZeroSqr = 1e-10f;

// Hands a touch and its ray to the running skill aiming, while the local
// player can act; true when a skill-control state took it.
bool ForwardToSkillControl(const engine::Ray& ray, const MirelTouch& touche) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || actors.IsControlActorDeadOrGrrogy()) return false;
  // Despite the callee's name, other phases than the end pass through here too, because the skill
  // finger forwards each touch it handles.
  return CombatFace::Get().SkillControlMoveEnd(ray.origin, ray.direction, static_cast<int>(touche.phase),
                                               touche.position);
}

float ScreenDiagonal() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return std::sqrt(w * w + h * h);
}

// The ray of the active camera through the touch, when a game camera is.
bool TouchRay(const MirelTouch& touche, engine::Ray& ray) {
  // On false the ray is left as it was, so callers must not use it.
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  engine::Camera* active = camera ? camera->ActiveCamera() : nullptr;
  if (!active) return false;
  ray = active->ScreenPointToRay(engine::Vector2(touche.position.x, touche.position.y));
  return true;
}

bool HudCanvasEnabled() {
  engine::Canvas* hud = UIManager::_HUDCanvas.Get();
  return hud && hud->enabled();
}

}  // namespace

// ---- the 3D pick ----

bool Pick3DToucheProcess::IsCanStart(PlayToucheControl& toucheControl, const MirelTouch& touche) {
  // With both pads held, a further finger may not start a pick.
  if (toucheControl.IsContainActive(PlayToucheType::SKILL_DPAD) && toucheControl.IsContainActive(PlayToucheType::DPAD)) {
    return false;
  }
  // The touch input is looked up on first need and kept; while none can be found, no pick starts.
  if (!_gameTouchInput.Get()) {
    MirelPlay* play = MirelPlay::IsInatance() ? MirelPlay::Instance() : nullptr;
    if (play) _gameTouchInput = play->TouchInput();
  }
  if (!_gameTouchInput.Get()) return false;
  return !touche.isUITouched;
}

// More than a query: a yes also switches the status to zoom, which stops single-finger turning and
// keeps the later release from picking in the world.
bool Pick3DToucheProcess::IsCanTwoToucheMove(PlayToucheControl& toucheControl) {
  if (!toucheControl.IsContainActive(PlayToucheType::PICK_3D_TWO_TOUCHE)) return false;
  _status = Status::CAMERA_ZOOM;
  return true;
}

bool Pick3DToucheProcess::IsCanTouche() {
  MirelPlay* play = MirelPlay::IsInatance() ? MirelPlay::Instance() : nullptr;
  return play && play->PlayInput() && PlayToucheControl::IsCanTouch();
}

void Pick3DToucheProcess::OnToucheBegin(const MirelTouch& touche) {
  _pushPosX = _pushPosY = 0.0f;
  diagonalLine = ScreenDiagonal();
  // Reset before the ray test, so a touch that finds no camera doesn't inherit the status of the
  // previous one.
  _status = Status::DEFAULT;
  engine::Ray ray;
  if (!TouchRay(touche, ray)) return;
  // A touch that lands on a sprite stays with it: moves can't turn the camera, and the release
  // goes back to the sprite instead of to actors or terrain.
  if (Pick3DObject::Pick2DSprite(ray, touche)) _status = Status::SPRITE_BUTTON;
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) {
    manager->OnTouchMoveBegin(engine::Vector2(touche.position.x, touche.position.y), touche.eExtType);
  }
}

void Pick3DToucheProcess::OnToucheMove(const MirelTouch& touche) {
  // Sums absolute travel, so wiggling back and forth counts towards the threshold even if the
  // finger ends where it began.
  _pushPosX += std::fabs(touche.deltaPos.x);
  _pushPosY += std::fabs(touche.deltaPos.y);
  if (_status == Status::CAMERA_ROTATE) {
    RotateCameraMove(touche);
    return;
  }
  if (_status != Status::DEFAULT) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // Either axis is enough. On a 1920 by 1080 screen, turning needs 38.4 pixels of sideways travel
  // or 21.6 of vertical; below both, the touch can still end as a tap.
  if (_pushPosX / w < kRotateStartRatio && _pushPosY / h < kRotateStartRatio) return;
  // The move that crosses the threshold does not turn yet.
  // The play scene's control states (made with its skill slot manager) must
  // be there, and none of them aiming a skill.
  CombatFace& combat = CombatFace::Get();
  if (combat.HasSkillSlotManager() && !combat.IsSkillControlState()) _status = Status::CAMERA_ROTATE;
}

void Pick3DToucheProcess::RotateCameraMove(const MirelTouch& touche) {
  const float d = ScreenDiagonal();
  if (d <= 0.0f) return;
  // Both axes share one divisor, so equal finger travel gives equal values whatever the screen's
  // shape. At 1920 by 1080 the diagonal is about 2203, and 100 pixels become about 0.064; on a
  // square screen the result is simply the fraction of its width.
  const float dx = std::sqrt(2.0f) * touche.deltaPos.x / d;
  const float dy = std::sqrt(2.0f) * touche.deltaPos.y / d;
  float xFactor = PlayTouchControlData::_rotateYawSpeed;
  float yFactor = PlayTouchControlData::_rotatePitchSpeed;
  // A right-button drag over the shown world map uses the two-touch move speeds instead of the yaw
  // and pitch speeds.
  if (touche.eExtType == MirelTouch::eEXT_TYPE::eRightClick && WorldMapFace::Get().IsWorldmapPanelShown()) {
    xFactor = _twoTouchMoveSpeedX;
    yFactor = _twoTouchMoveSpeedY;
  }
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) {
    manager->OnTouchMove(dx * xFactor, dy * yFactor, touche.deltaTime,
                         engine::Vector2(touche.position.x, touche.position.y), touche.eExtType);
  }
}

void Pick3DToucheProcess::OnTwoToucheMove(const MirelTouch& touche0, const MirelTouch& touche1) {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  const float dx = touche0.position.x - touche1.position.x;
  const float dy = touche0.position.y - touche1.position.y;
  const float dist = std::sqrt(dx * dx + dy * dy);
  // The first call only records the distance, so the zoom step starts at zero instead of jumping.
  if (!_isZoomingStart) {
    _fZoomLastDist0 = dist;
    _isZoomingStart = true;
  }
  if (manager && diagonalLine > 0.0f) {
    // Relies on the diagonal stored when the touch began. Fingers spreading from 300 to 400 pixels
    // on a diagonal of 2000 give 100 * 0.5 / 2000 = 0.025, times the zoom speed; closing fingers
    // give a negative value.
    manager->SetZoomInOut((dist - _fZoomLastDist0) * 0.5f / diagonalLine * _zoomSpeed4Phone, touche0.deltaTime);
  }
  _fZoomLastDist0 = dist;
  const engine::Vector3 p = touche0.position + touche1.position * 0.5f;
  // A zero vector means no previous point yet, so the first call yields no movement.
  if (_two_touch_center_prev_pos.SqrMagnitude() < kZeroSqr) _two_touch_center_prev_pos = p;
  const engine::Vector3 delta = (p - _two_touch_center_prev_pos) * _twoTouchMoveSpeed4Phone;
  _two_touch_center_prev_pos = p;
  if (manager && delta.SqrMagnitude() >= kZeroSqr) manager->OnTwoTouchMove(delta.x, delta.y);
}

void Pick3DToucheProcess::OnToucheEnd(const MirelTouch& touche, bool isSuccess) {
  engine::Ray ray;
  if (!TouchRay(touche, ray)) return;
  // A pick in the world reaches the running skill aiming first: a tap on
  // the ground cancels aiming at an enemy; the pick itself goes on.
  if (_status == Status::DEFAULT) ForwardToSkillControl(ray, touche);
  if (_status == Status::SPRITE_BUTTON) {
    Pick3DObject::Pick2DSprite(ray, touche);
  } else if (_status == Status::DEFAULT && UIManager::CheckInstantiation() &&
             UIManager::Instance()->IsViewCanvas(UICanvasType::HUD)) {
    // Actors are tried before terrain in both branches, and terrain only when no actor took the
    // touch. The success flag matters only outside the instant maze.
    if (UI::Util::UIViewState::IsInstantMazePlay()) {
      if (!Pick3DObject::PickActorsProcessForInstantMaze(ray, touche)) {
        Pick3DObject::PickTerrainProcessForInstantMaze(ray, touche);
      }
    } else if (isSuccess && !Pick3DObject::PickActors(ray, touche)) {
      Pick3DObject::PickTerrain(ray, touche);
    }
  }
  // Runs whatever the status, so the manager hears of the release after turns and zooms as well as
  // taps.
  if (MirelCameraManager* manager = MirelCameraManager::GetDefault()) {
    manager->OnTouchMoveUp(touche.position, ray, touche.eExtType);
  }
  // Clearing both makes the next two-finger gesture take fresh starting values instead of
  // measuring from this one.
  _isZoomingStart = false;
  _two_touch_center_prev_pos = engine::Vector3();
}

// ---- the second finger ----

bool Pick3DTwoToucheProcess::IsCanStart(PlayToucheControl& toucheControl, const MirelTouch& touche) {
  if (touche.eExtType == MirelTouch::eEXT_TYPE::eScroll) return false;
  if (!toucheControl.IsContainActive(PlayToucheType::PICK_3D)) return false;
  if (TutorialsFace::Get().IsPlayingNormal()) return false;
  // The second finger only joins a pick already active, and needs at least two touches down.
  return toucheControl.ControlData().Touches().size() > 1;
}

// ---- the skill finger ----

bool SkillDpadToucheProcess::IsCanStart(PlayToucheControl&, const MirelTouch& touche) {
  if (touche.phase != engine::TouchPhase::Began || !HudCanvasEnabled()) return false;
  CombatFace& combat = CombatFace::Get();
  // An open skill panel decides alone by its slot area; the open pad is considered only when the
  // panel is closed.
  if (combat.IsSkillHudPanelOpen()) return combat.CheckSkillSlotTouchArea(touche.position);
  if (combat.IsSkillDPadOpen()) return combat.IsSkillControlState();
  return false;
}

void SkillDpadToucheProcess::OnTouche(const MirelTouch& touche) {
  PlayToucheProcess::OnTouche(touche);
  CombatFace& combat = CombatFace::Get();
  const int phase = static_cast<int>(touche.phase);
  switch (touche.phase) {
    case engine::TouchPhase::Began:
      // The pad is opened before it receives the first touch; later phases reach it only while it
      // is still open.
      combat.OpenSkillDPad();
      combat.SkillDPadTouche(phase, touche.position);
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Ended:
      if (combat.IsSkillDPadOpen()) combat.SkillDPadTouche(phase, touche.position);
      break;
    default:
      break;
  }
  engine::Ray ray;
  // Runs after the pad has been updated, and for phases the switch ignores as well.
  if (TouchRay(touche, ray)) SkillControlPick(ray.origin, ray.direction, touche);
}

bool SkillDpadToucheProcess::SkillControlPick(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection,
                                              const MirelTouch& gameTouch) {
  return ForwardToSkillControl(engine::Ray(rayOrigin, rayDirection), gameTouch);
}

void SkillDpadToucheProcess::OnToucheEnd(const MirelTouch&, bool isSuccess) {
  // Only a failed touch is cleaned up here: aiming stops first, then the pad is hidden if still
  // open.
  if (isSuccess) return;
  CombatFace& combat = CombatFace::Get();
  combat.StopSkillControlState();
  if (combat.IsSkillDPadOpen()) combat.HideSkillDPad();
}

}  // namespace Mirel
