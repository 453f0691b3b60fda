// The private land's placement check and drag search on a full land, beside
// a plain loop over the same occupancy (the anchor). scripts/bench prints
// each pair with its ratio.
//   BM_PlacementCheck/PlacementSupport: full support of a footprint that
//     covers the largest grid (64 by 64 tiles, every tile occupied) by the
//     land's four floor panels.
//   BM_PlacementCheck/bareLoop: the same support sum as a plain loop: each
//     of the four floor panels marks, in a flat array of flags, the check
//     points its box holds, until every point is held.
//   BM_DragSnap/DragCandidates: a drag across the whole grid on a full land,
//     every candidate move refused until the smallest (the worst case).
//   BM_DragSnap/bareLoop: the same candidate moves walked in two plain loops,
//     each given to the same test.
//   BM_TileCheck/TileOccupancy: the plain tile-grid form of the placement
//     check (the edit mode checks boxes and support as BM_PlacementCheck
//     measures) of an object whose footprint covers the whole largest grid
//     (64 by 64 tiles, every tile occupied, all by itself): every tile is
//     looked at.
//   BM_TileCheck/bareLoop: the same occupancy array walked once, checking
//     whether another object's tile exists (once one does, it stays true).
//   BM_TileDrag/TileOccupancy: drag snapping on the tile grid of that full
//     land (the edit mode's drag walks the order BM_DragSnap measures), a
//     drag of 127 tiles on both axes from the far corner: no move keeps a
//     tile on the grid, so every candidate is tried.
//   BM_TileDrag/bareLoop: the same candidates checked against the grid's
//     edge in two plain loops.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "features/privateland/scene/geometry/DragCandidates.h"
#include "features/privateland/scene/geometry/PlacementFootprint.h"
#include "features/privateland/scene/geometry/PlacementSupport.h"
#include "features/privateland/scene/geometry/TileFootprint.h"
#include "features/privateland/scene/geometry/TileOccupancy.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace {

using PrivateLand::PlacementSupport;

constexpr int kTiles = 64;  // the largest grid, in tiles per side
constexpr float kSide = kTiles * 0.5f;

std::vector<PlacementSupport::Panel> LandPanels() {
  const float half = kSide / 2;
  std::vector<PlacementSupport::Panel> panels;
  for (float x : {half / 2, half + half / 2}) {
    for (float z : {half / 2, half + half / 2}) {
      panels.push_back({1, engine::Bounds({x, 0, z}, {half, 0.1f, half})});
    }
  }
  return panels;
}

void BM_PlacementCheck_PlacementSupport(benchmark::State& state) {
  const PrivateLand::PlacementFootprint footprint({0, 0, 0}, {kSide, 1, kSide});
  const auto panels = LandPanels();
  PlacementSupport support;
  for (auto _ : state) benchmark::DoNotOptimize(support.IsFullySupported(panels, footprint.CheckPoints()));
  state.SetItemsProcessed(state.iterations() * kTiles * kTiles);
}
BENCHMARK(BM_PlacementCheck_PlacementSupport)->Name("BM_PlacementCheck/PlacementSupport");

void BM_PlacementCheck_bareLoop(benchmark::State& state) {
  struct Box {
    float cx, cy, cz, ex, ey, ez;
  };
  std::vector<Box> boxes;
  for (const PlacementSupport::Panel& p : LandPanels()) {
    const engine::Bounds& b = p.bounds;
    boxes.push_back({b.center.x, b.center.y, b.center.z, b.extents.x, b.extents.y, b.extents.z});
  }
  const PrivateLand::PlacementFootprint footprint({0, 0, 0}, {kSide, 1, kSide});
  const std::vector<engine::Vector3>& points = footprint.CheckPoints();
  std::vector<std::uint8_t> held(points.size());
  for (auto _ : state) {
    std::fill(held.begin(), held.end(), 0);
    std::size_t count = 0;
    for (const Box& b : boxes) {
      for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vector3& p = points[i];
        if (held[i] || std::fabs(p.x - b.cx) > b.ex || std::fabs(p.y - b.cy) > b.ey || std::fabs(p.z - b.cz) > b.ez)
          continue;
        held[i] = 1;
        ++count;
      }
      if (count == points.size()) break;
    }
    benchmark::DoNotOptimize(count == points.size());
  }
  state.SetItemsProcessed(state.iterations() * kTiles * kTiles);
}
BENCHMARK(BM_PlacementCheck_bareLoop)->Name("BM_PlacementCheck/bareLoop");

