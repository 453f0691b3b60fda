/*
 * Turns distances along a list's way into anchored coordinates and back, with one sign per
 * arrangement, so that callers need no case for each direction.
 */
#include "engine/ui/RecyclingAxis.h"

#include "engine/ui/RectTransform.h"

namespace engine {

float RecyclingAxis::OffsetOf(Vector2 anchored) const { return -Sign() * Along(anchored); }

// The inverse of OffsetOf: scrolling top to bottom by 50 gives y = -1 * -50 = 50.
Vector2 RecyclingAxis::WithOffset(Vector2 anchored, float offset) const { return WithAlong(anchored, -offset); }

Vector2 RecyclingAxis::WithAlong(Vector2 anchored, float along) const {
  (vertical() ? anchored.y : anchored.x) = Sign() * along;
  return anchored;
}

Vector2 RecyclingAxis::OnStartEdge(Vector2 v) const {
  (vertical() ? v.y : v.x) = Sign() > 0.0f ? 0.0f : 1.0f;
  return v;
}

Vector2 RecyclingAxis::PointAt(float along, float across) const {
  // Anchored y grows upwards, so going down a column in a horizontal list takes a negative y.
  return vertical() ? Vector2(across, Sign() * along) : Vector2(Sign() * along, -across);
}

float RecyclingAxis::ScrollOffset(const RectTransform* content) const {
  return content ? OffsetOf(content->anchoredPosition()) : 0.0f;
}

void RecyclingAxis::SetScrollOffset(RectTransform* content, float offset) const {
  if (content) content->SetAnchoredPosition(WithOffset(content->anchoredPosition(), offset));
}

}  // namespace engine
