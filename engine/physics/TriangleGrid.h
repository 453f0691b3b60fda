#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

// A uniform grid over x and z for a triangle mesh: each cell lists the
// triangles whose bounds reach into it, about two a cell. A query box that
// covers few cells visits only their triangles, each once. Main thread only
// (the once-only marks are shared).
class TriangleGrid {
 public:
  // The most cells a query walks; a larger box is left to the caller.
  static constexpr int kMaxQueryCells = 256;

  void Build(const std::vector<Bounds>& triangleBounds);
  // Calls fn(index) for each triangle listed in the cells the box's x-z
  // extent meets; false (and no call) when that is more than kMaxQueryCells.
  template <class F>
  bool ForEachNear(const Bounds& box, F&& fn) const {
    int x0, z0, x1, z1;
    if (!CellRange(box, x0, z0, x1, z1)) return true;  // beside the grid: nothing near
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > kMaxQueryCells) return false;
    const std::uint32_t mark = NextMark();
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        const int cell = z * nx_ + x;
        for (int k = starts_[cell]; k < starts_[cell + 1]; ++k) {
          const int t = items_[k];
          if (marks_[t] == mark) continue;
          marks_[t] = mark;
          fn(t);
        }
      }
    return true;
  }

 private:
  bool CellRange(const Bounds& box, int& x0, int& z0, int& x1, int& z1) const;
  std::uint32_t NextMark() const;

  float minX_ = 0.0f, minZ_ = 0.0f, cell_ = 1.0f;
  int nx_ = 0, nz_ = 0;
  std::vector<int> starts_;  // per cell, into items_; one more at the end
  std::vector<int> items_;
  mutable std::vector<std::uint32_t> marks_;
  mutable std::uint32_t mark_ = 0;
};

}  // namespace engine