// The test of a candidate move on the full land: whether the tile the move
// reaches is free (never, on this land).
bool MoveIsFree(const std::vector<std::uint8_t>& occupied, const engine::Vector3& move) {
  const int x = static_cast<int>(move.x * 2);
  const int z = static_cast<int>(move.z * 2);
  return occupied[x * kTiles + z] == 0;
}

void BM_DragSnap_DragCandidates(benchmark::State& state) {
  const std::vector<std::uint8_t> occupied(kTiles * kTiles, 1);
  for (auto _ : state) {
    const bool found = PrivateLand::DragCandidates::Search(
        {kSide - 0.5f, 0, kSide - 0.5f}, 0, [&](const engine::Vector3& move) { return MoveIsFree(occupied, move); });
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_DragSnap_DragCandidates)->Name("BM_DragSnap/DragCandidates");

void BM_DragSnap_bareLoop(benchmark::State& state) {
  const std::vector<std::uint8_t> occupied(kTiles * kTiles, 1);
  for (auto _ : state) {
    bool found = false;
    for (int a = kTiles - 1; a >= 0 && !found; --a) {
      for (int b = kTiles - 1; b >= 0 && !found; --b) {
        if (a == 0 && b == 0) continue;
        found = MoveIsFree(occupied, {static_cast<float>(a) * 0.5f, 0, static_cast<float>(b) * 0.5f});
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_DragSnap_bareLoop)->Name("BM_DragSnap/bareLoop");

constexpr std::int32_t kOwnId = 7;
constexpr std::int32_t kDrag = 2 * kTiles - 1;

void BM_TileCheck_TileOccupancy(benchmark::State& state) {
  PrivateLand::TileOccupancy grid(kTiles, kTiles);
  const PrivateLand::TileFootprint whole{0, 0, kTiles, kTiles};
  grid.Occupy(kOwnId, whole);
  for (auto _ : state) benchmark::DoNotOptimize(grid.IsFree(whole, kOwnId));
  state.SetItemsProcessed(state.iterations() * kTiles * kTiles);
}
BENCHMARK(BM_TileCheck_TileOccupancy)->Name("BM_TileCheck/TileOccupancy");

void BM_TileCheck_bareLoop(benchmark::State& state) {
  const std::vector<std::int32_t> tiles(kTiles * kTiles, kOwnId);
  for (auto _ : state) {
    bool other = false;
    for (std::int32_t tile : tiles) {
      if (tile != 0 && tile != kOwnId) other = true;
    }
    benchmark::DoNotOptimize(other);
  }
  state.SetItemsProcessed(state.iterations() * kTiles * kTiles);
}
BENCHMARK(BM_TileCheck_bareLoop)->Name("BM_TileCheck/bareLoop");

void BM_TileDrag_TileOccupancy(benchmark::State& state) {
  PrivateLand::TileOccupancy grid(kTiles, kTiles);
  grid.Occupy(kOwnId, {0, 0, kTiles, kTiles});
  const PrivateLand::TileFootprint corner{kTiles - 1, kTiles - 1, 1, 1};
  for (auto _ : state) benchmark::DoNotOptimize(grid.SnapDrag(corner, kDrag, kDrag));
  state.SetItemsProcessed(state.iterations() * (kDrag + 1) * (kDrag + 1));
}
BENCHMARK(BM_TileDrag_TileOccupancy)->Name("BM_TileDrag/TileOccupancy");

void BM_TileDrag_bareLoop(benchmark::State& state) {
  for (auto _ : state) {
    bool found = false;
    for (int a = kDrag; a >= 0 && !found; --a) {
      for (int b = kDrag; b >= 0 && !found; --b) {
        if (a == 0 && b == 0) continue;
        found = kTiles - 1 + a < kTiles && kTiles - 1 + b < kTiles;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * (kDrag + 1) * (kDrag + 1));
}
BENCHMARK(BM_TileDrag_bareLoop)->Name("BM_TileDrag/bareLoop");

}  // namespace
