#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Sizing and placing UI rectangles (w, h: the rect's size; p: its pivot).
class RectFrameExtensions {
 public:
  using RT = engine::RectTransform;
  using Vector2 = engine::Vector2;

  static void SetDefaultScale(RT* t) { t->SetLocalScale({1, 1, 1}); }
  static void SetPivotAndAnchors(RT* t, Vector2 v) {
    t->SetPivot(v);
    t->SetAnchorMin(v);
    t->SetAnchorMax(v);
  }
  static void CopyPivotAndAnchors(RT* t, const RT* copy) {
    t->SetPivot(copy->pivot());
    t->SetAnchorMin(copy->anchorMin());
    t->SetAnchorMax(copy->anchorMax());
  }
  static Vector2 GetSize(const RT* t) { return {t->rect().width, t->rect().height}; }
  static float GetWidth(const RT* t) { return t->rect().width; }
  static float GetHeight(const RT* t) { return t->rect().height; }
  static void SetPositionOfPivot(RT* t, Vector2 v) { t->SetAnchoredPosition(v); }
  static void SetLeftBottomPosition(RT* t, Vector2 v);
  static void SetLeftTopPosition(RT* t, Vector2 v);
  static void SetRightBottomPosition(RT* t, Vector2 v);
  static void SetRightTopPosition(RT* t, Vector2 v);
  // Keeps the pivot in place.
  static void SetSize(RT* t, Vector2 newSize);
  static void SetWidth(RT* t, float x) { SetSize(t, {x, GetHeight(t)}); }
  static void SetHeight(RT* t, float y) { SetSize(t, {GetWidth(t), y}); }
  static void SetLeft(RT* t, float l) { t->SetOffsetMin({l, t->offsetMin().y}); }
  static void SetBottom(RT* t, float b) { t->SetOffsetMin({t->offsetMin().x, b}); }
  static void SetRight(RT* t, float r) { t->SetOffsetMax({-r, t->offsetMax().y}); }
  static void SetTop(RT* t, float top) { t->SetOffsetMax({t->offsetMax().x, -top}); }
  static void SetAndStretchToParentSize(RT* t, RT* parent, float left, float top, float right, float bottom);
  // Segment p1-p2 against p3-p4, ends included; false for parallel ones.
  static bool LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);
  // The screen point inside the rectangle shrunk by padding (left, bottom,
  // right, top) x the canvas scale; a negative padding widens it.
  static bool ExpandedRectangleContainsScreenPointOverlay(const RT* t, Vector2 point, engine::Vector4 padding,
                                                          const engine::Canvas* canvas);
};
