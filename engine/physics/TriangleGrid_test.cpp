/*
 * Checks the grid alone against hand-placed boxes, then compares downward raycasts on a mesh
 * collider with a plain loop over its triangles. The first test covers the three outcomes of a
 * query: triangles reported, nothing near, and a box refused as too large.
 */
#include "engine/physics/TriangleGrid.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

TEST(TriangleGrid, VisitsEachNearTriangleOnceAndLeavesLargeBoxesToTheCaller) {
  // Unit squares, 30 by 30 (square i at x = i % 30, z = i / 30), and one
  // four wide at the end.
  std::vector<Bounds> boxes;
  for (int i = 0; i < 900; ++i) boxes.emplace_back(Vector3(i % 30 + 0.5f, 0, i / 30 + 0.5f), Vector3(1, 0, 1));
  boxes.emplace_back(Vector3(20, 0, 0.5f), Vector3(4, 0, 1));
  TriangleGrid grid;
  grid.Build(boxes);
  std::vector<int> seen;
  // With 901 boxes over 30 by 30 units a cell is about 1.41 wide, so this box falls in one cell,
  // which lists six squares and the strip.
  ASSERT_TRUE(grid.ForEachNear(Bounds({20.5f, 0, 0.5f}, {0.2f, 1, 0.2f}), [&](int t) { seen.push_back(t); }));
  std::sort(seen.begin(), seen.end());
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), 20) != seen.end());
  EXPECT_TRUE(std::find(seen.begin(), seen.end(), 900) != seen.end());
  EXPECT_TRUE(std::adjacent_find(seen.begin(), seen.end()) == seen.end());  // once each
  EXPECT_LE(seen.size(), 10u);
  seen.clear();
  EXPECT_TRUE(grid.ForEachNear(Bounds({500, 0, 0}, {1, 1, 1}), [&](int t) { seen.push_back(t); }));
  EXPECT_TRUE(seen.empty());
  // The grid has 22 by 22 cells, and 484 is over the limit of 256, so the caller gets false and no
  // calls.
  EXPECT_FALSE(grid.ForEachNear(Bounds({15, 0, 15}, {30, 1, 30}), [&](int t) { seen.push_back(t); }));
  EXPECT_TRUE(seen.empty());
}

class GroundGridTest : public testing::EngineTest {};

TEST_F(GroundGridTest, RaysOnALargeBumpyMeshMeetWhatEveryTriangleWouldGive) {
  constexpr int n = 40;
  std::vector<Vector3> v;
  std::vector<int> idx;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) v.emplace_back(x * 0.5f, 0.3f * ((x * 7 + z * 3) % 5), z * 0.5f);
  auto at = [](int x, int z) { return z * (n + 1) + x; };
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x)
      idx.insert(idx.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
  SceneObject::Create("ground")->AddComponent<MeshCollider>()->SetTriangles(v, idx);
  for (int i = 0; i < 60; ++i) {
    // The offsets 0.13 and 0.29 keep the rays off the grid lines and diagonals, where triangles
    // meet. Ray 27 starts at x = 20.03, just past the mesh's edge at 20, so a miss is tested too.
    Vector3 o(0.13f + (i * 37 % 200) * 0.1f, 10, 0.29f + (i * 53 % 200) * 0.1f);
    float best = std::numeric_limits<float>::infinity(), t;
    Vector3 normal;
    for (std::size_t k = 0; k < idx.size(); k += 3)
      if (PhysicsShapes::RayTriangle(o, Vector3::Down(), v[idx[k]], v[idx[k + 1]], v[idx[k + 2]], 100, t, normal))
        best = std::min(best, t);
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(o, Vector3::Down(), hit, 100), best <= 100) << i;
    if (best <= 100) {
      EXPECT_NEAR(hit.distance, best, 1e-5f) << i;
    }
  }
}

}  // namespace
}  // namespace engine
