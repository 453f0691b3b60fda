/*
 * Moves a content rect inside a viewport by drag, wheel, inertia and normalised position. Input
 * handlers place the content at once, while LateUpdate adds the motion over time (spring-back and
 * coasting) and raises onValueChanged when the position or the bounds have changed. The
 * calculations share the cached viewBounds_ and contentBounds_, both in the viewport's local
 * space, so UpdateBounds has to run before CalculateOffset. The prev fields hold the state last
 * reported; clearing hasPrev_ forces a new report.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Slack for rounding, so that content resting on an edge does not count as past it.
constexpr float kEdge = 0.001f;

bool SameRect(const Rect& a, const Rect& b) {
  return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.width - b.width) < 1e-4f &&
         std::fabs(a.height - b.height) < 1e-4f;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  hasPrev_ = false;
}

RectTransform* ScrollRect::viewport() const {
  RectTransform* v = viewport_.Get();
  return v ? v : rectTransform();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  hasPrev_ = false;
}

// Measures the content in the viewport's space, then pads it on each axis to at least the view's
// size. The rest of the class relies on the content box never being smaller than the view.
void ScrollRect::UpdateBounds() const {
  const RectTransform* view = viewport();
  viewBounds_ = view ? view->rect() : Rect();
  const RectTransform* c = content_.Get();
  if (!c || !view) {
    contentBounds_ = Rect();
    return;
  }
  const auto corners = c->GetWorldCorners();
  Vector2 min(Mathf::Infinity, Mathf::Infinity);
  Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Vector3& w : corners) {
    const Vector3 p = view->InverseTransformPoint(w);
    min = Vector2::Min(min, {p.x, p.y});
    max = Vector2::Max(max, {p.x, p.y});
  }
  Vector2 size = max - min;
  Vector2 centre = (min + max) * 0.5f;
  const Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewBounds_.size()[axis] - size[axis];
    if (excess > 0.0f) {
      // The pivot decides which side gets the padding. With a view from 0 to 100, content from 40
      // to 100 and a pivot of 1, the excess is 40 and the centre moves from 70 to 50, so the box
      // becomes 0 to 100 and the top edge stays put.
      centre[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = viewBounds_.size()[axis];
    }
  }
  contentBounds_ = Rect(centre - size * 0.5f, size);
}

Rect ScrollRect::viewBounds() const {
  UpdateBounds();
  return viewBounds_;
}

Rect ScrollRect::contentBounds() const {
  UpdateBounds();
  return contentBounds_;
}

// Returns the correction that closes the gap left between content and view edge if the content
// moved by delta. For a view from 0 to 100 and content from -150 to 50 the y offset is 50, which
// brings the content's top back to 100. As the content box is at least as large as the view, only
// one side of an axis can have a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min();
  Vector2 max = contentBounds_.max();
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = viewBounds_.xMax() - max.x;
    const float minOffset = viewBounds_.xMin() - min.x;
    if (minOffset < -kEdge) {
      offset.x = minOffset;
    } else if (maxOffset > kEdge) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = viewBounds_.yMax() - max.y;
    const float minOffset = viewBounds_.yMin() - min.y;
    if (maxOffset > kEdge) {
      offset.y = maxOffset;
    } else if (minOffset < -kEdge) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Damps a pull past the edge so that it approaches the view size without reaching it: a pull of
// 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign follows the pull.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.Get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  // An axis that does not scroll keeps its coordinate, whatever the caller asked for.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) {
    c->SetAnchoredPosition(position);
    // Keeps the cached bounds in step with the position for code that reads them next.
    UpdateBounds();
  }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  UpdateBounds();
  const float contentSize = contentBounds_.size()[axis];
  const float viewSize = viewBounds_.size()[axis];
  // Content that fits leaves no distance to divide by, so the answer is just 0 or 1.
  if (contentSize <= viewSize + kEdge) return viewBounds_.min()[axis] > contentBounds_.min()[axis] + kEdge ? 1.0f : 0.0f;
  // 0 is the left or bottom end and 1 the right or top: a view from 0 to 100 over content from
  // -150 to 150 gives 150 / 200 = 0.75.
  return (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis: 0.75 with 200 hidden puts the content's lower edge 150 below
// the view's. The value is not clamped, and the axis moves even if scrolling on it is switched
// off.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  const float targetMin = viewBounds_.min()[axis] - value * hidden;
  const float shift = targetMin - contentBounds_.min()[axis];
  if (std::fabs(shift) > 0.01f) {
    Vector2 p = c->anchoredPosition();
    p[axis] += shift;
    c->SetAnchoredPosition(p);
    // Drops the speed left on this axis, so inertia does not carry the content away from the place
    // just set.
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedOnAxis(value.x, 0);
  SetNormalizedOnAxis(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A press stops content that is still coasting, before any drag begins.
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  UpdateBounds();
  pointerStartLocal_ = Vector2::Zero();
  // The pointer is measured in the viewport, which stays still while the content moves under it.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position, eventData.pressEventCamera(),
                                                           pointerStartLocal_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Worked out from the start of the drag, not from the last event, so the damping below applies
  // to the whole pull and does not build up from event to event.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // The offset has already put the content back on the edge; taking off the damped part lets it
    // stretch past the edge by that much.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || !content_) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // With y pointing up, a positive wheel delta moves the content down and shows what lies above.
  delta.y *= -1.0f;
  if (vertical_ && !horizontal_) {
    // When only one axis scrolls, the larger delta drives it, so a sideways wheel still moves a
    // vertical view.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  if (eventData.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Only Clamped is held at the edge here; Elastic may overshoot and is drawn back by LateUpdate.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2::Zero();
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::Zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  // Unscaled time keeps the motion going while the game's time scale is zero.
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::Zero());
  // Also guards the division by dt in the drag velocity below.
  if (dt > 0.0f) {
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
          float speed = velocity_[axis];
          // A longer smoothing time weakens the spring in a frame with wheel input, so it resists
          // the scrolling less.
          const float smooth = scrolling_ ? elasticity_ * 3.0f : elasticity_;
          position[axis] = Mathf::SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis],
                                             speed, smooth, Mathf::Infinity, dt);
          // Cuts off the slow tail, so that the motion comes to an end.
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          velocity_[axis] = speed;
        } else if (inertia_) {
          // Raising the rate to dt makes the slowdown independent of the frame rate: a rate of
          // 0.25 leaves half the speed after half a second, however many frames that took.
          velocity_[axis] *= std::pow(decelerationRate_, dt);
          if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0.0f;
        }
      }
      if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      const Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends in the latest drag speed, by 20% at a dt of 0.02, so the coasting after release
      // does not hang on one jerky frame.
      velocity_ = Vector2::Lerp(velocity_, now, dt * 10.0f);
    }
  }
  if (!hasPrev_ || !SameRect(viewBounds_, prevViewBounds_) || !SameRect(contentBounds_, prevContentBounds_) ||
      c->anchoredPosition() != prevPosition_) {
    // Recorded before the handlers run, so content moved by a handler is noticed and reported in
    // the next LateUpdate.
    UpdatePrevData();
    onValueChanged.Invoke(normalizedPosition());
  }
  // Cleared last, as the spring above still needs to know about this frame's wheel input.
  scrolling_ = false;
}

}  // namespace engine
