/*
 * Turns the live stick direction into movement of the player's actor and position requests to the
 * field server. Each ManualLateUpdate checks the gates, handles a key release, then takes the one
 * live stick context, keyboard before touch, and hands it to PlanMove. PlanMove fills
 * lstDpadWayPoint, _total_move_dir and _move_speed, which the distance and target helpers read, so
 * those helpers describe the current frame only after it has set them. Releases come back from
 * both sticks through OnKeyboardUp, and _send_move_tick paces the requests sent while a stick is
 * held.
 */
#include "input/MirelTouchDpadControl.h"

#include "core/MirelClock.h"
#include "services/HudFace.h"

#include <algorithm>
#include <cmath>

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "input/MirelGameBlock.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector2.h"
#include "input/MirelPlay.h"
#include "input/Pick3DObject.h"
#include "input/camera/MirelCamera.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UIManager.h"
#include "util/MirelLocation.h"

namespace {

// Event types for SendPositionReq: 0 while walking, 2 on release. PlanMove passes 1 instead in the
// first planned frame of a press.
constexpr int kEventMove = 0;
constexpr int kEventStop = 2;
constexpr float kNearZero = 0.00001f;
// How near (on x and z) a way point counts as reached by the actor.
constexpr float kReachedDistance = 0.05f;

engine::Vector3 UnitOrZero(const engine::Vector3& v) {
  return v.Magnitude() > kNearZero ? v.Normalized() : engine::Vector3();
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector3::Distance(engine::Vector3(a.x, 0.0f, a.z), engine::Vector3(b.x, 0.0f, b.z));
}

std::int64_t ControlId() { return ActorsFace::Get().ControlActorId(); }

engine::Vector3 ControlPosition() { return ActorsFace::Get().Position(ControlId()); }

// Yaw 0 looks along +z and yaw 90 along +x: sin 90° = 1 and cos 90° = 0 give (1, 0, 0).
engine::Vector3 Facing() {
  const float yaw = ActorsFace::Get().ControlActorYaw() * engine::Mathf::Deg2Rad;
  return engine::Vector3(std::sin(yaw), 0.0f, std::cos(yaw));
}

// A press on the pad that never went live is a tap through the pad: it
// picks the actor, else the ground, under the finger.
void TapThroughPad(const MirelTouch& touche) {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  engine::Camera* active = camera ? camera->ActiveCamera() : nullptr;
  if (!active) return;
  const engine::Ray ray = active->ScreenPointToRay(engine::Vector2(touche.position.x, touche.position.y));
  if (!Mirel::Pick3DObject::PickActors(ray, touche)) Mirel::Pick3DObject::PickTerrain(ray, touche);
}

}  // namespace

MirelTouchDpadControl::MirelTouchDpadControl() {
  _keyboardDpad.OnKeyboardUpEvent = [this] { OnKeyboardUp(); };
  _uiDpad.OnKeyboardUpEvent = [this] { OnKeyboardUp(); };
  _uiDpad.OnTapEvent = &TapThroughPad;
  _send_move_tick = SEND_TERM;
}

void MirelTouchDpadControl::Init(engine::Transform* joyStickTransform, std::function<engine::Vector3()> getOriginPosEvent) {
  _keyboardDpad.OnKeyboardUpEvent = [this] { OnKeyboardUp(); };
  _uiDpad.OnKeyboardUpEvent = [this] { OnKeyboardUp(); };
  _uiDpad.OnTapEvent = &TapThroughPad;
  _uiDpad.SetJoyStick(joyStickTransform);
  _uiDpad.GetOriginPosEvent = std::move(getOriginPosEvent);
}

// ---- gates ----

bool MirelTouchDpadControl::IsCanDpad() {
  if (UIManager::CheckInstantiation() && !UIManager::Instance()->IsViewCanvas(UICanvasType::HUD)) return false;
  if (ShortTimeDiable()) return false;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  if (InputCameraFace::Get().IsPlaying()) return false;
  if (MirelGameBlock::getDefault()->BlockImage()) return false;
  if (auto* main = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get()); main && main->IsLoadingTimer()) {
    return false;
  }
  return !actors.IsControlActorDeadOrGrrogy();
}

bool MirelTouchDpadControl::ShortTimeDiable() const {
  // Zero means no pause is set. A pause set at 10.0 s holds until 12.0 s and then lapses by
  // itself, without a reset of the field.
  return _shortTimeDisable != 0.0f && MirelClock::RealtimeSinceStartup() - _shortTimeDisable < kShortTimeDisableSeconds;
}

