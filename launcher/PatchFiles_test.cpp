/*
 * Tests the naming, checking and promotion of installed files against real files in a temporary
 * folder. The fixture gives each test an empty folder, and Entry writes a file together with the
 * manifest entry that describes it. The tests then alter one field of such an entry, or remove the
 * file, to see which check notices.
 */
#include "launcher/PatchFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace {

namespace fs = std::filesystem;

// The folder has the same name for each test, so two of these tests must not run at the same time.
class PatchFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = engine::Paths::TempDir() / "patch-files";
    // Clears what an aborted earlier run may have left, since TearDown does not run after a crash.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Length and MD5 are taken from the file just written, so the returned entry passes IsInstalled
  // until a test changes it or the file.
  BundleVersion Entry(const std::string& name, const std::string& content, const std::string& hash = "h1") {
    EXPECT_TRUE(engine::Files::WriteText(dir_ / name, content));
    BundleVersion v;
    v.bundleName = name;
    v.hash = hash;
    v.volume = static_cast<std::int64_t>(content.size());
    v.md5 = PatchFiles::ComputeMD5FromFile(dir_ / name);
    return v;
  }

  fs::path dir_;
};

TEST_F(PatchFilesTest, NamesAreLowerCaseAndIndexFilesAreTheirOwnKind) {
  PatchFiles files(dir_, "ANDROID");
  EXPECT_EQ(files.ManifestName("patch.startup"), "patch.startup.android.json");
  EXPECT_EQ(files.TempManifest("patch").filename(), "tmp.patch.android.json");
  EXPECT_EQ(files.IndexName(), "filedb.android.json");
  EXPECT_TRUE(PatchFiles::IsIndexKind("filedb.android.json"));
  EXPECT_FALSE(PatchFiles::IsIndexKind("ui_common"));
}

TEST_F(PatchFilesTest, OnlyPlainFileNamesReachTheFolder) {
  PatchFiles files(dir_, "unknown");
  // Covers the empty name, the two dot names, both kinds of slash, a space and a colon.
  for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "a b", "a:b"}) {
    EXPECT_FALSE(files.PathOf(bad).has_value()) << bad;
  }
  for (const char* good : {"ui_common", "auralsound.unknown.assets", "filedb.unknown.json", "a-b.c_d"}) {
    ASSERT_TRUE(files.PathOf(good).has_value()) << good;
    EXPECT_EQ(files.PathOf(good)->parent_path(), dir_);
  }
}

TEST_F(PatchFilesTest, ListingAndTheSizeAndMd5Check) {
  PatchFiles files(dir_, "unknown");
  BundleVersion same = Entry("same", "abc");
  BundleVersions current;
  current.versions = {same};
  EXPECT_FALSE(files.IsListed(same, &current));
  EXPECT_TRUE(files.IsListed(same, nullptr));  // nothing installed
  BundleVersion changed = same;
  // The file still has the right length and MD5, so only the differing hash can cause the listing.
  changed.hash = "h2";
  EXPECT_TRUE(files.IsListed(changed, &current));
  BundleVersion longer = same;
  // The file holds the 3 bytes of "abc" and the hash is equal, so the length 4 alone makes it
  // listed.
  longer.volume = 4;
  EXPECT_TRUE(files.IsListed(longer, &current));
  // This file exists on disk, but current.versions holds only "same", so the lookup finds no
  // installed entry.
  BundleVersion unknown = Entry("other", "x");
  EXPECT_TRUE(files.IsListed(unknown, &current));

  // A hash change with the right file is listed but needs no download; the
  // manifest's MD5 must be the upper-case text exactly, so a lower-case one
  // has the file fetched again.
  EXPECT_TRUE(files.IsInstalled(changed));
  BundleVersion lower = same;
  for (char& c : lower.md5) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ASSERT_NE(lower.md5, same.md5);
  EXPECT_FALSE(files.IsInstalled(lower));
  BundleVersion wrong = same;
  // The length 3 still fits, so the check gets as far as the MD5 and fails there.
  wrong.md5 = "00000000000000000000000000000000";
  EXPECT_FALSE(files.IsInstalled(wrong));
  // Comes last because the checks above need the file; from here on, a missing file gives not
  // installed and an empty MD5.
  fs::remove(dir_ / "same");
  EXPECT_FALSE(files.IsInstalled(same));
  EXPECT_EQ(PatchFiles::ComputeMD5FromFile(dir_ / "same"), "");
}

// Pins the letter case as well as the digits, because IsInstalled compares the text exactly.
TEST_F(PatchFilesTest, Md5IsUpperCaseHex) {
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "f", "abc"));
  EXPECT_EQ(PatchFiles::ComputeMD5FromFile(dir_ / "f"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_FALSE(PatchFiles::SameMd5("", ""));
}

TEST_F(PatchFilesTest, PromotionReplacesTheCurrentManifest) {
  PatchFiles files(dir_, "unknown");
  ASSERT_TRUE(engine::Files::WriteText(files.CurrentManifest("patch"), "old"));
  ASSERT_TRUE(engine::Files::WriteText(files.TempManifest("patch"), "new"));
  ASSERT_TRUE(files.Promote("patch"));
  EXPECT_EQ(*engine::Files::ReadText(files.CurrentManifest("patch")), "new");
  // The temp manifest must be gone, which shows that it was moved and not copied.
  EXPECT_FALSE(fs::exists(files.TempManifest("patch")));
}

// Of the six lines, two survive: "bad line" has no colon, "a:b:c" has two, "../up" is no plain
// name and the last is empty. The first result also shows that the "\r" is cut from the MD5.
TEST_F(PatchFilesTest, TheStaticDataListKeepsOnlyNameAndMd5LinesOfPlainNames) {
  const auto lines = PatchFiles::ParseMetaList(
      "gamedata.db:ABCDEF\r\nbad line\na:b:c\n../up:123\nsecond.db:abc\n\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"gamedata.db", "ABCDEF"}));
  EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"second.db", "abc"}));
}

}  // namespace
