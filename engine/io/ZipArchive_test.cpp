/*
 * Builds small archives with libzip's own writer, opens them through ZipArchive, and compares what
 * it lists, reads and extracts with what went in. The fixture gives each test a folder named after
 * it, with an empty "out" inside as the place to extract to. Tree lists whatever landed there, so
 * a leftover temporary or a stray file shows up as one name too many. Two tests edit the bytes of
 * a finished archive, because the writer only produces consistent ones. That edit has to be
 * written back before Open, and it leaves the directory readable so that the failure comes from
 * extraction.
 */
#include "engine/io/ZipArchive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// For a symlink, content is the path the link points to, which is how ZIP stores links. For a
// folder entry content is ignored.
struct FixtureEntry {
  std::string name;
  std::string content;
  bool symlink = false;
};

// Writes a ZIP with libzip's writer; a name ending in "/" is a folder entry.
void MakeZip(const fs::path& path, const std::vector<FixtureEntry>& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  // An ASSERT in this helper returns from the helper only; the calling test carries on and then
  // fails at its own Open.
  ASSERT_NE(archive, nullptr) << code;
  for (const FixtureEntry& e : entries) {
    if (e.name.ends_with('/')) {
      ASSERT_GE(zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
      continue;
    }
    // The source borrows the string's bytes, and the final 0 tells libzip not to free them. They
    // are read when zip_close writes the archive, so entries must stay alive and unchanged until
    // then.
    zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
    ASSERT_NE(source, nullptr);
    const zip_int64_t index =
        zip_file_add(archive, e.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << zip_strerror(archive);
    if (e.symlink) {
      // For Unix entries the upper 16 bits of the external attributes hold the file mode. S_IFLNK
      // | 0777 is 0xA1FF, so the stored value is 0xA1FF0000; without it the entry would be an
      // ordinary file containing a path.
      ASSERT_EQ(zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                                 ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16),
                0);
    }
  }
  ASSERT_EQ(zip_close(archive), 0);
}

class ZipArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Paths::TempDir() / ("zip-" + std::string(::testing::UnitTest::GetInstance()
                                                        ->current_test_info()
                                                        ->name()));
    // Clears what an aborted earlier run may have left. "out" is created up front because Tree's
    // iterator throws on a missing folder, and some tests list it when nothing was extracted.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      names.push_back(fs::relative(entry.path(), root).string());
    }
    // Directory iteration has no specified order, so the names are sorted to let tests compare
    // against a fixed list. Folders are listed too, without a trailing slash.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(ZipArchiveTest, ListsReadsAndExtracts) {
  const std::string big(300000, 'z');
  // "sub/" has an entry of its own but "sub/deep/" has none, so extraction must create that parent
  // from the file's name.
  MakeZip(dir_ / "a.zip", {{"top.txt", "hello"}, {"sub/", ""}, {"sub/deep/data.bin", big}});
  ZipArchive zip;
  ASSERT_TRUE(zip.Open(dir_ / "a.zip"));
  ASSERT_EQ(zip.Entries().size(), 3u);
  const ZipEntry* top = zip.Find("top.txt");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->size, 5u);
  EXPECT_EQ(top->crc, 0x3610a686u);  // CRC-32 of "hello"
  EXPECT_FALSE(top->isDirectory);
  EXPECT_TRUE(zip.Find("sub/")->isDirectory);
  EXPECT_EQ(zip.Find("sub/deep/data.bin")->size, big.size());
  EXPECT_LT(zip.Find("sub/deep/data.bin")->compressedSize, big.size());

  auto bytes = zip.Read("top.txt");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hello");
  std::string error;
  EXPECT_FALSE(zip.Read("nope", &error).has_value());

  ASSERT_TRUE(zip.ExtractAll(dir_ / "out" / "all", &error)) << error;
  EXPECT_THAT(Tree(dir_ / "out" / "all"),
              ElementsAre("sub", "sub/deep", "sub/deep/data.bin", "top.txt"));
  EXPECT_EQ(Files::ReadText(dir_ / "out" / "all" / "sub/deep/data.bin"), big);

  ASSERT_TRUE(zip.Extract("sub/deep/data.bin", dir_ / "out" / "one", &error)) << error;
  EXPECT_THAT(Tree(dir_ / "out" / "one"), ElementsAre("sub", "sub/deep", "sub/deep/data.bin"));
}