void MirelTouchDpadControl::SetShortTimeDiable(bool value) {
  _shortTimeDisable = value ? MirelClock::RealtimeSinceStartup() : 0.0f;
}

bool MirelTouchDpadControl::IsForceEndTouch() const {
  return MirelPlayScene::Current() != nullptr && _StopObjects.empty() && !TutorialsFace::Get().IsPlayingNormal();
}

bool MirelTouchDpadControl::IsCanAheadMove() const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.IsValidInCapsule()) return false;
  if (MirelEnterPacketContext::getDefault()->IsReqPlayStart()) return false;
  return actors.HasControlActor() && actors.IsPossibleClientEvent() && !actors.IsControlActorPlayMoving();
}

// Weaker than IsCanAheadMove, which needs these two conditions as well: it can still hold when
// something else, such as a requested play start, keeps the actor from walking.
bool MirelTouchDpadControl::IsCanClearAllNextActionReq() const {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() && !actors.IsControlActorPlayMoving();
}

bool MirelTouchDpadControl::IsOnDpad() const {
  return _keyboardDpad.Context().IsMovedTouch || _uiDpad.Context().IsMovedTouch;
}

engine::Vector3 MirelTouchDpadControl::CurMoveDir() const {
  if (_keyboardDpad.Context().IsMovedTouch) return {_keyboardDpad.Context().MoveDir.x, _keyboardDpad.Context().MoveDir.y, 0};
  if (_uiDpad.Context().IsMovedTouch) return {_uiDpad.Context().MoveDir.x, _uiDpad.Context().MoveDir.y, 0};
  return {};
}

// ---- stop objects ----

void MirelTouchDpadControl::AddHideObject(engine::SceneObject* stopObject) {
  if (!stopObject) return;
  std::erase_if(_StopObjects, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
  // An object added twice keeps one entry, so a single RemoveHideObject call lifts its stop.
  for (const auto& o : _StopObjects) {
    if (o.Get() == stopObject) return;
  }
  _StopObjects.emplace_back(stopObject);
}

void MirelTouchDpadControl::RemoveHideObject(engine::SceneObject* stopObject) {
  std::erase_if(_StopObjects, [stopObject](const engine::Ref<engine::SceneObject>& o) {
    return !o || o.Get() == stopObject;
  });
}

// ---- release and requests ----

void MirelTouchDpadControl::OnKeyboardUp() {
  // The stop goes out at once, outside the SEND_TERM pacing, with the actor's current position as
  // both start and target. When the actor may not walk ahead, neither the request nor the local
  // stop happens.
  if (!IsCanAheadMove() || !ActorsFace::Get().HasControlActor()) return;
  SendPositionReq(ControlPosition(), kEventStop);
  ActorsFace::Get().StopDPadMove(ControlId());
}

void MirelTouchDpadControl::SendPositionReq(const engine::Vector3& destination, int event_type) {
  const std::int64_t context = MirelHelper::GetGenerateContext();
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !actors.IsControlActorValidationCapsule()) return;
  HudFace::Get().CheckDPadChangeToCurrentTarget();
  actors.RunControlActorMoveAhead();
  const MirelLocation current = MirelLocation::Get(ControlPosition(), MirelLocation::CoordType::Client, "");
  const MirelLocation target = MirelLocation::Get(destination, MirelLocation::CoordType::Client, "");
  MirelNetworkFieldServer::SendUpdatePositionReq(current, target, context, event_type, SEND_TERM);
}

// ---- the path ahead ----

float MirelTouchDpadControl::GetDistanceFromWaypoint() const {
  if (!ActorsFace::Get().HasControlActor() || lstDpadWayPoint.empty()) return 0.0f;
  float length = FlatDistance(ControlPosition(), lstDpadWayPoint.front().pos);
  for (std::size_t i = 1; i < lstDpadWayPoint.size(); ++i) {
    length += FlatDistance(lstDpadWayPoint[i - 1].pos, lstDpadWayPoint[i].pos);
  }
  return length;
}

