/*
 * Runs the exported grass functions on files built in memory. File makes the bytes and Load hands
 * them over with a placement matrix, the identity by default. The fixture starts and frees the
 * library around each test, so no grass carries over from one to the next. One test covers refused
 * files and handle lifetime, the other the path from activation through frustum to fetch.
 */
#include "engine/grass/GrassVisibleComputer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The count is passed apart from the coordinates so that a test can write a header that disagrees
// with its data.
std::string File(const std::vector<float>& xyz, std::uint32_t count) {
  std::string bytes = "MGRS";
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((count >> (8 * i)) & 0xff));
  for (float f : xyz) {
    char b[4];
    std::memcpy(b, &f, 4);
    bytes.append(b, 4);
  }
  return bytes;
}

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

std::int64_t Load(const std::string& bytes, const float* tm = kIdentity) {
  return load_grass_for_runtime(7, reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<std::int32_t>(bytes.size()), tm);
}

// A box frustum: x and z in -50..50, y in -10..10.
void BoxFrustum(const float camera[3]) {
  // Each group of four is a normal and d: 1, 0, 0, 50 keeps x + 50 >= 0, that is x >= -50.
  const float planes[24] = {1, 0, 0, 50, -1, 0, 0, 50, 0, 1, 0, 10, 0, -1, 0, 10, 0, 0, 1, 50, 0, 0, -1, 50};
  set_camera_frustum(planes, camera);
}

class GrassVisibleComputerTest : public ::testing::Test {
 protected:
  void SetUp() override { init_grass_system(0); }
  void TearDown() override { destroy_grass_system(); }
};

TEST_F(GrassVisibleComputerTest, FilesThatAreNotExactlyBladesAreRefused) {
  const std::string good = File({1, 2, 3}, 1);
  const struct {
    std::string bytes;
    const char* why;
  } cases[] = {
      {good.substr(0, good.size() - 1), "short"},
      {good + "x", "long"},
      {"XGRS" + good.substr(4), "magic"},
      {File({std::numeric_limits<float>::infinity(), 0, 0}, 1), "not finite"},
      {File({}, engine::kGrassMaxBlades + 1), "too many"},
      {"MG", "no header"},
  };
  for (const auto& c : cases) EXPECT_EQ(Load(c.bytes), 0) << c.why;
  // The length of 8 passes the minimum size check, so the refusal comes from the null pointer.
  EXPECT_EQ(load_grass_for_runtime(7, nullptr, 8, kIdentity), 0);
  const std::int64_t h = Load(good);
  EXPECT_NE(h, 0);
  EXPECT_EQ(is_loaded_grass_for_runtime(h), 1);
  unload_grass_for_runtime(h);
  EXPECT_EQ(is_loaded_grass_for_runtime(h), 0);
}

TEST_F(GrassVisibleComputerTest, VisibleBladesAreInTheFrustumAndWithinThirtyOfTheCamera) {
  // Placed 10 along x by the owner's matrix (translation at 3, 7, 11).
  const float moved[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // The blades' x values 0, 5, 25 and 0 become 10, 15, 35 and 10 in the world.
  const std::int64_t h = Load(File({0, 0, 0, 5, 1, 0, 25, 0, 0, 0, 20, 0}, 4), moved);
  set_active_handle(h);
  float result[12] = {};
  float minMax[6] = {};
  EXPECT_EQ(get_visible_positions(result, 12, minMax), -1);  // no frustum yet
  const float camera[3] = {0, 0, 0};
  BoxFrustum(camera);
  // (10,0,0) and (15,1,0) are near; (35,0,0) is 35 away; (10,20,0) is above the frustum.
  ASSERT_EQ(get_visible_positions(result, 12, minMax), 2);
  EXPECT_EQ(result[0], 10);
  // Blades are packed three floats apart, so index 3 is the second blade's x; in minMax, index 3
  // is where the maxima start.
  EXPECT_EQ(result[3], 15);
  EXPECT_EQ(minMax[0], 10);
  EXPECT_EQ(minMax[3], 15);
  EXPECT_EQ(minMax[4], 1);
  EXPECT_EQ(get_visible_positions(result, 12, minMax), 0);  // nothing new
  // Handing over the same frustum again is enough to make the next fetch compute anew.
  BoxFrustum(camera);
  // Three floats hold one blade, so the second visible one is left out.
  EXPECT_EQ(get_visible_positions(result, 3, minMax), 1);  // the buffer's room
}

}  // namespace
