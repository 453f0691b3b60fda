/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle. UpdateDrag
 * turns a pointer position into 0..1 and passes it through SetNormalizedValue to Set, which
 * clamps, stores, updates the visuals and notifies, in that order. OnPointerDown sets offset_,
 * which later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::ClampValue(float v) const {
  v = Mathf::Clamp(v, minValue_, maxValue_);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float v, bool sendCallback) {
  const float clamped = ClampValue(v);
  // The comparison comes after clamping, so pushing further past an end raises no event.
  if (value_ == clamped) return;
  value_ = clamped;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetMinValue(float value) {
  minValue_ = value;
  // Set does nothing when the value still fits, yet its place in the range moves: 5 in 0..10 is at
  // 0.5, and at 0.75 once the minimum is -10. Hence the separate UpdateVisuals.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Fits the stored value to the range without raising onValueChanged.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    // The fill grows from the end where the value is lowest: at n = 0.25 it spans 0..0.25, or
    // 0.75..1 when reversed.
    if (reversed()) {
      min[a] = 1.0f - n;
    } else {
      max[a] = n;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    const float at = reversed() ? 1.0f - n : n;
    min[a] = at;
    max[a] = at;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData, bool pressing) {
  const RectTransform* area = nullptr;
  if (const RectTransform* h = handleRect_.Get()) area = dynamic_cast<const RectTransform*>(h->parent());
  if (!area) {
    if (const RectTransform* f = fillRect_.Get()) area = dynamic_cast<const RectTransform*>(f->parent());
  }
  if (!area) return;
  const Rect r = area->rect();
  // An area with no length along the axis would divide by zero below.
  if (r.size()[axis()] <= 0.0f) return;
  Vector2 local;
  const Camera* cam = pressing ? eventData.pressEventCamera() : eventData.enterEventCamera();
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, cam, local)) return;
  // Measured from the area's corner: with a left edge at -100, width 200 and no offset, a local x
  // of -50 gives 50 / 200 = 0.25.
  local = local - r.position() - offset_;
  const float n = Mathf::Clamp01(local[axis()] / r.size()[axis()]);
  SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
  Selectable::OnPointerDown(eventData);
  offset_ = Vector2::Zero();
  const RectTransform* h = handleRect_.Get();
  // A press on the handle keeps the value and remembers the grip, so that the handle does not jump
  // on the first drag. A press elsewhere moves the value there at once.
  if (h && RectTransformUtility::RectangleContainsScreenPoint(h, eventData.position, eventData.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, eventData.position, eventData.pressEventCamera(), local))
      offset_ = local;
  } else {
    UpdateDrag(eventData, true);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(eventData, false);
}

// Without the threshold, even small movements drag the handle.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