// Finds the point reached along the way points within `sec`. With SEND_TERM at 0.3 that is 0.6 s,
// so a unit direction at speed 5 covers 3 units. For way points 1, 2 and 4 units along a straight
// line, the first two stretches use up 2 units and the last unit is half of the final leg: the
// target lies at 3 units. With no actor or no way points, sec stays 0.
void MirelTouchDpadControl::GetTargetPosByArriveTime(engine::Vector3& target, float& sec) const {
  sec = 0.0f;
  if (!ActorsFace::Get().HasControlActor()) {
    target = engine::Vector3();
    return;
  }
  const engine::Vector3 start = ControlPosition();
  target = start;
  if (lstDpadWayPoint.empty()) return;
  sec = SEND_TERM + 0.3f;
  const float travel = (_total_move_dir * sec * _move_speed).Magnitude();
  const float h = engine::Vector3::Distance(start, lstDpadWayPoint.front().pos);
  if (travel < h) {
    target = engine::Vector3::Lerp(start, lstDpadWayPoint.front().pos, std::clamp(travel / h, 0.0f, 1.0f));
    return;
  }
  float rest = travel - h;
  float walked = h;
  for (std::size_t i = 1; i < lstDpadWayPoint.size(); ++i) {
    const float leg = engine::Vector3::Distance(lstDpadWayPoint[i - 1].pos, lstDpadWayPoint[i].pos);
    if (rest < 0.0f || rest < leg) {
      const float t = leg > 0.0f ? std::clamp(std::max(0.0f, rest) / leg, 0.0f, 1.0f) : 1.0f;
      target = engine::Vector3::Lerp(lstDpadWayPoint[i - 1].pos, lstDpadWayPoint[i].pos, t);
      return;
    }
    rest -= leg;
    walked += leg;
  }
  // The path ends before the time is used up, so its end becomes the target and the time shrinks
  // to match: 1 unit of path at speed 5 gives 0.2 s.
  if (rest > 0.0f) {
    target = lstDpadWayPoint.back().pos;
    sec = _move_speed > 0.0f ? walked / _move_speed : 0.0f;
  }
}

void MirelTouchDpadControl::DropReachedWayPoints(const engine::Vector3& position) {
  std::erase_if(lstDpadWayPoint, [&position](const PathGuiderData& w) { return FlatDistance(w.pos, position) <= kReachedDistance; });
}

bool MirelTouchDpadControl::IsDetour(const engine::Vector3& position, const engine::Vector3& goal,
                                    const std::vector<PathGuiderData>& wayPoints) {
  // The goal only sets the limit; the stretch from the last way point to it is not added. With the
  // goal 2 units away the limit is 3, so legs of 2 and 1.5 units make a detour. An empty list
  // never does.
  const float limit = 1.5f * engine::Vector3::Distance(position, goal);
  float length = 0.0f;
  engine::Vector3 from = position;
  for (const PathGuiderData& point : wayPoints) {
    length += engine::Vector3::Distance(from, point.pos);
    if (length > limit) return true;
    from = point.pos;
  }
  return false;
}

// ---- the frame ----

MirelTouchDpadContext* MirelTouchDpadControl::ActiveContext() {
  if (_keyboardDpad.Context().IsMovedTouch) return &_keyboardDpad.Context();
  if (_uiDpad.Context().IsMovedTouch) return &_uiDpad.Context();
  return nullptr;
}

void MirelTouchDpadControl::ManualLateUpdate() {
  if (!IsCanDpad()) {
    // The gate closing ends a live touch press (the server hears the stop)
    // so the player does not walk on unseen; keys are read again later.
    if (_uiDpad.Context().IsBeginTouch) _uiDpad.EndDrag(MirelTouch{});
    return;
  }
  const bool forceEnd = IsForceEndTouch();
  // Runs before the forceEnd result is acted on, so a key release is still handled in a frame that
  // ends the touch press.
  _keyboardDpad.UpdateKeyBoardUp();
  // A true value lets the frame go on. Otherwise the press ends with a blank touch, which keeps
  // EndDrag from treating it as a tap on the world.
  if (!forceEnd) {
    _uiDpad.EndDrag(MirelTouch{});
    return;
  }
  _uiDpad.ManualLateUpdate();
  MirelTouchDpadContext* context = ActiveContext();
  lstDpadWayPoint.clear();
  // In the land's edit mode the d-pad nudges the selected object instead.
  // Nothing else happens in edit mode, even while no placement controller is up.
  if (PrivateLandFace::Get().IsEditing()) {
    PrivateLandFace::Get().HousingDpad(context ? context->MoveDir : engine::Vector2::Zero(),
                                       static_cast<float>(engine::Time::deltaTime()));
    return;
  }
  if (!context) {
    // With no live stick the tick rests at a full term, so the first frame of the next press can
    // send without waiting.
    _send_move_tick = SEND_TERM;
    return;
  }
  _send_move_tick += static_cast<float>(engine::Time::deltaTime());
  if (IsCanAheadMove()) {
    PlanMove(*context);
  } else if (_send_move_tick >= SEND_TERM && IsCanClearAllNextActionReq()) {
    _send_move_tick = 0.0f;
    MirelNetworkFieldServer::SendClearAllNextActionReq(0);
  }
}

