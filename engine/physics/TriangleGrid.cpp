/*
 * Sorts triangle boxes into a flat x-z grid so that a query reads a few cells instead of the whole
 * mesh. Build sizes the cells, counts the entries per cell, turns the counts into offsets and then
 * fills one shared list; CellRange maps a box to cells for both building and querying. Build must
 * run again when the boxes change, as nothing here updates a single entry.
 */
#include "engine/physics/TriangleGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TriangleGrid::Build(const std::vector<Bounds>& boxes) {
  starts_.clear();
  items_.clear();
  marks_.assign(boxes.size(), 0);
  mark_ = 0;
  // An nx_ of zero marks an empty grid, for which CellRange reports no cells.
  nx_ = nz_ = 0;
  if (boxes.empty()) return;
  Bounds all = boxes[0];
  for (const Bounds& b : boxes) all.Encapsulate(b);
  // The lower limit keeps the cell size above zero for a mesh with no extent along x or z.
  const float w = std::max(all.size().x, 1e-3f), d = std::max(all.size().z, 1e-3f);
  // About two triangles a cell, at most 512 cells a side.
  cell_ = std::max(std::sqrt(w * d * 2.0f / static_cast<float>(boxes.size())), std::max(w, d) / 512.0f);
  minX_ = all.min().x;
  minZ_ = all.min().z;
  nx_ = std::max(1, static_cast<int>(std::ceil(w / cell_)));
  nz_ = std::max(1, static_cast<int>(std::ceil(d / cell_)));
  std::vector<int> counts(static_cast<std::size_t>(nx_) * nz_ + 1, 0);
  auto each = [&](const Bounds& b, auto&& fn) {
    int x0, z0, x1, z1;
    if (!CellRange(b, x0, z0, x1, z1)) return;
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) fn(z * nx_ + x);
  };
  for (const Bounds& b : boxes) each(b, [&](int c) { ++counts[c]; });
  starts_.assign(counts.size(), 0);
  // A running sum: counts 2, 0, 3 give starts 0, 2, 2, 5, so cell c owns the items from starts_[c]
  // up to, not including, starts_[c + 1].
  for (std::size_t c = 1; c < counts.size(); ++c) starts_[c] = starts_[c - 1] + counts[c - 1];
  items_.resize(static_cast<std::size_t>(starts_.back()));
  std::vector<int> fill(starts_.begin(), starts_.end() - 1);
  for (int t = 0; t < static_cast<int>(boxes.size()); ++t) each(boxes[t], [&](int c) { items_[fill[c]++] = t; });
}

bool TriangleGrid::CellRange(const Bounds& box, int& x0, int& z0, int& x1, int& z1) const {
  if (nx_ == 0) return false;
  const Vector3 lo = box.min(), hi = box.max();
  const float fx0 = (lo.x - minX_) / cell_, fx1 = (hi.x - minX_) / cell_;
  const float fz0 = (lo.z - minZ_) / cell_, fz1 = (hi.z - minZ_) / cell_;
  // Written as a negated test so that a NaN coordinate also counts as outside.
  if (!(fx1 >= 0.0f && fz1 >= 0.0f && fx0 <= static_cast<float>(nx_) && fz0 <= static_cast<float>(nz_))) return false;
  x0 = std::clamp(static_cast<int>(std::floor(std::max(fx0, 0.0f))), 0, nx_ - 1);
  z0 = std::clamp(static_cast<int>(std::floor(std::max(fz0, 0.0f))), 0, nz_ - 1);
  x1 = std::clamp(static_cast<int>(std::floor(std::min(fx1, static_cast<float>(nx_)))), 0, nx_ - 1);
  z1 = std::clamp(static_cast<int>(std::floor(std::min(fz1, static_cast<float>(nz_)))), 0, nz_ - 1);
  return true;
}

std::uint32_t TriangleGrid::NextMark() const {
  if (++mark_ == 0) {  // wrapped: old marks could match again
    std::fill(marks_.begin(), marks_.end(), 0);
    mark_ = 1;
  }
  return mark_;
}

}  // namespace engine