TEST_F(ZipArchiveTest, UnsafeEntriesRefuseTheWholeArchive) {
  // The bad entry comes second in each archive. A check made entry by entry during extraction
  // would already have written good.txt by the time it reached the bad one.
  const std::vector<std::vector<FixtureEntry>> archives = {
      {{"good.txt", "fine"}, {"../escaped.txt", "bad"}},
      {{"good.txt", "fine"}, {"/tmp/absolute.txt", "bad"}},
      {{"good.txt", "fine"}, {"sub/../../escaped.txt", "bad"}},
      {{"good.txt", "fine"}, {"..\\escaped.txt", "bad"}},
      {{"good.txt", "fine"}, {"link", "/etc/passwd", true}},
  };
  for (std::size_t i = 0; i < archives.size(); ++i) {
    SCOPED_TRACE(archives[i][1].name);
    const fs::path file = dir_ / ("bad" + std::to_string(i) + ".zip");
    MakeZip(file, archives[i]);
    ZipArchive zip;
    ASSERT_TRUE(zip.Open(file));
    const fs::path target = dir_ / "out" / "target";
    std::string error;
    EXPECT_FALSE(zip.ExtractAll(target, &error));
    EXPECT_THAT(error, HasSubstr(archives[i][1].name));
    EXPECT_FALSE(fs::exists(target));  // nothing at all, not even the good entry
    EXPECT_FALSE(zip.Extract(archives[i][1].name, target, &error));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(zip.Extract("good.txt", target, &error)) << error;  // the safe one alone is fine
    // The next pass expects the target to be missing again, and the final Tree check expects "out"
    // to be empty.
    fs::remove_all(target);
  }
  EXPECT_FALSE(fs::exists(dir_ / "escaped.txt"));
  // Both "../escaped.txt" and "sub/../../escaped.txt" resolve to one level above out/target, which
  // is this path.
  EXPECT_FALSE(fs::exists(dir_ / "out" / "escaped.txt"));
  EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
  EXPECT_THAT(Tree(dir_ / "out"), IsEmpty());
}