void MirelTouchDpadControl::PlanMove(MirelTouchDpadContext& context) {
  engine::Vector3 forward(0.0f, 0.0f, 1.0f), right(1.0f, 0.0f, 0.0f);
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (engine::SceneObject* camera = scene ? scene->MainCamera() : nullptr) {
    forward = camera->transform()->forward();
    right = camera->transform()->right();
  }
  // Only x and z of the camera's axes are used, so its tilt does not aim the actor up or down, and
  // UnitOrZero makes up for the lost length. With the camera facing +x, a stick at (0, 1) gives
  // (1, 0, 0).
  const engine::Vector3 camForward(forward.x * context.MoveDir.y, 0.0f, forward.z * context.MoveDir.y);
  const engine::Vector3 camRight(right.x * context.MoveDir.x, 0.0f, right.z * context.MoveDir.x);
  const engine::Vector3 target = UnitOrZero(camForward + camRight);
  _total_move_dir = UnitOrZero(engine::Vector3::RotateTowards(Facing(), target, 99999.0f, 99999.0f));

  ActorsFace& actors = ActorsFace::Get();
  actors.RemoveControlActorReserveMove();  // a reserved tap-move gives way to the pad
  // Stick displacement sets the speed: half way out gives 0.5 of GetMoveSpd, unless
  // min_speed_ratio is higher. The keyboard's unit direction gives the full speed or more if that
  // floor exceeds 1.
  const float ratio = std::max(context.MoveDir.Magnitude(), MirelPlay::min_speed_ratio);
  _move_speed = ratio * actors.GetMoveSpd();
  const engine::Vector3 position = ControlPosition();
  const float dt = static_cast<float>(engine::Time::deltaTime());
  // The goal lies 40% of the distance walked in dt + 0.5 s ahead: at speed 5 and dt 0.02 that is
  // 0.52 * 5 * 0.4 = 1.04 units.
  destDpadPos = position + _total_move_dir * ((dt + 0.5f) * _move_speed * 0.4f);
  MirelActorInfo info;
  if (std::optional<MirelActorInfo> found = actors.GetActor(ControlId())) info = *found;
  lstDpadWayPoint = WorldFace::Get().CalculateNaviPath(info.curCUID, position, destDpadPos);
  // Private land's placed objects can make the mesh path wind.
  if (!lstDpadWayPoint.empty() && actors.IsInHousingCapsule() && IsDetour(position, destDpadPos, lstDpadWayPoint)) {
    lstDpadWayPoint = WorldFace::Get().CalculateNaviRaycastPath(info.curCUID, position, destDpadPos);
  }

  const int beginFlag = context.IsBeginTouchFlag ? 1 : kEventMove;
  context.IsBeginTouchFlag = false;
  // An empty path measures 0 and so counts as blocked. The blocked branch leaves the actor's walk
  // alone but keeps reporting the current position as the target at the usual pace.
  if (GetDistanceFromWaypoint() >= kMinWayAhead) {
    actors.UpdateDPadMove(ControlId(), lstDpadWayPoint, _move_speed);
    // Comes after UpdateDPadMove, so the actor receives the whole path, and before the target is
    // worked out, so that starts from points still ahead. If nothing is left, the target falls
    // back to the current position.
    DropReachedWayPoints(position);
    if (_send_move_tick >= SEND_TERM) {
      _send_move_tick = 0.0f;
      float sec = 0.0f;
      GetTargetPosByArriveTime(destSendPos, sec);
      SendPositionReq(destSendPos, beginFlag);
    }
  } else if (_send_move_tick >= SEND_TERM) {
    _send_move_tick = 0.0f;
    SendPositionReq(position, beginFlag);
  }
}
