#include "world/nav/MirelNavMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshRegistry.h"
#include "tools/navbuilder/NavMeshBuilder.h"
#include "tools/navbuilder/NavSampleGeometry.h"
#include "world/nav/PathGuider.h"

namespace {

// The sample plaza (two rooms joined by a bridge, a ramp apart) as the mesh
// of a capsule placed at (100, 0, 50).
class MirelNavMeshTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    auto file = NavMeshBuilder::Build(NavSampleGeometry::Plaza(), NavBuildSettings{}, error);
    ASSERT_TRUE(file) << error;
    bytes_ = new std::vector<std::uint8_t>(std::move(*file));
  }
  static void TearDownTestSuite() {
    delete bytes_;
    bytes_ = nullptr;
  }
  void SetUp() override {
    PathGuider::LoadNavMesh(kKey, *bytes_);
    ASSERT_TRUE(PathGuider::CheckLoadedNavMesh(kKey));
    engine::SceneObject* capsule = engine::SceneObject::Create("capsule");
    nav = capsule->AddComponent<MirelNavMesh>();
    nav->SetCurrentCapsuleName("plaza");
    nav->SetCurrentCapsuleFullName(kKey);
    nav->SetCapsuleDistance(kOffset);
  }
  void TearDown() override {
    engine::NavMeshRegistry::Shared().Clear();
    engine::Engine::Reset();
  }

  static constexpr const char* kKey = "plaza@0";
  static inline const engine::Vector3 kOffset{100, 0, 50};
  static inline std::vector<std::uint8_t>* bytes_ = nullptr;
  MirelNavMesh* nav = nullptr;
};

TEST_F(MirelNavMeshTest, APathBetweenWorldPointsIsFoundBetweenLocalOnesAndGivenInWorldPoints) {
  std::vector<PathGuiderData> path;
  nav->CalculatePath(kOffset + engine::Vector3(2, 0, 2), kOffset + engine::Vector3(8, 0, 2), path);
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(path.front().pos.x, 102, 1e-3);
  EXPECT_NEAR(path.front().pos.z, 52, 1e-3);
  EXPECT_NEAR(path.back().pos.x, 108, 1e-3);
  EXPECT_NEAR(path.back().pos.z, 52, 1e-3);
  for (const PathGuiderData& p : path) {
    // Over the bridge (local z 4..6), never beyond the rooms.
    EXPECT_LT(p.pos.z, 56.0f);
    EXPECT_EQ(p.ext, 0);
  }
}

TEST_F(MirelNavMeshTest, APathQueryEmptiesTheListFirstAndAnOffMeshLinkIsMarked) {
  std::vector<PathGuiderData> path(40, PathGuiderData{engine::Vector3(-1, -1, -1), 7});
  // From the room to the island, over the off-mesh link.
  nav->CalculatePath(kOffset + engine::Vector3(2, 0, 2), kOffset + engine::Vector3(2, 0, -4), path);
  ASSERT_FALSE(path.empty());
  EXPECT_LT(path.size(), 40u);
  bool link = false;
  for (const PathGuiderData& p : path) link = link || p.ext >= 1;
  EXPECT_TRUE(link);
  EXPECT_NEAR(path.back().pos.z, 46, 1e-2);

  // Nowhere near the mesh: no points at all.
  nav->CalculatePath(engine::Vector3(-500, 0, -500), engine::Vector3(-400, 0, -400), path);
  EXPECT_TRUE(path.empty());
}

TEST_F(MirelNavMeshTest, HeightsArePolygonHeightsInWorldOrTheQueryHeightWithoutAPolygon) {
  // The ramp rises from y 0 at local x 12 to y 2 at x 22.
  EXPECT_NEAR(nav->GetPolyHeight(kOffset + engine::Vector3(17, 5, 2)), 1.0f, 0.2f);
  nav->SetCapsuleDistance(engine::Vector3(100, 10, 50));
  EXPECT_NEAR(nav->GetPolyHeight(engine::Vector3(117, 15, 52)), 11.0f, 0.2f);
  EXPECT_FLOAT_EQ(nav->GetPolyHeight(engine::Vector3(-900, 3.5f, 0)), 3.5f);
  nav->SetCurrentCapsuleFullName("absent@0");
  EXPECT_FLOAT_EQ(nav->GetPolyHeight(engine::Vector3(117, 15, 52)), 15.0f);
}

TEST_F(MirelNavMeshTest, PositionsOnTheMeshAndTheRaycastWalk) {
  EXPECT_TRUE(nav->CheckPosition(kOffset + engine::Vector3(2, 0, 2)));
  EXPECT_FALSE(nav->CheckPosition(kOffset + engine::Vector3(5, 0, 1)));  // the gap between the rooms
  std::vector<PathGuiderData> walk;
  // Straight across the first room towards the gap: stops at its edge.
  nav->CalculateRaycastPath(kOffset + engine::Vector3(1, 0, 1), kOffset + engine::Vector3(9, 0, 1), walk);
  ASSERT_EQ(walk.size(), 2u);
  EXPECT_NEAR(walk[0].pos.x, 101, 1e-3);
  EXPECT_LT(walk[1].pos.x, 104.5f);
}

TEST_F(MirelNavMeshTest, TheExcludeFilterKeepsPathsOffTheBridge) {
  ASSERT_TRUE(nav->SetExcludeFilter(2));  // the bridge is area 2, flag 2
  std::vector<PathGuiderData> path;
  nav->CalculatePath(kOffset + engine::Vector3(2, 0, 2), kOffset + engine::Vector3(8, 0, 2), path);
  ASSERT_FALSE(path.empty());
  bool viaCorridor = false;
  for (const PathGuiderData& p : path) viaCorridor = viaCorridor || p.pos.z > 60.0f;
  EXPECT_TRUE(viaCorridor);
}

TEST(PathGuiderTest, LoadsAndDropsByKeyAndRefusesKeysWithANul) {
  std::string error;
  auto file = NavMeshBuilder::Build(NavSampleGeometry::Plaza(), NavBuildSettings{}, error);
  ASSERT_TRUE(file) << error;
  EXPECT_FALSE(PathGuider::CheckLoadedNavMesh("plaza@1"));
  PathGuider::LoadNavMesh("plaza@1", *file);
  EXPECT_TRUE(PathGuider::CheckLoadedNavMesh("plaza@1"));
  PathGuider::DestoryNavMesh("plaza@1");
  EXPECT_FALSE(PathGuider::CheckLoadedNavMesh("plaza@1"));

  const std::string withNul("plaza@1\0other", 13);
  EXPECT_EQ(PathGuider::LoadNavMesh(withNul, *file), 0);
  EXPECT_FALSE(PathGuider::CheckLoadedNavMesh("plaza@1"));
  // Bytes that are no mesh are refused and leave nothing under the key.
  const std::vector<std::uint8_t> junk(64, 0x5a);
  PathGuider::LoadNavMesh("junk", junk);
  EXPECT_FALSE(PathGuider::CheckLoadedNavMesh("junk"));
  engine::NavMeshRegistry::Shared().Clear();
}

}  // namespace
