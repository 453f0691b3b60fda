/*
 * Tests the store on real files in a temporary directory named after the running test. Values are
 * read back through a second store object, which has to load them from disk, and the permission
 * bits are taken from the file itself.
 */
#include "sdk/keystore/ProtectedStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace {

using sdk::keystore::ProtectedStore;

class ProtectedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = engine::Paths::TempDir() /
           ("keystore-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, so each test starts without a file.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static mode_t Mode(const std::filesystem::path& file) {
    // Zeroed first, so a missing file yields mode 0 and fails the 0600 checks.
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
  }

  std::filesystem::path dir_;
};

TEST_F(ProtectedStoreTest, ValuesOutliveTheStoreInAFileOnlyItsOwnerReads) {
  {
    ProtectedStore store(dir_ / "protected.json");
    EXPECT_FALSE(store.Has("refresh"));
    ASSERT_TRUE(store.Set("refresh", "r-123"));
    ASSERT_TRUE(store.Set("user", "u-9"));
    EXPECT_TRUE(store.Delete("user"));
  }
  EXPECT_EQ(Mode(dir_ / "protected.json"), 0600u);
  EXPECT_FALSE(engine::Files::Exists(dir_ / "protected.json.new"));
  ProtectedStore again(dir_ / "protected.json");
  EXPECT_EQ(again.Get("refresh"), "r-123");
  EXPECT_FALSE(again.Has("user"));
}

TEST_F(ProtectedStoreTest, AFileOpenToOthersIsNarrowedAndABrokenOneReadsEmpty) {
  const auto file = dir_ / "protected.json";
  ASSERT_TRUE(engine::Files::WriteText(file, R"({"a":"1"})"));
  ::chmod(file.c_str(), 0644);
  ProtectedStore store(file);
  // This first Get triggers the load that narrows the file, so the mode is checked after it.
  EXPECT_EQ(store.Get("a"), "1");
  EXPECT_EQ(Mode(file), 0600u);

  ASSERT_TRUE(engine::Files::WriteText(dir_ / "broken.json", "{not json"));
  ProtectedStore broken(dir_ / "broken.json");
  EXPECT_FALSE(broken.Has("a"));
  // A broken file does not block writing: it is replaced whole.
  EXPECT_TRUE(broken.Set("a", "2"));
  EXPECT_EQ(ProtectedStore(dir_ / "broken.json").Get("a"), "2");
}

}  // namespace
