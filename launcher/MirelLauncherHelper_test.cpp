/*
 * Exercises the launcher's static helpers on real files, archives and links in a scratch folder
 * that acts as the install folder. Helpers that work on that folder read its path, and some also
 * PatchRevision, from process-wide state, so the fixture sets the path before a test and clears
 * both afterwards. A test builds its files, calls a helper and looks at the folder again, which
 * checks the effect on disk along with the returned value.
 */
#include "launcher/MirelLauncherHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/MirelHelper.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "launcher/AsyncUncompressZipRequest.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace {

namespace fs = std::filesystem;

class MirelLauncherHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = engine::Paths::TempDir() / "launcher-helper";
    // An aborted run can leave the folder behind; starting empty matters because the marker and
    // listing tests expect exactly the files they write themselves.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    MirelHelper::SetInstallAssetBundlePath(dir_.string());
  }
  void TearDown() override {
    // PatchRevision is a static that outlives the test, so a left-over "r5" would leak into the
    // names of the next one.
    MirelLauncherHelper::PatchRevision.clear();
    MirelHelper::SetInstallAssetBundlePath({});
    fs::remove_all(dir_);
  }
  fs::path dir_;
  RecordingPlatform platform_;
  // Holds the address of platform_ and is declared after it, so it is destroyed first, while
  // platform_ still exists.
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

TEST_F(MirelLauncherHelperTest, PathsOfTheManifestAndTheRevisionFolder) {
  EXPECT_EQ(MirelLauncherHelper::PatchMetaFileName(), "patch.unknown.json");
  EXPECT_EQ(MirelLauncherHelper::TempPatchMetaFilePath(), dir_.string() + "/tmp.patch.unknown.json");
  EXPECT_EQ(MirelLauncherHelper::PatchMetaFileURL("http://h/p"), "http://h/p/patch.unknown.json");
  MirelLauncherHelper::PatchRevision = "r5";
  EXPECT_EQ(MirelLauncherHelper::PatchDownloadRevisionPath(), dir_.string() + "/download/r5");
  EXPECT_EQ(MirelLauncherHelper::PatchDownloadRevisionSubPath(), "/download/r5");
  EXPECT_EQ(MirelLauncherHelper::PatchAssetFileURL("http://h/p", "ui.assets.zip"), "http://h/p/ui.assets.zip");
}

TEST_F(MirelLauncherHelperTest, HashMarkersOfTheRevision) {
  MirelLauncherHelper::PatchRevision = "r5";
  EXPECT_EQ(MirelLauncherHelper::MakeHashFile("ui.assets", "r5"), dir_.string() + "/ui.assets.r5");
  EXPECT_FALSE(MirelLauncherHelper::ExistHashFile("ui.assets", "r5"));
  EXPECT_FALSE(MirelLauncherHelper::DeleteHashFile("ui.assets", "r5"));
  EXPECT_TRUE(MirelLauncherHelper::WriteHashFile("ui.assets"));
  EXPECT_FALSE(MirelLauncherHelper::WriteHashFile("ui.assets"));  // already there
  // The length is passed because the second byte is zero; built from the literal alone, the string
  // would end after the first byte.
  EXPECT_EQ(engine::Files::ReadText(dir_ / "ui.assets.r5").value_or(""), std::string("\x02\x00", 2));
  EXPECT_TRUE(MirelLauncherHelper::ExistHashFile("ui.assets", "r5"));
  EXPECT_FALSE(MirelLauncherHelper::ExistHashFile("ui.assets", "r6"));
  EXPECT_TRUE(MirelLauncherHelper::DeleteHashFile("ui.assets", "r5"));
  EXPECT_FALSE(engine::Files::Exists(dir_ / "ui.assets.r5"));
}

TEST_F(MirelLauncherHelperTest, MarkersStayInTheInstallFolder) {
  for (const char* name : {"../ui", "a/b", "", ".."}) {
    EXPECT_EQ(MirelLauncherHelper::MakeHashFile(name, "r5"), "") << name;
  }
  EXPECT_EQ(MirelLauncherHelper::MakeHashFile("ui", "../r5"), "");
  MirelLauncherHelper::PatchRevision = "../../escape";
  // WriteHashFile takes no revision argument, so the bad part comes in through PatchRevision and
  // has to be caught there as well.
  EXPECT_FALSE(MirelLauncherHelper::WriteHashFile("ui"));
  EXPECT_FALSE(engine::Files::Exists(dir_.parent_path().parent_path() / "ui.escape"));
}

TEST_F(MirelLauncherHelperTest, CheckNeedPatchAndMd5) {
  BundleVersion next{.bundleName = "ui", .hash = "ABC", .md5 = {}, .comp_md5 = {}};
  BundleVersion installed{.bundleName = "ui", .hash = "abc", .md5 = {}, .comp_md5 = {}};
  EXPECT_EQ(MirelLauncherHelper::CheckNeedPatch(next, nullptr), -2);
  // The installed entry alone is not enough: the hashes already differ here, yet without the file
  // "ui" on disk the answer is -1, not 1.
  EXPECT_EQ(MirelLauncherHelper::CheckNeedPatch(next, &installed), -1);
  // An empty file suffices, since the check compares the two recorded hashes and asks of the file
  // only whether it exists; changing installed.hash alone turns 1 into 0.
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "ui", ""));
  EXPECT_EQ(MirelLauncherHelper::CheckNeedPatch(next, &installed), 1);  // letter case counts
  installed.hash = "ABC";
  EXPECT_EQ(MirelLauncherHelper::CheckNeedPatch(next, &installed), 0);
  // The MD5 of zero bytes, because "ui" was written empty. A file that cannot be read gives ""
  // instead, so the two cases stay distinct.
  EXPECT_EQ(MirelLauncherHelper::ComputeMD5FromFile(dir_ / "ui"), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(MirelLauncherHelper::ComputeMD5FromFile(dir_ / "none"), "");
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "broken.json", "{"));
  EXPECT_FALSE(MirelLauncherHelper::ReadBundleVersions(dir_ / "broken.json").has_value());
}

