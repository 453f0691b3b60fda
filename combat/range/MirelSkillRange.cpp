/*
 * Draws one skill range of a chosen shape with indicator decals, after an optional delay, and
 * takes it down when its time is up or on request. Show stores the request and runs _Show at once
 * or from a timer; _Show sets up the decals of the stored shape. Update counts the remaining time
 * down first, then the fade, and both end in _HideProcess. Colour, alpha and hiding reach the
 * decals through the list that CollectDecals fills, so it has to run before they have an effect.
 */
#include "combat/range/MirelSkillRange.h"

#include <algorithm>
#include <functional>

#include "combat/range/MirelIndicatorDecal.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

void MirelSkillRange::CollectDecals() {
  // Emptied first, so collecting again leaves no duplicates. The list holds copies of the
  // references, so a slot assigned later is not seen until the next call.
  _lstIndicatorDecal.clear();
  for (const auto* decal : {&selfCircleRange, &circleAngleRange, &targetCircleRange, &rectangleRange}) {
    _lstIndicatorDecal.push_back(*decal);
  }
  for (const engine::Ref<MirelIndicatorDecal>& half : rectangleRange2) _lstIndicatorDecal.push_back(half);
}

// Leaves out references with no live decal, so callers can use each pointer without a check.
const std::vector<MirelIndicatorDecal*> MirelSkillRange::Decals() const {
  std::vector<MirelIndicatorDecal*> out;
  for (const engine::Ref<MirelIndicatorDecal>& decal : _lstIndicatorDecal) {
    if (MirelIndicatorDecal* live = decal.Get()) out.push_back(live);
  }
  return out;
}

// Returns false and leaves out untouched for a value that is neither of the two; Show then keeps
// the colour the decals already have.
bool MirelSkillRange::ColorOf(SkillUIRangeColorType type, engine::Color& out) {
  switch (type) {
    case SkillUIRangeColorType::Ally:
      out = engine::Color(0.32f, 1.2f, 1.2f, 1.0f);
      return true;
    case SkillUIRangeColorType::Enemy:
      out = engine::Color(1.1f, 0.25f, 0.1f, 1.0f);
      return true;
  }
  return false;
}

// A show still waiting for its start delay is dropped: a range that has
// been hidden or put back in its pool must not come up again when the
// delay ends (it would stay drawn, with no owner to hide it).
void MirelSkillRange::StopDelayedShow() {
  if (!_delayTimer.empty()) MirelTimerEvent::Stop(_delayTimer, false);
  // With the key cleared, a further call does nothing.
  _delayTimer.clear();
}

void MirelSkillRange::ResetProperty() {
  StopDelayedShow();
  sceneObject()->SetActive(false);
  // A fade may have left the decals partly transparent, and the next use has to start opaque.
  SetAlpha(1.0f, false);
}

void MirelSkillRange::Show(float scale, const engine::Vector3& pos, float angle, SkillUIRangeType skillUIRangeType,
                           SkillUIRangeColorType colorType, float yaw_rotate, float width, float startDelay,
                           float remainTime, float totalTime, bool fadeOut) {
  // Everything is stored in members because a delayed _Show reads it only when the timer ends.
  _pos = pos;
  _angle = angle;
  _scale = scale;
  _yaw_rotate = yaw_rotate;
  _skillUIRangeType = skillUIRangeType;
  _width = width;
  _hideRemainTime = remainTime;
  _totalTime = totalTime;
  _isFadeOut = fadeOut;
  // A fade still running from the last use would otherwise go on and hide the new range.
  _fadeOutRemainTime = 0.0f;
  // An earlier show that is still waiting would otherwise come up with these new values and ahead
  // of their own delay.
  StopDelayedShow();
  if (startDelay > 0.0f) {
    // The callback holds a reference that it checks, not a bare this, so it does nothing if the
    // range has been destroyed by then.
    engine::Ref<MirelSkillRange> self(this);
    _delayTimer = MirelTimerEvent::PlayOneShot(this, 0.0f, startDelay, MirelTimerEvent::UpdateEvent(),
                                               MirelTimerEvent::FinishEvent(std::function<void()>([self] {
                                                 if (MirelSkillRange* range = self.Get()) {
                                                   range->_delayTimer.clear();
                                                   range->_Show();
                                                 }
                                               })));
  } else {
    _Show();
  }
  engine::Color color;
  if (ColorOf(colorType, color)) SetCastColor(color);
}

void MirelSkillRange::CastFill(MirelIndicatorDecal& decal) {
  // Without a remaining time there is no fill, and Update has no countdown to run either, so the
  // range stays until it is hidden. The value is read when _Show runs, so whatever Update counted
  // off during a delay is missing from the fill.
  if (_hideRemainTime > 0.0f) decal.PlayCastAnimation(_hideRemainTime, _totalTime, false);
}