TEST_F(ZipArchiveTest, DamagedEntryLeavesNoFile) {
  const std::string content(5000, 'q');
  MakeZip(dir_ / "c.zip", {{"ok.txt", "fine"}, {"data.txt", content}});
  // Flip bytes inside the compressed data of the second entry.
  auto bytes = *Files::ReadBytes(dir_ / "c.zip");
  const std::string marker = "data.txt";
  // The first match is the name in the entry's local header, which sits just ahead of its data;
  // the central directory repeats the name at the end of the file.
  auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  ASSERT_NE(at, bytes.end());
  const std::size_t offset = static_cast<std::size_t>(at - bytes.begin()) + marker.size() + 4;
  // XOR with a nonzero value changes every byte it touches, so the damage does not depend on what
  // the compressor wrote.
  for (std::size_t i = 0; i < 6; ++i) bytes[offset + i] ^= 0x5A;
  ASSERT_TRUE(Files::WriteBytes(dir_ / "c.zip", bytes));

  ZipArchive zip;
  // Opening still works because the central directory is intact; the damage is only met when the
  // entry's data is read.
  ASSERT_TRUE(zip.Open(dir_ / "c.zip"));
  std::string error;
  EXPECT_FALSE(zip.ExtractAll(dir_ / "out", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_THAT(Tree(dir_ / "out"), ElementsAre("ok.txt"));  // no partial data.txt, no temp
}

TEST_F(ZipArchiveTest, OpenFailsCleanly) {
  std::string error;
  ZipArchive zip;
  EXPECT_FALSE(zip.Open(dir_ / "missing.zip", &error));
  EXPECT_THAT(error, HasSubstr("missing.zip"));
  ASSERT_TRUE(Files::WriteText(dir_ / "not.zip", "this is not an archive"));
  // The same object is used again after a failed Open, and must end up closed.
  EXPECT_FALSE(zip.Open(dir_ / "not.zip", &error));
  EXPECT_FALSE(zip.IsOpen());
  EXPECT_FALSE(zip.ExtractAll(dir_ / "out", &error));
}

// Rewrites the uncompressed size that the local header and the central
// directory give for `name` (both say the same in a well-made archive).
void SetStoredSize(std::vector<std::uint8_t>& bytes, const std::string& name, std::uint32_t size) {
  auto put32 = [&](std::size_t at) {
    // Little-endian, as ZIP stores its numbers: 8192 is 0x2000 and becomes 00 20 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(size >> (8 * i));
  };
  // 46 is the fixed length of a central directory header, the longer of the two kinds, so this
  // bound keeps the name comparison inside the buffer for both.
  for (std::size_t at = 0; at + 46 + name.size() <= bytes.size(); ++at) {
    const bool local = bytes[at] == 'P' && bytes[at + 1] == 'K' && bytes[at + 2] == 3 && bytes[at + 3] == 4;
    const bool central = bytes[at] == 'P' && bytes[at + 1] == 'K' && bytes[at + 2] == 1 && bytes[at + 3] == 2;
    // The name follows the fixed part of the header, 30 bytes in a local one and 46 in a central
    // one. The uncompressed size sits at offset 22 or 24 respectively.
    const std::size_t nameAt = at + (local ? 30 : 46);
    if ((local || central) && std::equal(name.begin(), name.end(), bytes.begin() + nameAt)) {
      put32(at + (local ? 22 : 24));
    }
  }
}

TEST_F(ZipArchiveTest, ALimitedExtractStopsOnePastTheLimit) {
  const std::string big(8u << 20, 'z');  // 8 MiB that deflate to a few KiB
  MakeZip(dir_ / "d.zip", {{"bundle", big}});
  auto bytes = *Files::ReadBytes(dir_ / "d.zip");
  SetStoredSize(bytes, "bundle", 8192);
  ASSERT_TRUE(Files::WriteBytes(dir_ / "d.zip", bytes));

  ZipArchive zip;
  ASSERT_TRUE(zip.Open(dir_ / "d.zip"));
  ASSERT_EQ(zip.Find("bundle")->size, 8192u);  // the header claims 8 KiB
  std::string error;
  // The limit equals the size the header claims, so comparing the two numbers would let the entry
  // through. Only counting the bytes as they inflate can stop it.
  EXPECT_FALSE(zip.Extract("bundle", dir_ / "out", &error, 8192));
  EXPECT_THAT(error, ::testing::HasSubstr("more than 8192 bytes"));
  EXPECT_TRUE(Tree(dir_ / "out").empty());  // neither the file nor its temporary

  // An honest entry within its limit extracts whole; one byte less is refused.
  MakeZip(dir_ / "e.zip", {{"small", std::string(5000, 's')}});
  ZipArchive honest;
  ASSERT_TRUE(honest.Open(dir_ / "e.zip"));
  EXPECT_FALSE(honest.Extract("small", dir_ / "out", &error, 4999));
  EXPECT_TRUE(Tree(dir_ / "out").empty());
  // The limit is inclusive: 5000 bytes pass a limit of 5000, while 4999 was refused above.
  ASSERT_TRUE(honest.Extract("small", dir_ / "out", &error, 5000)) << error;
  EXPECT_EQ(*Files::Size(dir_ / "out" / "small"), 5000u);
}

}  // namespace
}  // namespace engine
