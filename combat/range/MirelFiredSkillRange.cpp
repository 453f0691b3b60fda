/*
 * Ties a shown range to the actor it follows and to the decal that draws it. Show registers the
 * range with the actor named by _target_id, _Show picks the decal for the range type, and Refresh
 * then moves that decal. Hiding, resetting and destroying all call Unfollow, so the actor stops
 * holding this range.
 */
#include "combat/range/MirelFiredSkillRange.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "combat/range/MirelIndicatorDecal.h"

MirelActor* MirelFiredSkillRange::TargetActor() const {
  // This is the actor being followed, not simply the one in _target_id: null until Show has
  // registered with it.
  return _followedId == 0 ? nullptr : MirelActorManager::GetActor(_followedId);
}

void MirelFiredSkillRange::Unfollow() {
  if (MirelActor* followed = TargetActor()) followed->RefreshActorInfo().Remove(this);
  _followedId = 0;
}

void MirelFiredSkillRange::ResetProperty() {
  MirelSkillRange::ResetProperty();
  Unfollow();
  _target_id = -1;
  _owner_id = -1;
}

void MirelFiredSkillRange::Show(float scale, const engine::Vector3& pos, float angle,
                                SkillUIRangeType skillUIRangeType, SkillUIRangeColorType colorType, float yaw_rotate,
                                float width, float startDelay, float remainTime, float totalTime, bool fadeOut) {
  // Dropping the old actor first keeps a repeated Show from registering twice.
  Unfollow();
  // _target_id must be set before Show; ids below 1, such as the -1 left by a reset, mean no
  // following.
  if (_target_id >= 1) {
    if (MirelActor* target = MirelActorManager::GetActor(_target_id)) {
      target->RefreshActorInfo().Add(this);
      _followedId = _target_id;
    }
  }
  MirelSkillRange::Show(scale, pos, angle, skillUIRangeType, colorType, yaw_rotate, width, startDelay, remainTime,
                        totalTime, fadeOut);
}

void MirelFiredSkillRange::_Show() {
  MirelSkillRange::_Show();
  switch (_skillUIRangeType) {
    case SkillUIRangeType::SelfCircle:
      _curRange = selfCircleRange;
      break;
    case SkillUIRangeType::Angle:
    case SkillUIRangeType::Circle:
      _curRange = circleAngleRange;
      break;
    case SkillUIRangeType::TargetCircle:
      _curRange = targetCircleRange;
      break;
    case SkillUIRangeType::Rectangle:
      _curRange = rectangleRange;
      break;
  }
}

void MirelFiredSkillRange::_HideProcess() {
  MirelSkillRange::_HideProcess();
  // Unfollowing comes before the callback, which may hand this range back to a pool.
  Unfollow();
  if (_onHide) _onHide(*this);
}

void MirelFiredSkillRange::Refresh(const engine::Vector3& position) {
  if (MirelIndicatorDecal* decal = _curRange.Get()) decal->SetPosition(position, false, true);
}

void MirelFiredSkillRange::OnDestroy() {
  Unfollow();
  MirelSkillRange::OnDestroy();
}