void MirelSkillRange::_Show() {
  switch (_skillUIRangeType) {
    case SkillUIRangeType::SelfCircle:
      if (MirelIndicatorDecal* decal = selfCircleRange.Get()) {
        decal->Show();
        decal->SetIndicatorType(true);
        decal->SetSize(_scale, false);
        decal->SetPosition(_pos, false, true);
        decal->ApplyTextureScale();
      }
      break;
    case SkillUIRangeType::Angle:
    case SkillUIRangeType::Circle:
      // A local rotation left on the root from earlier use must not carry over into this show.
      transform()->SetLocalRotation(engine::Quaternion::Identity());
      if (MirelIndicatorDecal* decal = circleAngleRange.Get()) {
        decal->Show();
        // One decal serves both shapes; a full circle needs neither the opening angle nor the yaw.
        const bool sector = _skillUIRangeType == SkillUIRangeType::Angle;
        decal->SetAngleType(sector);
        decal->SetSize(_scale, false);
        decal->SetPosition(_pos, false, true);
        if (sector) {
          decal->SetAngle(_angle);
          // The sector is set a quarter turn past the given yaw, so 30 becomes 120. SetRotate adds
          // the same 90, and the two have to agree or the sector would jump on its first turn.
          decal->SetRotateYaw(_yaw_rotate + 90.0f);
        }
        decal->ApplyTextureScale();
        CastFill(*decal);
      }
      break;
    case SkillUIRangeType::TargetCircle:
      if (MirelIndicatorDecal* decal = targetCircleRange.Get()) {
        decal->Show();
        decal->SetSize(_scale, false);
        decal->SetPosition(_pos, false, true);
        decal->ApplyTextureScale();
        CastFill(*decal);
      }
      break;
    case SkillUIRangeType::Rectangle:
      // Any subtype other than 0 draws the rectangle as two halves in place of the single decal.
      if (_skillUIRangeSubType != 0) {
        ShowRectangleHalves();
      } else if (MirelIndicatorDecal* decal = rectangleRange.Get()) {
        decal->Show();
        decal->SetSizeRectangle1(_width, _scale, false);
        // Half the length: a scale of 10 gives an offset of 5.
        decal->SetAddPositionScale(_scale * 0.5f);
        decal->SetRotateYaw(_yaw_rotate);
        decal->SetPosition(_pos, false, true);
        CastFill(*decal);
      }
      break;
  }
  // Comes last, so an inactive range becomes visible with its decals already sized and placed.
  sceneObject()->SetActive(true);
}

void MirelSkillRange::ShowRectangleHalves() {
  MirelIndicatorDecal* first = rectangleRange2.empty() ? nullptr : rectangleRange2[0].Get();
  // The halves are turned and moved through the parent of the first one. Without a first half or a
  // parent nothing is drawn, even if the second half exists.
  engine::Transform* holder = first ? first->transform()->parent() : nullptr;
  if (!holder) return;
  if (!holder->sceneObject()->activeSelf()) holder->sceneObject()->SetActive(true);
  engine::Vector3 euler = holder->localEulerAngles();
  euler.y = _yaw_rotate;
  holder->SetLocalEulerAngles(euler);
  // Read after the new yaw is set, so the shift follows the new heading: a scale of 10 moves the
  // centre 5 forward. This overwrites _pos, which is sound only because Show stores a fresh one
  // before each _Show.
  _pos = _pos + holder->forward() * (_scale * 0.5f);
  holder->SetLocalPosition(_pos);
  for (std::size_t i = 0; i < rectangleRange2.size() && i < 2; ++i) {
    MirelIndicatorDecal* half = rectangleRange2[i].Get();
    if (!half) continue;
    half->Show();
    half->SetSizeRectangle2(_width, _scale, false);
    // A quarter of the whole width is the distance from the middle line to the centre of a half: 2
    // for a width of 8.
    half->SetAddPositionScale(_width * 0.25f);
    half->SetPosition(_pos, false, true);
    half->ApplyTextureScale();
    CastFill(*half);
  }
}

void MirelSkillRange::Hide() {
  if (!_isFadeOut) {
    _HideProcess();
    return;
  }
  // The countdown is ended by hand because Update does not reach the fade while time remains.
  // Hiding again during a fade starts it over.
  _hideRemainTime = 0.0f;
  _fadeOutRemainTime = _fadeOutTime;
}

void MirelSkillRange::_HideProcess() {
  StopDelayedShow();
  // Alpha goes back to full here, so the next show does not begin with the faded value. The root
  // object stays active; only the decals are hidden.
  SetAlpha(1.0f, false);
  _hideRemainTime = 0.0f;
  _totalTime = 0.0f;
  _fadeOutRemainTime = 0.0f;
  for (MirelIndicatorDecal* decal : Decals()) decal->Hide();
}

