/*
 * Tests the tile check, the loading of a mesh and the file reader on one generated sample. The
 * tile test changes fields in an aligned copy and compares the exact message, the byte test puts
 * changed files through loading and queries, and the last test spoils the file's own header. Each
 * change is made to a fresh copy, so none carries over to the next case.
 */
#include "engine/nav/NavTileCheck.h"

#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>

#include <cstring>
#include <functional>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshFile.h"
#include "tools/navbuilder/NavMeshBuilder.h"
#include "tools/navbuilder/NavSampleGeometry.h"

namespace engine {
namespace {

std::vector<std::uint8_t> PlazaFile() {
  std::string error;
  auto file = NavMeshBuilder::Build(NavSampleGeometry::Plaza(), NavBuildSettings{}, error);
  EXPECT_TRUE(file) << error;
  return file ? *file : std::vector<std::uint8_t>{};
}

// The tile of a file in aligned memory, to change and check.
struct Tile {
  explicit Tile(const std::vector<std::uint8_t>& file) {
    std::string error;
    auto contents = NavMeshFile::Read(file, error);
    size = static_cast<int>(contents->tile.size());
    // Rounds up to whole 8-byte words, so 13 bytes take 2 words; the word type gives the tile the
    // alignment that the check asks for.
    words.resize((contents->tile.size() + 7) / 8);
    std::memcpy(words.data(), contents->tile.data(), contents->tile.size());
  }
  unsigned char* data() { return reinterpret_cast<unsigned char*>(words.data()); }
  dtMeshHeader& header() { return *reinterpret_cast<dtMeshHeader*>(data()); }
  dtPoly* polys() {
    // Repeats the check's layout: padded header, then 12 bytes a vertex, then polygons. It reads
    // vertCount, so that field must still be intact when this is called.
    return reinterpret_cast<dtPoly*>(data() + ((sizeof(dtMeshHeader) + 3) & ~3u) + ((12 * header().vertCount + 3) & ~3));
  }
  std::vector<std::uint64_t> words;
  int size = 0;
};

TEST(NavTileCheck, ATileOfTheToolPassesAndBrokenCountsOrIndicesDoNot) {
  const auto file = PlazaFile();
  std::string error;
  Tile good(file);
  EXPECT_TRUE(NavTileCheck::Check(good.data(), good.size, error)) << error;
  struct Break {
    std::function<void(Tile&)> change;
    const char* error;
  };
  // Each message is that of the first rule tripped. Raising polyCount breaks the off-mesh sum
  // before the section sizes are compared, whereas detailTriCount is tied to nothing else in the
  // header and fails by size. 0x7fff leaves the external-link bit clear, so it is taken as a
  // neighbour index.
  const Break breaks[] = {
      {[](Tile& t) { t.header().magic = 0; }, "not a Detour tile"},
      {[](Tile& t) { t.header().x = 1; }, "not a single-tile mesh"},
      {[](Tile& t) { t.header().polyCount += 1; }, "off-mesh polygons do not close the polygon list"},
      {[](Tile& t) { t.header().detailTriCount += 1; }, "the sections do not fill the tile"},
      {[](Tile& t) { t.header().vertCount = -1; }, "a count out of range"},
      {[](Tile& t) { t.header().bvQuantFactor = 1e9f; }, "bad bounds"},
      {[](Tile& t) { t.polys()[0].verts[0] = 60000; }, "a polygon corner out of range"},
      {[](Tile& t) { t.polys()[0].neis[0] = 0x7fff; }, "a neighbour out of range"},
      {[](Tile& t) { t.polys()[0].vertCount = 9; }, "a polygon with a bad corner count"},
      {[](Tile& t) { t.polys()[0].setType(DT_POLYTYPE_OFFMESH_CONNECTION); }, "a polygon of the wrong type"},
  };
  for (const Break& b : breaks) {
    Tile t(file);
    b.change(t);
    error.clear();
    EXPECT_FALSE(NavTileCheck::Check(t.data(), t.size, error)) << b.error;
    EXPECT_EQ(error, b.error);
  }
  // The content is unchanged here; four missing bytes alone make the section total differ from the
  // size.
  EXPECT_FALSE(NavTileCheck::Check(good.data(), good.size - 4, error));
}

// Each byte of the file in turn set to 0, 255, or a near value.
TEST(NavTileCheck, EveryChangedByteIsRefusedOrLoadsIntoAMeshThatAnswers) {
  const auto file = PlazaFile();
  int refused = 0;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const std::uint8_t was = file[i];
    // The sum wraps at 256, so 250 becomes 1.
    for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xff}, std::uint8_t(was ^ 0x01),
                               std::uint8_t(was ^ 0x80), std::uint8_t(was + 7)}) {
      auto bytes = file;
      if (was == value) continue;
      bytes[i] = value;
      std::string error;
      auto mesh = NavMesh::Load(bytes, error);
      if (!mesh) {
        ++refused;
        continue;
      }
      float a[3] = {2, 0, 2}, b[3] = {8, 0, 2}, points[3 * 16];
      int ext[16];
      // No result is compared: a mesh that loads only has to come back from the queries, whose
      // limit of 16 matches both arrays.
      mesh->FindPath(a, b, points, ext, 16);
      mesh->RaycastPath(a, b, points, ext, 16);
      float h = 0;
      mesh->PolyHeight(a, h);
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(NavMeshFile, RefusesBadHeaders) {
  const auto file = PlazaFile();
  std::string error;
  ASSERT_TRUE(NavMeshFile::Read(file, error));
  auto changed = [&](std::size_t at, std::uint8_t value) {
    auto bytes = file;
    bytes[at] = value;
    return bytes;
  };
  EXPECT_FALSE(NavMeshFile::Read(changed(0, 'X'), error));
  EXPECT_EQ(error, "not a navigation mesh file");
  EXPECT_FALSE(NavMeshFile::Read(changed(4, 2), error));
  EXPECT_EQ(error, "unknown version 2");
  EXPECT_FALSE(NavMeshFile::Read(changed(11, 0xff), error));  // a NaN extent
  EXPECT_EQ(error, "bad query extents");
  EXPECT_FALSE(NavMeshFile::Read(changed(20, file[20] + 1), error));
  EXPECT_EQ(error, "the tile size does not match the file");
  EXPECT_FALSE(NavMeshFile::Read(std::span(file.data(), 10), error));
  // The buffer is one byte over the limit and all zeros, yet the size message is expected, so size
  // must be judged before content.
  std::vector<std::uint8_t> huge(NavMeshFile::kMaxBytes + 1);
  EXPECT_FALSE(NavMeshFile::Read(huge, error));
  EXPECT_EQ(error, "larger than 16777216 bytes");
}

}  // namespace
}  // namespace engine