TEST_F(MirelLauncherHelperTest, UnpackingReportsItsOutcome) {
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "src", "bundle bytes"));
  // The archive holds the bytes under the entry name "ui", which is why they turn up as out/ui and
  // not as out/src.
  ASSERT_TRUE(BundlePacker::WriteArchive(dir_ / "src", "ui", dir_ / "ui.zip"));
  AsyncUncompressZipRequest good;
  good.zipFilePath = (dir_ / "ui.zip").string();
  good.destFilePath = (dir_ / "out").string();
  MirelLauncherHelper::UncompressZipFile(good);
  EXPECT_TRUE(good.IsComplete());
  EXPECT_FALSE(good.IsError());
  EXPECT_EQ(engine::Files::ReadText(dir_ / "out" / "ui").value_or(""), "bundle bytes");

  ASSERT_TRUE(engine::Files::WriteText(dir_ / "bad.zip", "not a zip"));
  AsyncUncompressZipRequest bad;
  bad.zipFilePath = (dir_ / "bad.zip").string();
  bad.destFilePath = (dir_ / "out").string();
  MirelLauncherHelper::UncompressZipFile(bad);
  // Completion is reported on failure too, so a caller that polls IsComplete must still ask
  // IsError before it uses the files.
  EXPECT_TRUE(bad.IsComplete());
  EXPECT_TRUE(bad.IsError());
  EXPECT_FALSE(bad.message.empty());
}

}  // namespace

namespace {

// The whole package replaces the installed bundle files: only regular files
// directly in the install folder whose names end in ".assets" go; links
// (whatever they point at), folders and files of sub-folders stay.
TEST_F(MirelLauncherHelperTest, OnlyRegularAssetFilesOfTheFolderAreListedAndDeleted) {
  const fs::path outside = dir_.parent_path() / "launcher-helper-outside";
  fs::remove_all(outside);
  fs::create_directories(outside);
  ASSERT_TRUE(engine::Files::WriteText(outside / "target.assets", "outside"));
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "ui.unknown.assets", "old"));
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "b.assets", "old"));
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "notes.assets.txt", "kept"));
  ASSERT_TRUE(engine::Files::WriteText(dir_ / ".assets", "kept"));
  fs::create_directories(dir_ / "sub");
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "sub" / "deep.assets", "kept"));
  fs::create_directories(dir_ / "folder.assets");
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "folder.assets" / "inner.assets", "kept"));
  // The link's target is a regular ".assets" file, so a type check that followed links would
  // wrongly list this name.
  fs::create_symlink(outside / "target.assets", dir_ / "linked.assets");
  fs::create_directory_symlink(outside, dir_ / "linkedfolder.assets");

  // Sorted by name: "b.assets" comes first although it was written second.
  EXPECT_EQ(MirelLauncherHelper::ListOldAssetFiles(), (std::vector<std::string>{"b.assets", "ui.unknown.assets"}));

  struct Case {
    const char* name;
    bool deleted;
  };
  // The order of the rows matters: the last one repeats the first, whose file has been deleted by
  // then, and so must fail.
  const Case cases[] = {{"ui.unknown.assets", true},  {"b.assets", true},          {"linked.assets", false},
                        {"linkedfolder.assets", false}, {"folder.assets", false},   {"sub/deep.assets", false},
                        {"../launcher-helper-outside/target.assets", false},       {"notes.assets.txt", false},
                        {"missing.assets", false},      {"ui.unknown.assets", false}};  // already gone
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(MirelLauncherHelper::DeleteOldAssetFile(c.name, &error), c.deleted);
    EXPECT_EQ(error.empty(), c.deleted) << error;
  }
  EXPECT_EQ(engine::Files::ReadText(outside / "target.assets").value_or(""), "outside");
  EXPECT_TRUE(fs::is_symlink(dir_ / "linked.assets"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "linkedfolder.assets"));
  EXPECT_TRUE(engine::Files::IsFile(dir_ / "folder.assets" / "inner.assets"));
  EXPECT_TRUE(engine::Files::IsFile(dir_ / "sub" / "deep.assets"));
  EXPECT_TRUE(engine::Files::IsFile(dir_ / "notes.assets.txt"));
  EXPECT_TRUE(MirelLauncherHelper::ListOldAssetFiles().empty());
  // TearDown clears only dir_, and this folder is its sibling.
  fs::remove_all(outside);
}

TEST_F(MirelLauncherHelperTest, TheWholePackageIsNamedByTheRevision) {
  MirelLauncherHelper::PatchRevision = "r5";
  EXPECT_EQ(MirelLauncherHelper::AllPackageFileName(), "all_package_r5.zip");
}

}  // namespace
