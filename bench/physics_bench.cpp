// Ray casts and path queries, each beside a bare loop doing the same work.
// Each pair runs as <name>/<ours> and <name>/<bare>, which scripts/bench
// prints with its ratio.
//   BM_Raycast: Physics::Raycast straight down onto a ground mesh of 8,192
//     triangles among 64 boxes, at 256 spots in turn.
//   BM_RaycastBareLoop: the same rays over the same world-space triangles
//     and boxes held in plain arrays: the same grid of cells and bounds test
//     per triangle and per box, the same ray tests, the nearest hit kept.
//   BM_FindPath: SetSmoothGeneratedPath on a tool-built mesh by key, four
//     start and end pairs in turn.
//   BM_FindPathBareDetour: the same four queries straight on Detour (nearest
//     polygons, path corridor, corners) on a mesh of the same bytes.
#include <benchmark/benchmark.h>

#include "bench/BareDetourPath.h"
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/nav/DetourNavMeshDll.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavMeshRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/physics/TriangleGrid.h"
#include "tools/navbuilder/NavMeshBuilder.h"
#include "tools/navbuilder/NavSampleGeometry.h"

namespace {

using engine::Vector3;

constexpr int kGrid = 64;   // quads per side of the ground, 1 unit each
constexpr int kBoxes = 64;  // one every eighth row and column
constexpr int kRays = 256;

struct Ground {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
};

Ground MakeGround() {
  Ground g;
  for (int z = 0; z <= kGrid; ++z)
    for (int x = 0; x <= kGrid; ++x)
      g.vertices.emplace_back(static_cast<float>(x), 0.1f * static_cast<float>((x * 7 + z * 3) % 5),
                              static_cast<float>(z));
  auto at = [](int x, int z) { return z * (kGrid + 1) + x; };
  for (int z = 0; z < kGrid; ++z)
    for (int x = 0; x < kGrid; ++x)
      g.indices.insert(g.indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1),
                                         at(x + 1, z)});
  return g;
}

Vector3 BoxCentre(int i) { return {4.0f + 8.0f * static_cast<float>(i % 8), 1.0f, 4.0f + 8.0f * static_cast<float>(i / 8)}; }

Vector3 RayOrigin(int i) {
  return {0.37f + static_cast<float>((i * 37) % kGrid), 20.0f, 0.61f + static_cast<float>((i * 53) % kGrid)};
}

void BM_Raycast(benchmark::State& state) {
  engine::Engine::Reset();
  Ground g = MakeGround();
  engine::SceneObject::Create("ground")->AddComponent<engine::MeshCollider>()->SetTriangles(g.vertices, g.indices);
  for (int i = 0; i < kBoxes; ++i) {
    auto* box = engine::SceneObject::Create("box")->AddComponent<engine::BoxCollider>();
    box->transform()->SetPosition(BoxCentre(i));
  }
  float heights = 0;
  int i = 0;
  for (auto _ : state) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(RayOrigin(i), Vector3::Down(), hit, 100.0f)) heights += hit.point.y;
    i = (i + 1) % kRays;
  }
  benchmark::DoNotOptimize(heights);
  state.SetItemsProcessed(state.iterations());
  engine::Engine::Reset();
}
BENCHMARK(BM_Raycast)->Name("BM_Raycast/Physics");

void BM_RaycastBareLoop(benchmark::State& state) {
  Ground g = MakeGround();
  struct Tri {
    Vector3 a, b, c;
    engine::Bounds box;
  };
  std::vector<Tri> tris;
  engine::Bounds all(g.vertices[0], Vector3());
  for (std::size_t k = 0; k < g.indices.size(); k += 3) {
    Tri t{g.vertices[g.indices[k]], g.vertices[g.indices[k + 1]], g.vertices[g.indices[k + 2]], {}};
    t.box = engine::Bounds(t.a, Vector3());
    t.box.Encapsulate(t.b);
    t.box.Encapsulate(t.c);
    all.Encapsulate(t.box);
    tris.push_back(t);
  }
  std::vector<engine::Bounds> triBoxes;
  for (const Tri& t : tris) triBoxes.push_back(t.box);
  engine::TriangleGrid grid;
  grid.Build(triBoxes);
  std::vector<engine::Bounds> boxes;
  for (int b = 0; b < kBoxes; ++b) boxes.emplace_back(BoxCentre(b), Vector3(1.0f, 1.0f, 1.0f));
  const Vector3 half(0.5f, 0.5f, 0.5f);
  float heights = 0;
  int i = 0;
  for (auto _ : state) {
    const Vector3 o = RayOrigin(i), d = Vector3::Down();
    engine::Bounds sweep(o, Vector3());
    sweep.Encapsulate(o + d * 100.0f);
    float best = std::numeric_limits<float>::infinity(), t = 0;
    Vector3 n;
    if (sweep.Intersects(all))
      grid.ForEachNear(sweep, [&](int k) {
        const Tri& tri = tris[static_cast<std::size_t>(k)];
        if (sweep.Intersects(tri.box) && engine::PhysicsShapes::RayTriangle(o, d, tri.a, tri.b, tri.c, 100.0f, t, n) &&
            t < best)
          best = t;
      });
    for (const engine::Bounds& box : boxes)
      if (sweep.Intersects(box) &&
          engine::PhysicsShapes::RayBox(o, d, box.center, engine::Quaternion::Identity(), half, 100.0f, t, n) &&
          t < best)
        best = t;
    if (best <= 100.0f) heights += (o + d * best).y;
    i = (i + 1) % kRays;
  }
  benchmark::DoNotOptimize(heights);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastBareLoop)->Name("BM_Raycast/bare");

std::vector<std::uint8_t> PlazaFile() {
  std::string error;
  return *NavMeshBuilder::Build(NavSampleGeometry::Plaza(), NavBuildSettings{}, error);
}

const float kEnds[4][6] = {
    {2, 0, 2, 8, 0, 2}, {2, 0, 5, 2, 0, -4}, {1, 0, 1, 9, 0, 11}, {8, 0, 9, 3, 0, -5},
};

void BM_FindPath(benchmark::State& state) {
  const auto file = PlazaFile();
  LoadNavMesh("bench", file.data(), static_cast<int>(file.size()));
  static float points[3 * engine::kNavPathPointCapacity];
  static int ext[engine::kNavPathPointCapacity];
  int corners = 0, i = 0;
  for (auto _ : state) {
    int count = 0;
    SetSmoothGeneratedPath("bench", kEnds[i], kEnds[i] + 3, points, ext, &count);
    corners += count;
    i = (i + 1) % 4;
  }
  benchmark::DoNotOptimize(corners);
  state.SetItemsProcessed(state.iterations());
  DestoryNavMesh("bench");
}
BENCHMARK(BM_FindPath)->Name("BM_FindPath/NavMesh");

void BM_FindPathBareDetour(benchmark::State& state) {
  const auto file = PlazaFile();
  BareDetourPath path(file);
  int corners = 0, i = 0;
  for (auto _ : state) {
    corners += path.Corners(kEnds[i]);
    i = (i + 1) % 4;
  }
  benchmark::DoNotOptimize(corners);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindPathBareDetour)->Name("BM_FindPath/bareDetour");

}  // namespace
