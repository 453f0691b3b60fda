#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// The way the items of a recycling view run from its start, and how a place
// along that way maps to anchored positions: a row or cell sits `along` past
// the content's start, and the content scrolled `offset` past its start has
// moved the other way.
class RecyclingAxis {
 public:
  enum class Arrangement { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };

  constexpr explicit RecyclingAxis(Arrangement arrangement = Arrangement::TopToBottom) : arrangement_(arrangement) {}

  Arrangement arrangement() const { return arrangement_; }
  bool vertical() const { return arrangement_ == Arrangement::TopToBottom || arrangement_ == Arrangement::BottomToTop; }
  // The part of a size (or point) along the items' way, and across it.
  float Along(Vector2 v) const { return vertical() ? v.y : v.x; }
  float Across(Vector2 v) const { return vertical() ? v.x : v.y; }

  // How far a content at `anchored` is scrolled from its start.
  float OffsetOf(Vector2 anchored) const;
  // `anchored` scrolled to `offset`; the part across is kept.
  Vector2 WithOffset(Vector2 anchored, float offset) const;
  // `v` with its part along set to the anchor of the edge the items start
  // from (1 for the top or right edge, 0 for the bottom or left one).
  Vector2 OnStartEdge(Vector2 v) const;

  // The scroll offset of a content rect (0 without one), and setting it.
  float ScrollOffset(const RectTransform* content) const;
  void SetScrollOffset(RectTransform* content, float offset) const;

  // `anchored` moved to `along` past the start; the part across is kept.
  Vector2 WithAlong(Vector2 anchored, float along) const;
  // The anchored position `along` past the start and `across` from the
  // start's side edge (right for a horizontal list, down for a vertical one).
  Vector2 PointAt(float along, float across) const;

 private:
  // +1 where a place further along has a larger anchored coordinate.
  float Sign() const {
    return arrangement_ == Arrangement::BottomToTop || arrangement_ == Arrangement::LeftToRight ? 1.0f : -1.0f;
  }

  Arrangement arrangement_;
};

}  // namespace engine
