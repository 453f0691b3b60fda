/*
 * Tests the way from text geometry to a mesh the engine can query: the parser and its messages, a
 * build of the sample plaza that is loaded again, and inputs the builder must refuse.
 */
#include "tools/navbuilder/NavMeshBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/nav/NavMesh.h"
#include "tools/navbuilder/NavSampleGeometry.h"

namespace {

TEST(NavGeometry, ParsesTheTextFormAndNamesTheBadLine) {
  std::ifstream in(MIREL_NAV_SAMPLE_DIR "/plaza.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto g = engine::NavGeometry::Parse(text, error);
  ASSERT_TRUE(g) << error;
  EXPECT_EQ(g->vertexCount(), 8);
  EXPECT_EQ(g->areas, (std::vector<int>{1, 1, 2, 2}));
  ASSERT_EQ(g->links.size(), 1u);
  EXPECT_FLOAT_EQ(g->links[0].to[1], 0.3f);
  struct Bad {
    const char* text;
    const char* error;
  };
  // Lines and vertices both count from 1, so "f 1 1 2" fails on vertex 2 when one vertex is
  // defined. The fourth number of a face is its area. A text without faces is an error of the
  // whole file and names no line.
  for (const Bad& bad : {Bad{"v 0 0\n", "line 1: a vertex needs three numbers"},
                         Bad{"v 0 0 0\nf 1 1 2\n", "line 2: vertex number 2 is not defined yet"},
                         Bad{"v 0 0 0\nv 0 0 1\nv 1 0 0\nf 1 2 3 17\n", "line 4: the area must be 1 to 16"},
                         Bad{"# nothing\n", "no triangles"}, Bad{"w 1\n", "line 1: unknown item \"w\""}}) {
    EXPECT_FALSE(engine::NavGeometry::Parse(bad.text, error));
    EXPECT_EQ(error, bad.error);
  }
}

TEST(NavMeshBuilder, BuildsAFileTheEngineLoads) {
  std::string error;
  auto file = NavMeshBuilder::Build(NavSampleGeometry::Plaza(), NavBuildSettings{}, error);
  ASSERT_TRUE(file) << error;
  auto mesh = engine::NavMesh::Load(*file, error);
  ASSERT_TRUE(mesh) << error;
  // The first point is in the middle of the room x 0..4. The second lies in the gap between the
  // rooms, past the bridge's end at z 6 and short of the corridor at z 10.
  float inRoom[3] = {2, 0, 5}, offMesh[3] = {5, 0, 8};
  EXPECT_TRUE(mesh->CheckPosition(inRoom));
  EXPECT_FALSE(mesh->CheckPosition(offMesh));
}

TEST(NavMeshBuilder, RefusesWhatCannotBeWalked) {
  std::string error;
  engine::NavGeometry wall;
  // The three points span a vertical plane: the normal's y is 0, far beyond the 45 degree default
  // slope, so no triangle is marked walkable.
  int a = wall.AddVertex(0, 0, 0), b = wall.AddVertex(0, 5, 0), c = wall.AddVertex(5, 5, 1);
  wall.AddTriangle(a, b, c);
  EXPECT_FALSE(NavMeshBuilder::Build(wall, NavBuildSettings{}, error));
  EXPECT_EQ(error, "nothing is walkable");
  NavBuildSettings bad;
  // The plaza itself builds, so the refusal can only come from the cell size.
  bad.cellSize = 0;
  EXPECT_FALSE(NavMeshBuilder::Build(NavSampleGeometry::Plaza(), bad, error));
  EXPECT_EQ(error, "sizes must be positive");
}

}  // namespace
