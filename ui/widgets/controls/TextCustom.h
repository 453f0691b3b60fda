#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"

// A text label whose bracketed spans ("[...]") are shown without their
// brackets and remembered as boxes in the label's space. A click is taken
// into the label's space for each box; nothing further is started.
class TextCustom : public engine::Text, public engine::IPointerClickHandler {
 public:
  struct Bounds2D {
    engine::Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    engine::Vector2 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    void AddPoint(engine::Vector2 point);
    // Strictly inside.
    bool Inside(engine::Vector2 point) const;
  };

  const std::vector<Bounds2D>& bounds() const { return _bounds; }
  // The boxes the last click fell in (in the label's space).
  int LastClickHits() const { return _lastClickHits; }

  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  std::vector<Bounds2D> _bounds;
  int _lastClickHits = 0;
};
