#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through points (world or local space), with widths and colours.
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(points_.size()); }
  // New points are at the origin.
  void SetPositionCount(int count) { points_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
  // Out-of-range indices are ignored (and read the origin).
  void SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
  }
  Vector3 GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)] : Vector3();
  }
  void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
  const std::vector<Vector3>& positions() const { return points_; }

  bool useWorldSpace = true;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();

 private:
  std::vector<Vector3> points_;
};

}  // namespace engine
