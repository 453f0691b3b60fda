/*
 * Checks which relative names Join accepts, how the data and cache folders are chosen, and the
 * life of the temp folder. Paths keeps its settings for the whole process and also reads the
 * environment, so the folder tests share a fixture that resets both afterwards. Their files live
 * in a folder under Paths::TempDir.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PathsTest, JoinKeepsNamesInsideTheBase) {
  struct Case {
    const char* relative;
    const char* expected;  // nullptr: refused
  };
  // Names that merely contain two dots pass; a component that is exactly ".." is refused wherever
  // it stands.
  const Case cases[] = {
      {"a.txt", "/base/a.txt"},
      {"sub/dir/a.txt", "/base/sub/dir/a.txt"},
      {"./a.txt", "/base/a.txt"},
      {"a..b", "/base/a..b"},
      {"..a/b", "/base/..a/b"},
      {"", nullptr},
      {"/etc/passwd", nullptr},
      {"..", nullptr},
      {"../x", nullptr},
      {"a/../../x", nullptr},
      {"a/..", nullptr},
      {"a\\..\\x", nullptr},
      {"a\\b", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    auto joined = Paths::Join("/base", c.relative);
    if (c.expected) {
      ASSERT_TRUE(joined.has_value());
      EXPECT_EQ(*joined, fs::path(c.expected));
    } else {
      EXPECT_FALSE(joined.has_value());
    }
  }
  // The explicit length keeps the NUL in the view; as a plain C string in the table it would end
  // after "a".
  EXPECT_FALSE(Paths::Join("/base", std::string_view("a\0b", 3)).has_value());
}

class PathsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so tests do not see each other's folders.
    root_ = Paths::TempDir() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
  }
  void TearDown() override {
    // An empty path drops the override, so that the next test starts from the default.
    Paths::SetDataDir({});
    Paths::SetCacheDir({});
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(PathsFolderTest, XdgFoldersAreUsedAndCreated) {
  setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
  EXPECT_EQ(Paths::DataDir(), root_ / "data" / "mirel");
  EXPECT_EQ(Paths::CacheDir(), root_ / "cache" / "mirel");
  EXPECT_TRUE(fs::is_directory(root_ / "data" / "mirel"));
  EXPECT_TRUE(fs::is_directory(root_ / "cache" / "mirel"));
}

TEST_F(PathsFolderTest, RelativeXdgValueFallsBackToHome) {
  // Without a leading slash the variable is ignored, and the expected path comes from HOME, which
  // therefore must be set.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Paths::DataDir(), fs::path(home) / ".local/share/mirel");
}

TEST_F(PathsFolderTest, OverrideWinsAndEmptyRestoresDefault) {
  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  Paths::SetDataDir(root_ / "custom");
  // No "mirel" is appended to an override, unlike the XDG path checked below.
  EXPECT_EQ(Paths::DataDir(), root_ / "custom");
  EXPECT_TRUE(fs::is_directory(root_ / "custom"));
  Paths::SetDataDir({});
  EXPECT_EQ(Paths::DataDir(), root_ / "xdg" / "mirel");
}

TEST(PathsTempTest, TempFolderIsPrivateAndRemovable) {
  const fs::path temp = Paths::TempDir();
  EXPECT_EQ(Paths::TempDir(), temp);
  ASSERT_TRUE(fs::is_directory(temp));
  // The mask keeps just the nine permission bits, so a setgid bit on the folder does not matter.
  EXPECT_EQ(fs::status(temp).permissions() & fs::perms::all, fs::perms::owner_all);
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // folder is removed. It also makes the removal deal with a folder that is not empty.
  std::ofstream(temp / "leftover") << "x";
  Paths::RemoveTempDir();
  EXPECT_FALSE(fs::exists(temp));
  // RemoveTempDir cleared the stored path, so this call makes a folder with a new random suffix.
  const fs::path next = Paths::TempDir();
  EXPECT_NE(next, temp);
  EXPECT_TRUE(fs::is_directory(next));
}

}  // namespace
}  // namespace engine
