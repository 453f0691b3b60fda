/*
 * Exercises the file operations on real files, each test in a temporary folder of its own. Results
 * are mostly read back through the same class, while std::filesystem prepares folders and checks
 * permissions independently. Failure cases use missing paths, folders where files are expected and
 * files where folders are expected, and check that the call reports the problem and leaves the
 * other files alone.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders of different tests apart.
    dir_ = Paths::TempDir() / ("files-" + std::string(::testing::UnitTest::GetInstance()
                                                          ->current_test_info()
                                                          ->name()));
    // An earlier run that was cut short may have left files, which would upset the exact listings
    // below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FilesTest, TextAndBytesRoundTrip) {
  // The accented letters take two bytes each in UTF-8, so the size check counts bytes, not
  // characters.
  const std::string text = "h\xC3\xA9llo\nw\xC3\xB6rld";
  ASSERT_TRUE(Files::WriteText(dir_ / "a.txt", text));
  EXPECT_EQ(Files::ReadText(dir_ / "a.txt"), text);
  EXPECT_EQ(Files::Size(dir_ / "a.txt"), text.size());

  // The zero bytes would cut the data short if it were handled as a C string.
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 7};
  ASSERT_TRUE(Files::WriteBytes(dir_ / "b.bin", bytes));
  EXPECT_EQ(Files::ReadBytes(dir_ / "b.bin"), bytes);
}

TEST_F(FilesTest, ReadTextDropsByteOrderMark) {
  ASSERT_TRUE(Files::WriteText(dir_ / "bom.txt", "\xEF\xBB\xBF{\"a\":1}"));
  EXPECT_EQ(Files::ReadText(dir_ / "bom.txt"), "{\"a\":1}");
  // The bytes keep the mark: 3 for it and 7 for the JSON text.
  EXPECT_EQ(Files::ReadBytes(dir_ / "bom.txt")->size(), 10u);
}

TEST_F(FilesTest, ErrorsAreReportedNotThrown) {
  std::string error;
  EXPECT_FALSE(Files::ReadText(dir_ / "missing", &error).has_value());
  EXPECT_THAT(error, HasSubstr("missing"));
  // The folder itself can be opened, so this covers the separate folder check.
  EXPECT_FALSE(Files::ReadBytes(dir_, &error).has_value());
  // Writing creates the file but not a missing parent folder.
  EXPECT_FALSE(Files::WriteText(dir_ / "no" / "folder.txt", "x", &error));
  EXPECT_FALSE(Files::Size(dir_ / "missing", &error).has_value());
  EXPECT_FALSE(Files::List(dir_ / "missing", {}, &error).has_value());
  EXPECT_FALSE(Files::Move(dir_ / "missing", dir_ / "other", &error));
}

TEST_F(FilesTest, AppendAddsAtTheEndAndCreates) {
  ASSERT_TRUE(Files::AppendText(dir_ / "log.txt", "one\n"));
  ASSERT_TRUE(Files::AppendText(dir_ / "log.txt", "two\n"));
  // Bytes and text go to the same file, showing that both forms append alike.
  const std::vector<std::uint8_t> three = {'3', '\n'};
  ASSERT_TRUE(Files::AppendBytes(dir_ / "log.txt", three));
  EXPECT_EQ(Files::ReadText(dir_ / "log.txt"), "one\ntwo\n3\n");
}

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  // Longer than the new content, so a write over the old bytes without replacing the file would
  // leave a visible tail.
  ASSERT_TRUE(Files::WriteText(dir_ / "state.json", "old content that is longer"));
  // Differs from the 0644 given to a new file, so falling back to that default would be noticed.
  fs::permissions(dir_ / "state.json", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(Files::WriteAtomic(dir_ / "state.json", "new"));
  EXPECT_EQ(Files::ReadText(dir_ / "state.json"), "new");
  EXPECT_EQ(fs::status(dir_ / "state.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The listing includes hidden names, so a leftover temporary file, whose name starts with a dot,
  // would appear.
  EXPECT_THAT(*Files::List(dir_), ElementsAre("state.json"));

  // Covers a target that does not exist yet, together with empty data.
  ASSERT_TRUE(Files::WriteAtomic(dir_ / "fresh.txt", ""));
  EXPECT_EQ(Files::ReadText(dir_ / "fresh.txt"), "");
}

TEST_F(FilesTest, AtomicWriteFailureLeavesNothingBehind) {
  ASSERT_TRUE(Files::WriteText(dir_ / "target", "old"));
  std::string error;
  // A folder in the way of the rename: the write fails after the temporary
  // file was complete, which must then be gone.
  fs::create_directories(dir_ / "blocked" / "child");
  EXPECT_FALSE(Files::WriteAtomic(dir_ / "blocked", "new", &error));
  EXPECT_THAT(error, HasSubstr("blocked"));
  EXPECT_THAT(*Files::List(dir_), ElementsAre("blocked", "target"));
  // Fails earlier than the case above: with no parent folder, the temporary file cannot even be
  // created.
  EXPECT_FALSE(Files::WriteAtomic(dir_ / "no" / "folder", "new", &error));
  EXPECT_EQ(Files::ReadText(dir_ / "target"), "old");
}

TEST_F(FilesTest, ListIsSortedAndFiltersByExtension) {
  // "d.zip.download" contains the extension but does not end in it.
  for (const char* name : {"b.zip", "a.zip", "c.txt", "d.zip.download"}) {
    ASSERT_TRUE(Files::WriteText(dir_ / name, "x"));
  }
  // The name matches the extension, but a folder is listed only when there is no filter.
  ASSERT_TRUE(Files::MakeDirs(dir_ / "folder.zip"));
  EXPECT_THAT(*Files::List(dir_),
              ElementsAre("a.zip", "b.zip", "c.txt", "d.zip.download", "folder.zip"));
  EXPECT_THAT(*Files::List(dir_, ".zip"), ElementsAre("a.zip", "b.zip"));
}

TEST_F(FilesTest, ExistsDeleteAndMakeDirs) {
  ASSERT_TRUE(Files::MakeDirs(dir_ / "x" / "y"));
  EXPECT_TRUE(Files::IsDirectory(dir_ / "x" / "y"));
  ASSERT_TRUE(Files::WriteText(dir_ / "x" / "f", "1"));
  EXPECT_TRUE(Files::Exists(dir_ / "x" / "f"));
  EXPECT_TRUE(Files::IsFile(dir_ / "x" / "f"));
  // A plain file already has this name, so no folder can be there afterwards.
  EXPECT_FALSE(Files::MakeDirs(dir_ / "x" / "f"));

  EXPECT_TRUE(Files::Delete(dir_ / "x" / "f"));
  EXPECT_FALSE(Files::Exists(dir_ / "x" / "f"));
  EXPECT_TRUE(Files::Delete(dir_ / "x" / "f"));  // already gone
  // The folder still holds "y", and deletion is not recursive.
  EXPECT_FALSE(Files::Delete(dir_ / "x"));       // not empty
  EXPECT_TRUE(Files::Exists(dir_ / "x" / "y"));

  ASSERT_TRUE(Files::WriteText(dir_ / "from", "moved"));
  // The target exists beforehand, so the move has to replace it.
  ASSERT_TRUE(Files::WriteText(dir_ / "to", "replaced"));
  EXPECT_TRUE(Files::Move(dir_ / "from", dir_ / "to"));
  EXPECT_EQ(Files::ReadText(dir_ / "to"), "moved");
  EXPECT_FALSE(Files::Exists(dir_ / "from"));
}

}  // namespace
}  // namespace engine
