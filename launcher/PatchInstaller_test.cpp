/*
 * Builds real archives from small source files in a temp folder and runs whole-package staging on
 * them, once with a matching package and then with six that each have one thing wrong. Add writes
 * a source file and lists it in the manifest, and Package stamps the manifest with the size and
 * MD5 of the archive it has just written. A bad case therefore gets past the outer archive check
 * and fails on its contents, unless it changes the size afterwards. The last test uses a manifest
 * on which Package was never called.
 */
#include "launcher/PatchInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "assets/BundleFileDB.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace {

namespace fs = std::filesystem;

// The whole package: a manifest of two bundles and the index, and archives
// made from files of a source folder.
class PatchInstallerPackageTest : public ::testing::Test {
 protected:
  // Clearing the folder first removes what an interrupted earlier run left behind. The order of
  // the Add calls becomes the manifest order that the first test expects in `staged`.
  void SetUp() override {
    dir_ = engine::Paths::TempDir() / "patch-installer-package";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "install");
    fs::create_directories(dir_ / "source");
    Add("a.unknown.assets", "bundle a");
    Add("b.unknown.assets", "bundle b");
    Add("filedb.unknown.json", BundleFileDB{}.ToJson());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes the file before describing it, because Describe works from the path on disk. A failed
  // write returns from Add alone, so the manifest then gains no entry.
  void Add(const std::string& name, const std::string& content) {
    ASSERT_TRUE(engine::Files::WriteText(dir_ / "source" / name, content));
    manifest_.versions.push_back(*BundlePacker::Describe(name, dir_ / "source" / name, {}));
  }

  // An archive of the named source files (entry name, source name), with
  // the manifest's package size and MD5 made to match it.
  fs::path Package(const std::vector<std::pair<std::string, std::string>>& entries) {
    // WriteArchive takes the path first and the entry name second, the reverse of the pairs in
    // `entries`. Keeping the two names apart lets a case store one file's bytes under another
    // file's name.
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& [entry, source] : entries) files.emplace_back(dir_ / "source" / source, entry);
    // The archive lies in the staging folder under a name no manifest entry uses, so the later
    // checks for staged files do not mistake it for one.
    const fs::path archive = files_.Staging() / "all_package_r.zip";
    EXPECT_TRUE(BundlePacker::WriteArchive(files, archive));
    // Both values come from the finished archive, so a test that wants them wrong must change them
    // after this call.
    manifest_.all_package_file_size = static_cast<std::int64_t>(*engine::Files::Size(archive));
    manifest_.all_package_compressed_md5 = PatchFiles::ComputeMD5FromFile(archive);
    return archive;
  }

  // Each entry holds the source file of its own name, which is the one arrangement the manifest
  // accepts.
  std::vector<std::pair<std::string, std::string>> Whole() {
    return {{"a.unknown.assets", "a.unknown.assets"},
            {"b.unknown.assets", "b.unknown.assets"},
            {"filedb.unknown.json", "filedb.unknown.json"}};
  }

  fs::path dir_;
  // Spells the folder out again because member initializers run before SetUp has given `dir_` a
  // value.
  PatchFiles files_{fs::path(engine::Paths::TempDir() / "patch-installer-package" / "install"), "unknown"};
  BundleVersions manifest_;
};

TEST_F(PatchInstallerPackageTest, AWholePackageIsStagedFileByFileInManifestOrder) {
  const fs::path archive = Package(Whole());
  std::vector<std::string> staged;
  std::string error;
  ASSERT_TRUE(PatchInstaller::StagePackageArchive(files_, manifest_, archive, &staged, &error)) << error;
  EXPECT_EQ(staged, (std::vector<std::string>{"a.unknown.assets", "b.unknown.assets", "filedb.unknown.json"}));
  EXPECT_EQ(engine::Files::ReadText(files_.Staging() / "b.unknown.assets").value_or(""), "bundle b");
  // Nothing reached the install folder itself.
  EXPECT_FALSE(engine::Files::Exists(files_.folder() / "a.unknown.assets"));
}

