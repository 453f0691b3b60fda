#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouchDpadKeyboard.h"
#include "input/MirelTouchDpadUI.h"
#include "util/Default.h"
#include "services/PathGuiderData.h"


// Walks the local player by the touch stick or the keyboard stick: once a
// frame, after every update, the live direction turns into a world
// direction relative to the camera's yaw, a short path ahead on the
// capsule's navigation mesh drives the player's actor, and at most every
// SEND_TERM seconds the field server hears where the player is and will
// be; a release sends a stop at the current position. Main thread only.
class MirelTouchDpadControl : public Default<MirelTouchDpadControl> {
 public:
  // The least time between two position requests, and the duration they
  // carry (the server's PC control may change it).
  static inline float SEND_TERM = 0.3f;
  static constexpr float kShortTimeDisableSeconds = 2.0f;
  // Below this length the way ahead counts as blocked.
  static constexpr float kMinWayAhead = 0.25f;

  MirelTouchDpadControl();

  // Links the pad view's knob and home position.
  void Init(engine::Transform* joyStickTransform, std::function<engine::Vector3()> getOriginPosEvent);
  // The frame update; the pad view calls it after every update.
  void ManualLateUpdate();

  bool IsCanDpad();
  bool ShortTimeDiable() const;
  void SetShortTimeDiable(bool value);
  // The pad may go on: a play scene, no stop object and no normal tutorial.
  bool IsForceEndTouch() const;
  bool IsCanAheadMove() const;
  bool IsCanClearAllNextActionReq() const;
  bool IsOnDpad() const;
  engine::Vector3 CurMoveDir() const;

  void AddHideObject(engine::SceneObject* stopObject);
  void RemoveHideObject(engine::SceneObject* stopObject);
  void OnKeyboardUp();

  static void SendPositionReq(const engine::Vector3& destination, int event_type);
  float GetDistanceFromWaypoint() const;
  // The way from `position` through the way points runs further than half
  // again the straight way to `goal` (on private land the straight path on
  // the mesh then stands in for it).
  static bool IsDetour(const engine::Vector3& position, const engine::Vector3& goal,
                       const std::vector<PathGuiderData>& wayPoints);
  void GetTargetPosByArriveTime(engine::Vector3& target, float& sec) const;

  MirelTouchDpadUI& UIDpad() { return _uiDpad; }
  MirelTouchDpadKeyboard& KeyboardDpad() { return _keyboardDpad; }
  const std::vector<PathGuiderData>& WayPoints() const { return lstDpadWayPoint; }

 private:
  MirelTouchDpadContext* ActiveContext();
  void PlanMove(MirelTouchDpadContext& context);
  void DropReachedWayPoints(const engine::Vector3& position);

  std::vector<engine::Ref<engine::SceneObject>> _StopObjects;
  MirelTouchDpadKeyboard _keyboardDpad;
  MirelTouchDpadUI _uiDpad;
  std::vector<PathGuiderData> lstDpadWayPoint;
  float _send_move_tick = 0.0f;
  engine::Vector3 _total_move_dir;
  float _move_speed = 0.0f;
  engine::Vector3 destDpadPos;
  engine::Vector3 destSendPos;
  float _shortTimeDisable = 0.0f;
};
