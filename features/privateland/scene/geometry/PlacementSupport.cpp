#include "features/privateland/scene/geometry/PlacementSupport.h"

#include <cmath>

namespace PrivateLand {

bool PlacementSupport::Contains(const engine::Bounds& bounds, const engine::Vector3& point) {
  return std::fabs(point.x - bounds.center.x) <= bounds.extents.x &&
         std::fabs(point.y - bounds.center.y) <= bounds.extents.y &&
         std::fabs(point.z - bounds.center.z) <= bounds.extents.z;
}

PlacementSupport::SupportPoints& PlacementSupport::PointsOf(std::int32_t supportId, std::size_t pointCount) {
  for (std::size_t i = 0; i < used_; ++i) {
    if (supports_[i].supportId == supportId) return supports_[i];
  }
  if (used_ == supports_.size()) supports_.emplace_back();
  SupportPoints& entry = supports_[used_++];
  entry.supportId = supportId;
  entry.held.assign(pointCount, false);
  entry.count = 0;
  return entry;
}

bool PlacementSupport::IsFullySupported(const std::vector<Panel>& panels, const std::vector<engine::Vector3>& points) {
  used_ = 0;
  for (const Panel& panel : panels) {
    SupportPoints& support = PointsOf(panel.supportId, points.size());
    for (std::size_t p = 0; p < points.size(); ++p) {
      if (support.held[p] || !Contains(panel.bounds, points[p])) continue;
      support.held[p] = true;
      ++support.count;
    }
    if (support.count >= points.size()) return true;
  }
  return false;
}

int PlacementSupport::FirstPanelHoldingAny(const std::vector<Panel>& panels,
                                           const std::vector<engine::Vector3>& points) const {
  for (std::size_t i = 0; i < panels.size(); ++i) {
    for (const engine::Vector3& point : points) {
      if (Contains(panels[i].bounds, point)) return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace PrivateLand
