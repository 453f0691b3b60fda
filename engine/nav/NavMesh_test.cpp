/*
 * Checks the mesh queries against the sample plaza, whose distances and heights are known. The
 * file is built once for the suite, while each test loads a fresh mesh from it, so exclude flags
 * set in one test do not reach the next. Path fills the fixture's buffers and count, which the
 * coordinate helpers and Length then read.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/navbuilder/NavMeshBuilder.h"
#include "tools/navbuilder/NavSampleGeometry.h"

namespace engine {
namespace {

// The sample plaza (NavSampleGeometry), built once by the tool.
class NavMeshTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    auto file = NavMeshBuilder::Build(NavSampleGeometry::Plaza(), NavBuildSettings{}, error);
    ASSERT_TRUE(file) << error;
    // A pointer, so that the bytes are released in the suite's teardown rather than at program
    // exit.
    bytes_ = new std::vector<std::uint8_t>(std::move(*file));
  }
  static void TearDownTestSuite() {
    delete bytes_;
    bytes_ = nullptr;
  }
  void SetUp() override {
    std::string error;
    mesh = NavMesh::Load(*bytes_, error);
    ASSERT_TRUE(mesh) << error;
  }
  // Length sums over the count set here, so it describes the latest Path call; RaycastPath's
  // result does not change the count.
  int Path(std::initializer_list<float> start, std::initializer_list<float> end, int maxPoints = 2048) {
    count = mesh->FindPath(std::data(start), std::data(end), points, ext, maxPoints);
    return count;
  }
  float X(int i) const { return points[3 * i]; }
  float Y(int i) const { return points[3 * i + 1]; }
  float Z(int i) const { return points[3 * i + 2]; }
  // Measured over x and z only; height differences do not add to it.
  float Length() const {
    float sum = 0;
    for (int i = 1; i < count; ++i) sum += std::hypot(X(i) - X(i - 1), Z(i) - Z(i - 1));
    return sum;
  }

  static inline std::vector<std::uint8_t>* bytes_ = nullptr;
  std::unique_ptr<NavMesh> mesh;
  float points[3 * NavMesh::kMaxPathPoints] = {};
  int ext[NavMesh::kMaxPathPoints] = {};
  int count = 0;
};

TEST_F(NavMeshTest, PathGoesOverTheBridgeFromPointToPoint) {
  ASSERT_GE(Path({2, 0, 2}, {8, 0, 2}), 3);
  EXPECT_NEAR(X(0), 2, 1e-3);
  EXPECT_NEAR(Z(0), 2, 1e-3);
  EXPECT_NEAR(X(count - 1), 8, 1e-3);
  EXPECT_NEAR(Z(count - 1), 2, 1e-3);
  int onBridge = 0;
  for (int i = 0; i < count; ++i) {
    // Stays below z 6, which rules out the way round by the corridor beyond z 10.
    EXPECT_LT(Z(i), 6.0f) << i;
    EXPECT_NEAR(Y(i), 0, 0.1f);
    EXPECT_EQ(ext[i], 0);
    // Corners on the bridge hug its near edge, kept the agent's radius in.
    if (X(i) >= 4 && X(i) <= 6) {
      ++onBridge;
      EXPECT_NEAR(Z(i), 4.3f, 0.15f) << i;
    }
  }
  EXPECT_EQ(onBridge, 2);
  // Corners near (4, 4.3) and (6, 4.3) give about 3.05 + 2 + 3.05 = 8.1.
  EXPECT_LT(Length(), 9.0f);
}

TEST_F(NavMeshTest, AnExcludedAreaIsWalkedAround) {
  mesh->SetExcludeFlags(2);
  EXPECT_EQ(mesh->excludeFlags(), 2);
  ASSERT_GE(Path({2, 0, 2}, {8, 0, 2}), 3);
  bool corridor = false;
  for (int i = 0; i < count; ++i) corridor |= Z(i) > 10.0f;
  EXPECT_TRUE(corridor);
  // Turning at z 10.3 instead, at x 4 and x 6, would give about 8.5 + 2 + 8.5 = 19, so 18 tells
  // the two ways apart.
  EXPECT_GT(Length(), 18.0f);
  EXPECT_NEAR(X(count - 1), 8, 1e-3);
  mesh->SetExcludeFlags(0);
  ASSERT_GE(Path({2, 0, 2}, {8, 0, 2}), 3);
  EXPECT_LT(Length(), 9.0f);
}

TEST_F(NavMeshTest, AnOffMeshLinkIsMarked) {
  ASSERT_GE(Path({2, 0, 5}, {2, 0, -4}), 3);
  int marked = -1;
  for (int i = 0; i < count; ++i)
    if (ext[i] >= 1) marked = i;
  // The mark sits on the corner where the link is entered, near z 0.5; the next corner is the
  // landing near z -2.5.
  ASSERT_GE(marked, 0);
  EXPECT_NEAR(Z(marked), 0.5f, 0.2f);
  ASSERT_LT(marked + 1, count);
  EXPECT_NEAR(Z(marked + 1), -2.5f, 0.2f);
  EXPECT_NEAR(Z(count - 1), -4, 1e-3);
}

TEST_F(NavMeshTest, UnreachableEndsGiveThePartPathNoPolygonGivesNone) {
  // The ramp is apart: the path ends on it, as near the goal as it gets.
  ASSERT_GE(Path({17, 1, 2}, {2, 0, 2}), 1);
  // The goal lies at x 2, so the nearest part of the ramp is its low end near x 12, moved in by
  // the agent's radius.
  EXPECT_GE(X(count - 1), 12.0f);
  EXPECT_LE(X(count - 1), 12.5f);
  EXPECT_EQ(Path({50, 0, 50}, {2, 0, 2}), 0);
  EXPECT_EQ(Path({2, 0, 2}, {2, 30, 2}), 0);  // above the query box
  // The same path has at least 3 corners without the cap.
  ASSERT_GE(Path({2, 0, 2}, {8, 0, 2}, 2), 1);
  EXPECT_LE(count, 2);  // capped
}

TEST_F(NavMeshTest, StraightWalksStopAtTheEdge) {
  float start[3] = {2, 0, 2}, end[3] = {2, 0, 8};
  ASSERT_EQ(mesh->RaycastPath(start, end, points, ext, NavMesh::kMaxPathPoints), 2);
  EXPECT_NEAR(Z(1), 8, 1e-3);
  float far[3] = {1, 0, 30};
  ASSERT_EQ(mesh->RaycastPath(start, far, points, ext, NavMesh::kMaxPathPoints), 2);
  // The walk is cut at about 0.35 of its length, which also leaves x near 1.65, between the
  // start's 2 and the target's 1.
  EXPECT_NEAR(Z(1), 12 - 0.3f, 0.15f);  // the corridor's eroded far edge
  EXPECT_LT(X(1), 2.0f);
  // Up the ramp the end point stands on the slope.
  float rampStart[3] = {13, 0.2f, 2}, rampEnd[3] = {17, 0, 2};
  ASSERT_EQ(mesh->RaycastPath(rampStart, rampEnd, points, ext, NavMesh::kMaxPathPoints), 2);
  EXPECT_NEAR(Y(1), 1.0f, 0.1f);
  EXPECT_EQ(mesh->RaycastPath(far, far, points, ext, NavMesh::kMaxPathPoints), 0);  // off the mesh
}

TEST_F(NavMeshTest, PositionsAndHeights) {
  struct Case {
    float pos[3];
    bool onMesh;
    float height;
  };
  // The ramp rises 0.2 per unit from x 12: (17 - 12) * 0.2 = 1.0 and (21.5 - 12) * 0.2 = 1.9. A
  // position 3 above the floor still finds it, one 9 above does not, and (5, 8) lies in a gap of
  // the mesh.
  for (const Case& c : {Case{{2, 0, 5}, true, 0.0f}, Case{{2, 3, 5}, true, 0.0f}, Case{{5, 0, 8}, false, -1.0f},
                        Case{{2, 9, 5}, false, -1.0f}, Case{{17, 0, 2}, true, 1.0f}, Case{{21.5f, 5, 2}, true, 1.9f}}) {
    SCOPED_TRACE(::testing::Message() << c.pos[0] << " " << c.pos[1] << " " << c.pos[2]);
    EXPECT_EQ(mesh->CheckPosition(c.pos), c.onMesh);
    float h = -1.0f;
    EXPECT_EQ(mesh->PolyHeight(c.pos, h), c.onMesh);
    EXPECT_NEAR(h, c.height, 0.1f);  // untouched (-1) off the mesh
  }
}

}  // namespace
}  // namespace engine
