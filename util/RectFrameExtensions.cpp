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

bool RectFrameExtensions::LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
  float Ax = p2.x - p1.x, Bx = p3.x - p4.x;
  float x1lo, x1hi;
  if (Ax < 0) {
    x1lo = p2.x;
    x1hi = p1.x;
  } else {
    x1hi = p2.x;
    x1lo = p1.x;
  }
  if (Bx > 0) {
    if (x1hi < p4.x || p3.x < x1lo) return false;
  } else if (x1hi < p3.x || p4.x < x1lo) {
    return false;
  }
  float Ay = p2.y - p1.y, By = p3.y - p4.y;
  float y1lo, y1hi;
  if (Ay < 0) {
    y1lo = p2.y;
    y1hi = p1.y;
  } else {
    y1hi = p2.y;
    y1lo = p1.y;
  }
  if (By > 0) {
    if (y1hi < p4.y || p3.y < y1lo) return false;
  } else if (y1hi < p3.y || p4.y < y1lo) {
    return false;
  }
  float Cx = p1.x - p3.x, Cy = p1.y - p3.y;
  float d = By * Cx - Bx * Cy;
  float f = Ay * Bx - Ax * By;
  if (f > 0) {
    if (d < 0 || d > f) return false;
  } else if (d > 0 || d < f) {
    return false;
  }
  float e = Ax * Cy - Ay * Cx;
  if (f > 0) {
    if (e < 0 || e > f) return false;
  } else if (e > 0 || e < f) {
    return false;
  }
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
