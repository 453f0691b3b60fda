#include "util/RectFrameExtensions.h"

using engine::Vector2;

void RectFrameExtensions::SetLeftBottomPosition(RT* t, Vector2 v) {
  Vector2 s = GetSize(t), p = t->pivot();
  t->SetLocalPosition({v.x + p.x * s.x, v.y + p.y * s.y, t->localPosition().z});
}
void RectFrameExtensions::SetLeftTopPosition(RT* t, Vector2 v) {
  Vector2 s = GetSize(t), p = t->pivot();
  t->SetLocalPosition({v.x + p.x * s.x, v.y - (1 - p.y) * s.y, t->localPosition().z});
}
void RectFrameExtensions::SetRightBottomPosition(RT* t, Vector2 v) {
  Vector2 s = GetSize(t), p = t->pivot();
  t->SetLocalPosition({v.x - (1 - p.x) * s.x, v.y + p.y * s.y, t->localPosition().z});
}
void RectFrameExtensions::SetRightTopPosition(RT* t, Vector2 v) {
  Vector2 s = GetSize(t), p = t->pivot();
  t->SetLocalPosition({v.x - (1 - p.x) * s.x, v.y - (1 - p.y) * s.y, t->localPosition().z});
}

void RectFrameExtensions::SetSize(RT* t, Vector2 newSize) {
  Vector2 d = newSize - GetSize(t);
  Vector2 p = t->pivot();
  t->SetOffsetMin(t->offsetMin() - Vector2(d.x * p.x, d.y * p.y));
  t->SetOffsetMax(t->offsetMax() + Vector2(d.x * (1 - p.x), d.y * (1 - p.y)));
}

void RectFrameExtensions::SetAndStretchToParentSize(RT* t, RT* parent, float left, float top, float right, float bottom) {
  t->SetAnchoredPosition(parent->anchoredPosition());
  t->SetAnchorMin({0, 0});
  t->SetAnchorMax({1, 1});
  t->SetPivot({0.5f, 0.5f});
  t->SetOffsetMin(parent->offsetMin() + Vector2(left, bottom));
  t->SetOffsetMax(parent->offsetMax() - Vector2(right, top));
  t->SetParent(parent, true);
}

namespace {

// Whether the spans a1..a2 and b1..b2 (each in either order) meet on one axis.
bool SpansMeet(float a1, float a2, float b1, float b2) {
  float lo, hi;
  if (a2 - a1 < 0) {
    lo = a2;
    hi = a1;
  } else {
    hi = a2;
    lo = a1;
  }
  if (b1 - b2 > 0) return !(hi < b2 || b1 < lo);
  return !(hi < b1 || b2 < lo);
}

// Whether v lies between 0 and f, whichever sign f has.
bool BetweenZeroAnd(float v, float f) {
  if (f > 0) return !(v < 0 || v > f);
  return !(v > 0 || v < f);
}

}  // namespace

bool RectFrameExtensions::LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
  if (!SpansMeet(p1.x, p2.x, p3.x, p4.x) || !SpansMeet(p1.y, p2.y, p3.y, p4.y)) return false;
  float Ax = p2.x - p1.x, Bx = p3.x - p4.x;
  float Ay = p2.y - p1.y, By = p3.y - p4.y;
  float Cx = p1.x - p3.x, Cy = p1.y - p3.y;
  float d = By * Cx - Bx * Cy;
  float f = Ay * Bx - Ax * By;
  if (!BetweenZeroAnd(d, f)) return false;
  float e = Ax * Cy - Ay * Cx;
  if (!BetweenZeroAnd(e, f)) return false;
  if (f == 0) return false;
  float alpha = d / f;
  intersection = Vector2(p1.x + alpha * Ax, p1.y + alpha * Ay);
  return true;
}

bool RectFrameExtensions::ExpandedRectangleContainsScreenPointOverlay(const RT* t, Vector2 point,
                                                                      engine::Vector4 padding,
                                                                      const engine::Canvas* canvas) {
  float s = canvas ? canvas->scaleFactor() : 1.0f;
  auto corners = t->GetWorldCorners();
  const auto& c0 = corners[0];
  const auto& c2 = corners[2];
  return c0.x + padding.x * s <= point.x && point.x < c2.x - padding.z * s && c0.y + padding.y * s <= point.y &&
         point.y < c2.y - padding.w * s;
}
