#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace PrivateLand {

// Whether a footprint is supported by the panels it would stand on. A
// panel is given by the object that owns it and the world bounds of its
// grid; the footprint by its check points already placed in the world.
// Full support needs every check point inside panels of one supporting
// object (the panels of one object add up, so a footprint may span two
// neighbouring floor panels); a point inside two overlapping panels of one
// object counts once. Partial support finds the first panel that holds any
// check point. A footprint without check points is fully supported by the
// first panel.
class PlacementSupport {
 public:
  struct Panel {
    std::int32_t supportId = 0;  // the object that owns the panel
    engine::Bounds bounds;
  };

  // Reuses its buffers: a drag can test many candidates per frame.
  bool IsFullySupported(const std::vector<Panel>& panels, const std::vector<engine::Vector3>& points);
  // The same walk a panel at a time, for points placed anew on each panel:
  // Begin starts a check of `pointCount` points, Hold adds the points the
  // panel holds to its supporting object and is true once that object holds
  // them all.
  void Begin(std::size_t pointCount);
  bool Hold(std::int32_t supportId, const engine::Bounds& bounds, const std::vector<engine::Vector3>& points);
  // Whether the bounds hold any of the points.
  static bool HoldsAny(const engine::Bounds& bounds, const std::vector<engine::Vector3>& points);
  // The index of the first panel holding any point; -1 for none.
  int FirstPanelHoldingAny(const std::vector<Panel>& panels, const std::vector<engine::Vector3>& points) const;

  // Panel bounds contain a point on their faces too.
  static bool Contains(const engine::Bounds& bounds, const engine::Vector3& point);

 private:
  struct SupportPoints {
    std::int32_t supportId = 0;
    std::vector<std::uint8_t> held;  // a byte per point: no bit masking in the walk
    std::size_t count = 0;
  };
  SupportPoints& PointsOf(std::int32_t supportId, std::size_t pointCount);

  std::vector<SupportPoints> supports_;
  std::size_t used_ = 0;
  std::size_t pointCount_ = 0;
};

}  // namespace PrivateLand