TEST_F(PatchInstallerPackageTest, APackageThatIsNotTheManifestsStagesNothing) {
  Add("extra.txt", "not listed");
  // Add listed the file as its last step, so dropping the last entry removes exactly that one.
  manifest_.versions.pop_back();  // "extra.txt" is a source file only
  // Written directly rather than through Add, so it stays unlisted. With the lengths equal at 8
  // bytes, only the MD5 can tell the two apart.
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "source" / "other", "bundle B"));  // same length as "bundle b"
  struct Case {
    const char* why;
    std::vector<std::pair<std::string, std::string>> entries;
    // When set, the size in the manifest is moved off by one byte while the archive itself stays
    // whole.
    bool wrongSize = false;
  };
  const std::vector<Case> cases = {
      {"a listed file missing", {{"a.unknown.assets", "a.unknown.assets"}, {"filedb.unknown.json", "filedb.unknown.json"}}},
      {"an unlisted file", {{"a.unknown.assets", "a.unknown.assets"}, {"b.unknown.assets", "b.unknown.assets"},
                            {"filedb.unknown.json", "filedb.unknown.json"}, {"extra.txt", "extra.txt"}}},
      {"a file in a folder", {{"a.unknown.assets", "a.unknown.assets"}, {"b.unknown.assets", "b.unknown.assets"},
                              {"filedb.unknown.json", "filedb.unknown.json"}, {"x/a.unknown.assets", "a.unknown.assets"}}},
      {"a file of other bytes", {{"a.unknown.assets", "a.unknown.assets"}, {"b.unknown.assets", "other"},
                                 {"filedb.unknown.json", "filedb.unknown.json"}}},
      {"an index that is none", {{"a.unknown.assets", "a.unknown.assets"}, {"b.unknown.assets", "b.unknown.assets"},
                                 {"filedb.unknown.json", "a.unknown.assets"}}},
      {"an archive of another size", {{"a.unknown.assets", "a.unknown.assets"}, {"b.unknown.assets", "b.unknown.assets"},
                                      {"filedb.unknown.json", "filedb.unknown.json"}}, true},
  };
  // The iterator stays valid through the loop, since Package and the cases assign to existing
  // fields and never grow or shrink `versions`.
  const auto index = std::find_if(manifest_.versions.begin(), manifest_.versions.end(),
                                  [](const BundleVersion& v) { return v.bundleName == "filedb.unknown.json"; });
  // One case overwrites the index entry, so each pass starts by restoring it from this copy.
  const BundleVersion realIndex = *index;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    *index = realIndex;
    if (std::string(c.why) == "an index that is none") {
      // Listed with the bytes it holds, so only the index check refuses it.
      *index = *BundlePacker::Describe("filedb.unknown.json", dir_ / "source" / "a.unknown.assets", {});
    }
    const fs::path archive = Package(c.entries);
    // Has to follow Package, which would otherwise set the size back to the true one.
    if (c.wrongSize) manifest_.all_package_file_size += 1;
    // Starts with an entry so that the emptiness check below proves a failure clears the list, not
    // merely that nothing was added.
    std::vector<std::string> staged{"left over"};
    std::string error;
    EXPECT_FALSE(PatchInstaller::StagePackageArchive(files_, manifest_, archive, &staged, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(staged.empty());
    // Covers files that may have been staged before the bad one was reached: they must be gone as
    // well.
    for (const char* name : {"a.unknown.assets", "b.unknown.assets", "filedb.unknown.json", "extra.txt"}) {
      EXPECT_FALSE(engine::Files::Exists(files_.Staging() / name)) << name;
    }
  }
}

// Package is not called here, so the manifest's package fields keep their defaults. The path given
// is just an existing file, and the exact message shows that the refusal came from the manifest
// and not from a mismatch.
TEST_F(PatchInstallerPackageTest, AManifestWithoutAPackageNamesNone) {
  std::string error;
  EXPECT_FALSE(PatchInstaller::PackageMatches(manifest_, dir_ / "source" / "a.unknown.assets", &error));
  EXPECT_EQ(error, "the manifest names no whole package");
}

}  // namespace
