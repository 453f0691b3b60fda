/*
 * Decides whether panels carry a set of check points by keeping a tally per supporting object.
 * Begin resets the tallies, and Hold then marks the points a panel contains and compares the
 * object's count with the number expected. IsFullySupported runs that sequence over a list and
 * stops at the first object that holds enough.
 */
#include "features/privateland/scene/geometry/PlacementSupport.h"

#include <algorithm>
#include <cmath>

namespace PrivateLand {

bool PlacementSupport::Contains(const engine::Bounds& bounds, const engine::Vector3& point) {
  return std::fabs(point.x - bounds.center.x) <= bounds.extents.x &&
         std::fabs(point.y - bounds.center.y) <= bounds.extents.y &&
         std::fabs(point.z - bounds.center.z) <= bounds.extents.z;
}

// Finds the entry among the first used_ ones or takes the next. Growing the vector can move the
// entries, so the returned reference is good until the next call.
PlacementSupport::SupportPoints& PlacementSupport::PointsOf(std::int32_t supportId, std::size_t pointCount) {
  for (std::size_t i = 0; i < used_; ++i) {
    if (supports_[i].supportId == supportId) return supports_[i];
  }
  if (used_ == supports_.size()) supports_.emplace_back();
  SupportPoints& entry = supports_[used_++];
  entry.supportId = supportId;
  // A reused entry still carries the marks of an earlier check, so they are wiped here.
  entry.held.assign(pointCount, false);
  entry.count = 0;
  return entry;
}

bool PlacementSupport::IsFullySupported(const std::vector<Panel>& panels, const std::vector<engine::Vector3>& points) {
  Begin(points.size());
  for (const Panel& panel : panels) {
    if (Hold(panel.supportId, panel.bounds, points)) return true;
  }
  return false;
}

void PlacementSupport::Begin(std::size_t pointCount) {
  used_ = 0;
  pointCount_ = pointCount;
}

bool PlacementSupport::Hold(std::int32_t supportId, const engine::Bounds& bounds,
                            const std::vector<engine::Vector3>& points) {
  SupportPoints& support = PointsOf(supportId, pointCount_);
  const std::size_t n = std::min(points.size(), pointCount_);
  for (std::size_t p = 0; p < n; ++p) {
    // Skipping points already marked keeps `count` equal to the number of distinct points held.
    if (support.held[p] || !Contains(bounds, points[p])) continue;
    support.held[p] = true;
    ++support.count;
  }
  return support.count >= pointCount_;
}

bool PlacementSupport::HoldsAny(const engine::Bounds& bounds, const std::vector<engine::Vector3>& points) {
  for (const engine::Vector3& point : points) {
    if (Contains(bounds, point)) return true;
  }
  return false;
}

int PlacementSupport::FirstPanelHoldingAny(const std::vector<Panel>& panels,
                                           const std::vector<engine::Vector3>& points) const {
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (HoldsAny(panels[i].bounds, points)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace PrivateLand
