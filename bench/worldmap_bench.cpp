// The world map's click-to-move path and the guide line, beside the bare
// Detour query (the anchor). scripts/bench prints each pair with its ratio.
//   BM_ClickMovePath/PathGuider: the path a tap on the world map asks for,
//     across the sample world's largest floor (field01: a 20 by 20 floor and
//     a ramp), through PathGuider as the guide line asks it, four start and
//     end pairs in turn.
//   BM_ClickMovePath/bareDetour: the same four queries straight on Detour
//     (nearest polygons, path corridor, corners) on a mesh of the same bytes.
//   BM_GuideLineFrame/NaviInstruction: one tick of the guide line on such a
//     path: the reached points dropped and the 150 line positions written.
//   BM_GuideLineFrame/bare: the same drop and copy over plain arrays.
#include <benchmark/benchmark.h>

#include "bench/BareDetourPath.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nav/DetourNavMeshDll.h"
#include "engine/nav/NavGeometry.h"
#include "features/worldmap/navigation/MirelNaviInstruction.h"
#include "tools/navbuilder/NavMeshBuilder.h"
#include "world/nav/PathGuider.h"

namespace {

using engine::Vector3;

std::filesystem::path WorldSampleDir() {
  if (const char* dir = std::getenv("MIREL_WORLD_SAMPLE_DIR")) return dir;
  return std::filesystem::current_path() / "tools/bundlepacker/sample/world";
}

// The largest floor's mesh, built as the sample bundle builds it.
std::vector<std::uint8_t> LargestFloorFile() {
  std::ifstream in(WorldSampleDir() / "field01.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const std::optional<engine::NavGeometry> geometry = engine::NavGeometry::Parse(text.str(), error);
  if (!geometry) return {};
  return NavMeshBuilder::Build(*geometry, NavBuildSettings{}, error).value_or(std::vector<std::uint8_t>{});
}

// Corner to corner, floor to ramp top, and across.
const float kWorldmapBenchEnds[4][6] = {
    {1, 0, 1, 19, 0, 19}, {2, 0, 10, 29, 2, 10}, {19, 0, 1, 1, 0, 18}, {28, 2, 18, 3, 0, 3},
};

void BM_ClickMovePath(benchmark::State& state) {
  const auto file = LargestFloorFile();
  if (file.empty()) {
    state.SkipWithError("no sample floor: run from the source folder or set MIREL_WORLD_SAMPLE_DIR");
    return;
  }
  LoadNavMesh("worldmap_bench", file.data(), static_cast<int>(file.size()));
  std::vector<PathGuiderData> path;
  int corners = 0, i = 0;
  for (auto _ : state) {
    int count = 0;
    PathGuider::FindPath("worldmap_bench", Vector3(kWorldmapBenchEnds[i][0], kWorldmapBenchEnds[i][1], kWorldmapBenchEnds[i][2]),
                         Vector3(kWorldmapBenchEnds[i][3], kWorldmapBenchEnds[i][4], kWorldmapBenchEnds[i][5]), Vector3(), path, count);
    corners += count;
    i = (i + 1) % 4;
  }
  benchmark::DoNotOptimize(corners);
  state.SetItemsProcessed(state.iterations());
  DestoryNavMesh("worldmap_bench");
}
BENCHMARK(BM_ClickMovePath)->Name("BM_ClickMovePath/PathGuider");

void BM_ClickMovePathBareDetour(benchmark::State& state) {
  const auto file = LargestFloorFile();
  if (file.empty()) {
    state.SkipWithError("no sample floor: run from the source folder or set MIREL_WORLD_SAMPLE_DIR");
    return;
  }
  BareDetourPath path(file);
  int corners = 0, i = 0;
  for (auto _ : state) {
    corners += path.Corners(kWorldmapBenchEnds[i]);
    i = (i + 1) % 4;
  }
  benchmark::DoNotOptimize(corners);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClickMovePathBareDetour)->Name("BM_ClickMovePath/bareDetour");

// A walked path of 40 points, the walker on its third.
std::vector<PathGuiderData> WalkedPath() {
  std::vector<PathGuiderData> path;
  for (int k = 0; k < 40; ++k) path.push_back(PathGuiderData{Vector3(0.75f * k, 0, 0.25f * k), 0});
  return path;
}

void BM_GuideLineFrame(benchmark::State& state) {
  const std::vector<PathGuiderData> walked = WalkedPath();
  const Vector3 at = walked[2].pos;
  for (auto _ : state) {
    std::vector<PathGuiderData> path = walked;
    MirelNaviInstruction::RemoveReached(path, at);
    std::vector<Vector3> line = MirelNaviInstruction::LinePositions(path);
    benchmark::DoNotOptimize(line.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GuideLineFrame)->Name("BM_GuideLineFrame/NaviInstruction");

void BM_GuideLineFrameBare(benchmark::State& state) {
  const std::vector<PathGuiderData> walked = WalkedPath();
  const Vector3 at = walked[2].pos;
  for (auto _ : state) {
    std::vector<PathGuiderData> path = walked;
    std::erase_if(path, [&](const PathGuiderData& p) {
      const float dx = p.pos.x - at.x, dz = p.pos.z - at.z;
      return std::sqrt(dx * dx + dz * dz) < MirelNaviInstruction::kReached;
    });
    std::vector<Vector3> line(MirelNaviInstruction::line_renrer_point_count);
    int n = 0;
    if (!path.empty()) line[n++] = path.back().pos;
    for (auto it = path.rbegin(); it != path.rend() && n < static_cast<int>(line.size()); ++it)
      line[n++] = Vector3(it->pos.x, it->pos.y + MirelNaviInstruction::kLift, it->pos.z);
    for (int k = n; k < static_cast<int>(line.size()) && n > 0; ++k) line[k] = line[n - 1];
    benchmark::DoNotOptimize(line.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GuideLineFrameBare)->Name("BM_GuideLineFrame/bare");

}  // namespace
