/*
 * Checks that a picture survives the way to disk and back, that each kind of failure returns a
 * reason, and how RgbaImage treats blending and points outside. The file tests work in a folder of
 * their own; the RgbaImage test needs no disk.
 */
#include "engine/render/soft/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests that run side by side out of each other's
    // folder. Leftovers under the same name are removed before the folder is made.
    folder = std::filesystem::temp_directory_path() /
             ("mirel_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
              std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(PngFileTest, APictureComesBackAsItWasWritten) {
  RgbaImage picture(3, 2, {10, 20, 30, 255});
  // Partly and fully transparent pixels keep their colour bytes in the comparison below, so an
  // encoder that multiplied colour by alpha would fail here.
  picture.Set(2, 1, {200, 100, 50, 128});
  picture.Set(0, 0, {1, 2, 3, 0});
  const std::string path = (folder / "shot.png").string();
  std::string error;
  ASSERT_TRUE(PngFile::Write(path, picture, error)) << error;
  const std::optional<RgbaImage> back = PngFile::Read(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->bytes(), picture.bytes());
}

TEST_F(PngFileTest, FailuresGiveAReason) {
  std::string error;
  // The parent folders do not exist, and Write is expected to fail instead of making them.
  EXPECT_FALSE(PngFile::Write((folder / "no" / "such" / "shot.png").string(), RgbaImage(2, 2), error));
  EXPECT_FALSE(error.empty());
  // Cleared before each case, so that an earlier reason cannot satisfy the next check.
  error.clear();
  EXPECT_FALSE(PngFile::Write((folder / "empty.png").string(), RgbaImage(), error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(PngFile::Read((folder / "missing.png").string(), error));
  EXPECT_FALSE(error.empty());
  // This file can be read, so the failure has to come from the decoding and not from the disk.
  std::filesystem::path junk = folder / "junk.png";
  std::FILE* f = std::fopen(junk.c_str(), "wb");
  std::fputs("not a picture", f);
  std::fclose(f);
  error.clear();
  EXPECT_FALSE(PngFile::Read(junk.string(), error));
  EXPECT_FALSE(error.empty());
}

TEST(RgbaImageTest, BlendingMixesByAlphaAndPointsOutsideAreIgnored) {
  RgbaImage picture(2, 1, {0, 0, 0, 255});
  picture.Blend(0, 0, {255, 255, 255, 128});
  // (255 * 128 + 0 * 127 + 127) / 255 is 128 in whole numbers.
  EXPECT_EQ(picture.At(0, 0).r, 128);
  picture.Blend(1, 0, {255, 0, 0, 0});
  EXPECT_EQ(picture.At(1, 0).r, 0);
  picture.Set(5, 5, {1, 1, 1, 1});
  picture.Blend(-1, 0, {1, 1, 1, 255});
  // Covers both the Set outside the picture, which is dropped, and the read outside it, which
  // gives alpha 0.
  EXPECT_EQ(picture.At(5, 5).a, 0);
  EXPECT_EQ(RgbaImage(-3, 4).width(), 0);
}

}  // namespace
}  // namespace engine
