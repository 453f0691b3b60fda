/*
 * Drives the C path functions end to end: the fixture builds the sample plaza into file bytes,
 * loads them by key and checks what the calls return and write. Loads, queries and destroys meet
 * in the shared registry, so the key alone ties one call to another, and teardown empties the
 * registry. The last test runs loads of one key on a worker against queries of another.
 */
#include "engine/nav/DetourNavMeshDll.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/nav/NavMeshRegistry.h"
#include "engine/testing/LogCapture.h"
#include "tools/navbuilder/NavMeshBuilder.h"
#include "tools/navbuilder/NavSampleGeometry.h"

namespace engine {
namespace {

class PathFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto built = NavMeshBuilder::Build(NavSampleGeometry::Plaza(), NavBuildSettings{}, error);
    ASSERT_TRUE(built) << error;
    file = *built;
  }
  // The registry is one per process, so a mesh left under "field_01" would break the next test
  // that expects the key to be empty.
  void TearDown() override { NavMeshRegistry::Shared().Clear(); }
  int Load(const char* key) { return LoadNavMesh(key, file.data(), static_cast<int>(file.size())); }

  std::vector<std::uint8_t> file;
  float points[3 * kNavPathPointCapacity];
  int ext[kNavPathPointCapacity];
};

TEST_F(PathFunctionsTest, LoadCheckAndDestroyByKey) {
  EXPECT_EQ(CheckLoadedNavMesh("field_01"), 0);
  EXPECT_EQ(Load("field_01"), 1);
  EXPECT_EQ(CheckLoadedNavMesh("field_01"), 1);
  EXPECT_EQ(CheckLoadedNavMesh("field_02"), 0);
  EXPECT_EQ(DestoryNavMesh("field_01"), 1);
  EXPECT_EQ(CheckLoadedNavMesh("field_01"), 0);
  EXPECT_EQ(DestoryNavMesh("field_01"), 0);
  EXPECT_EQ(DestoryNavMesh(nullptr), 0);
  EXPECT_EQ(CheckLoadedNavMesh(std::string(2000, 'k').c_str()), 0);
  EXPECT_EQ(LoadNavMesh(std::string(2000, 'k').c_str(), file.data(), static_cast<int>(file.size())), 0);
}

TEST_F(PathFunctionsTest, ARefusedLoadLeavesNoMeshUnderTheKey) {
  testing::LogCapture log;
  ASSERT_EQ(Load("field_01"), 1);
  const unsigned char junk[] = "not a mesh at all, not even close to one";
  // The 41 bytes, terminator included, are longer than the 24-byte header, so the first four bytes
  // get them refused, not the length. The good mesh loaded before must go as well.
  EXPECT_EQ(LoadNavMesh("field_01", junk, sizeof junk), 0);
  EXPECT_EQ(CheckLoadedNavMesh("field_01"), 0);
  EXPECT_TRUE(log.Contains("navigation mesh \"field_01\" refused: not a navigation mesh file"));
  EXPECT_EQ(LoadNavMesh("field_02", nullptr, 100), 0);
  EXPECT_EQ(LoadNavMesh("field_03", file.data(), -5), 0);
  EXPECT_EQ(NavMeshRegistry::Shared().count(), 0);
}

TEST_F(PathFunctionsTest, PathsPositionsHeightsAndTheFilterByKey) {
  ASSERT_EQ(Load("field_01"), 1);
  const float start[3] = {2, 0, 2}, end[3] = {8, 0, 2}, ramp[3] = {17, 0, 2}, off[3] = {5, 0, 8};
  int count = -1;
  EXPECT_EQ(SetSmoothGeneratedPath("field_01", start, end, points, ext, &count), 1);
  EXPECT_GE(count, 3);
  EXPECT_NEAR(points[3 * (count - 1)], 8, 1e-3);
  // Mask 2 is 1 << (2 - 1), the flag of area 2. With it excluded the path has to leave its short
  // way and pass beyond z 10.
  EXPECT_EQ(SetExcludeFilter("field_01", 2), 1);
  EXPECT_EQ(SetSmoothGeneratedPath("field_01", start, end, points, ext, &count), 1);
  bool corridor = false;
  for (int i = 0; i < count; ++i) corridor |= points[3 * i + 2] > 10;
  EXPECT_TRUE(corridor);
  EXPECT_EQ(SetSmoothRaycastPath("field_01", start, start, points, ext, &count), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(CheckPosition("field_01", start), 1);
  EXPECT_EQ(CheckPosition("field_01", off), 0);
  // 7 is far from the ramp's height here, so a value still at 7 shows that a call did not write.
  float h = 7;
  EXPECT_EQ(GetPolyHeight("field_01", ramp, &h), 1);
  EXPECT_NEAR(h, 1.0f, 0.1f);
  h = 7;
  EXPECT_EQ(GetPolyHeight("field_01", off, &h), 0);
  EXPECT_EQ(h, 7);
  // An unknown key answers nothing and leaves the outputs at none.
  count = 5;
  EXPECT_EQ(SetSmoothGeneratedPath("field_09", start, end, points, ext, &count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(GetPolyHeight("field_09", ramp, &h), 0);
  EXPECT_EQ(h, 7);
  EXPECT_EQ(SetExcludeFilter("field_09", 2), 0);
  EXPECT_EQ(CheckPosition("field_09", start), 0);
}

TEST_F(PathFunctionsTest, AWorkerLoadsWhileTheMainThreadQueriesAnotherKey) {
  ASSERT_EQ(Load("field_01"), 1);
  std::atomic<bool> stop{false};
  std::atomic<int> loads{0};
  std::thread worker([&] {
    while (!stop) {
      if (Load("field_02") == 1) ++loads;
      DestoryNavMesh("field_02");
    }
  });
  const float start[3] = {2, 0, 2}, end[3] = {8, 0, 2};
  int first = 0;
  SetSmoothGeneratedPath("field_01", start, end, points, ext, &first);
  bool same = true;
  // Makes at least 100 queries and goes on until the worker has loaded 3 times; the cap ends the
  // loop if loads never succeed.
  for (int i = 0; i < 10'000'000 && (i < 100 || loads < 3); ++i) {
    int count = 0;
    // Failures are gathered in a flag: an assertion that left the test here would destroy a
    // joinable thread, which ends the process.
    same &= SetSmoothGeneratedPath("field_01", start, end, points, ext, &count) == 1 && count == first;
    CheckLoadedNavMesh("field_02");
  }
  stop = true;
  worker.join();
  EXPECT_TRUE(same);
  EXPECT_GT(loads.load(), 0);
}

}  // namespace
}  // namespace engine