void MirelSkillRange::SetPosition(SkillUIRangeType type, const engine::Vector3& pos, bool bImmediately) {
  switch (type) {
    case SkillUIRangeType::Angle:
    case SkillUIRangeType::Circle:
      if (MirelIndicatorDecal* decal = circleAngleRange.Get()) decal->SetPosition(pos, bImmediately, true);
      break;
    case SkillUIRangeType::TargetCircle:
      if (MirelIndicatorDecal* decal = targetCircleRange.Get()) decal->SetPosition(pos, bImmediately, true);
      break;
    case SkillUIRangeType::SelfCircle:
      // The self circle and the rectangle are placed directly through their transforms, so
      // bImmediately has no effect on them.
      if (MirelIndicatorDecal* decal = selfCircleRange.Get()) decal->transform()->SetPosition(pos);
      break;
    case SkillUIRangeType::Rectangle:
      if (MirelIndicatorDecal* decal = rectangleRange.Get()) decal->transform()->SetPosition(pos);
      break;
  }
}

void MirelSkillRange::SetRotate(SkillUIRangeType type, const engine::Vector3& hitPos, const engine::Vector3& pos) {
  const float bearing = MirelUtil::GetDgreeFromPosition(hitPos, pos);
  switch (type) {
    case SkillUIRangeType::Angle:
      if (MirelIndicatorDecal* decal = circleAngleRange.Get()) decal->SetRotateYaw(bearing + 90.0f);
      break;
    case SkillUIRangeType::TargetCircle:
      if (MirelIndicatorDecal* decal = circleAngleRange.Get()) {
        decal->Show();
        decal->SetPosition(pos, false, true);
      }
      break;
    case SkillUIRangeType::Rectangle:
      if (MirelIndicatorDecal* decal = rectangleRange.Get()) decal->SetRotateYaw(bearing);
      break;
    default:
      break;
  }
}

void MirelSkillRange::SetDisable(SkillUIRangeType type) {
  engine::Ref<MirelIndicatorDecal>* decal = nullptr;
  switch (type) {
    case SkillUIRangeType::SelfCircle:
      decal = &selfCircleRange;
      break;
    case SkillUIRangeType::TargetCircle:
      decal = &targetCircleRange;
      break;
    case SkillUIRangeType::Rectangle:
      decal = &rectangleRange;
      break;
    case SkillUIRangeType::Angle:
    // Both shapes use the same decal, so disabling either hides it. The countdown is left running.
    case SkillUIRangeType::Circle:
      decal = &circleAngleRange;
      break;
  }
  if (decal && decal->Get()) decal->Get()->Hide();
}

void MirelSkillRange::SetCastColor(const engine::Color& color) {
  for (MirelIndicatorDecal* decal : Decals()) decal->SetColor(color);
}

// The flag is ignored: the alpha is applied at once to all collected decals.
void MirelSkillRange::SetAlpha(float value, bool) {
  for (MirelIndicatorDecal* decal : Decals()) decal->SetAlpha(value);
}

void MirelSkillRange::UpdateRotation() {
  engine::Transform* cached = cache_transform.Get();
  const engine::Transform* parent = cached ? cached->parent() : nullptr;
  if (!parent) return;
  // Turns against the parent so that its heading does not show: a parent at yaw 30 gives a local
  // yaw of -30.
  cached->SetLocalEulerAngles(parent->eulerAngles() * -1.0f);
}

void MirelSkillRange::Update() {
  const float frame = static_cast<float>(engine::Time::deltaTime());
  if (_hideRemainTime > 0.0f) {
    _hideRemainTime -= frame;
    // The fade must not start while time is left.
    if (_hideRemainTime > 0.0f) return;
    _hideRemainTime = 0.0f;
    if (_isFadeOut) {
      _fadeOutRemainTime = _fadeOutTime;
      // The fade takes its first step in the next frame, so this one is still drawn at the old
      // alpha.
      return;
    }
    _HideProcess();
    return;
  }
  if (_fadeOutRemainTime > 0.0f) {
    _fadeOutRemainTime -= frame;
    if (_fadeOutRemainTime <= 0.0f) {
      _fadeOutRemainTime = 0.0f;
      _HideProcess();
      return;
    }
    // Falls in a straight line: with 0.2 left of a 0.5 second fade the alpha is 0.4. The check
    // keeps the division away from a zero fade time.
    SetAlpha(_fadeOutTime > 0.0f ? _fadeOutRemainTime / _fadeOutTime : 0.0f, false);
  }
}

// A show still waiting is dropped with its owner, so its timer does not run on.
void MirelSkillRange::OnDestroy() { StopDelayedShow(); }
