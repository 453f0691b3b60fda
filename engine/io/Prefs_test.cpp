/*
 * Checks the store against real files in a temporary folder, one folder per test. A typical test
 * changes one Prefs, saves it, and reads the result through a second Prefs on the same path, which
 * can know only what reached the disk. Warnings and errors are collected in logged_, so tests can
 * also check what was reported. The failure tests plant damaged or leftover files, or make a write
 * fail, and then inspect both the folder and the values in memory.
 */
#include "engine/io/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Gives each test its own folder and a log sink that writes into the fixture.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Paths::TempDir() / ("prefs-" + std::string(::testing::UnitTest::GetInstance()
                                                          ->current_test_info()
                                                          ->name()));
    // A run that was cut short may have left files here, and several tests depend on the exact
    // folder contents.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.json";
    Log::SetSink([this](LogLevel level, std::string_view, std::string_view text) {
      if (level >= LogLevel::Warning) logged_.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink captured this fixture, so it must be replaced before the fixture is destroyed.
    Log::SetSink({});
    fs::remove_all(dir_);
  }

  // The tests compare by position, so they rely on the names coming back sorted, "other.txt"
  // before "prefs.json...".
  std::vector<std::string> Names() { return *Files::List(dir_); }

  fs::path dir_;
  fs::path file_;
  std::vector<std::string> logged_;
};

TEST_F(PrefsTest, EachTypeRoundTripsThroughTheFile) {
  {
    Prefs prefs(file_);
    prefs.SetInt("count", -42);
    prefs.SetInt("max", INT32_MAX);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("whole", 2.0f);
    // A multi-byte UTF-8 character, quotes and a newline: the last two must be escaped in JSON and
    // restored on reading.
    prefs.SetString("name", "\xED\x95\x9C \"quoted\"\n");
    prefs.SetString("empty", "");
    ASSERT_TRUE(prefs.Save());
  }
  Prefs reloaded(file_);
  EXPECT_EQ(reloaded.GetInt("count"), -42);
  EXPECT_EQ(reloaded.GetInt("max"), INT32_MAX);
  // Exact equality is right here: widening a float to the double that JSON holds and narrowing it
  // again loses nothing.
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
  EXPECT_EQ(reloaded.GetInt("whole", 7), 7);  // stays a float
  EXPECT_EQ(reloaded.GetString("name"), "\xED\x95\x9C \"quoted\"\n");
  // A stored empty string counts as present, so the default must not take its place.
  EXPECT_TRUE(reloaded.HasKey("empty"));
  EXPECT_EQ(reloaded.GetString("empty", "default"), "");
  EXPECT_TRUE(logged_.empty());
}

TEST_F(PrefsTest, DefaultsTypesAndDeletion) {
  Prefs prefs(file_);
  EXPECT_FALSE(prefs.HasKey("k"));
  EXPECT_EQ(prefs.GetInt("k", 5), 5);
  EXPECT_EQ(prefs.GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(prefs.GetString("k", "d"), "d");

  prefs.SetString("k", "text");
  EXPECT_EQ(prefs.GetInt("k", 9), 9);  // wrong type reads as the default
  prefs.SetInt("k", 3);                // another type replaces the value
  EXPECT_EQ(prefs.GetString("k", "d"), "d");
  EXPECT_EQ(prefs.GetInt("k"), 3);

  // SetFloat refuses the value before touching the map, so the key does not come into being.
  prefs.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(prefs.HasKey("f"));

  prefs.SetInt("other", 1);
  prefs.DeleteKey("k");
  EXPECT_FALSE(prefs.HasKey("k"));
  EXPECT_TRUE(prefs.HasKey("other"));
  prefs.DeleteKey("never-there");
  ASSERT_TRUE(prefs.Save());
  // The temporary store reads the file afresh, which shows that the deletion was saved and not
  // just made in memory.
  EXPECT_FALSE(Prefs(file_).HasKey("k"));

  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("other"));
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(Prefs(file_).HasKey("other"));
}

TEST_F(PrefsTest, UnsavedChangesAreNotWrittenAndLoadReplacesThem) {
  Prefs prefs(file_);
  prefs.SetInt("saved", 1);
  ASSERT_TRUE(prefs.Save());
  prefs.SetInt("unsaved", 2);
  // A second store on the same path sees the file, not the first store's pending change.
  EXPECT_FALSE(Prefs(file_).HasKey("unsaved"));
  EXPECT_TRUE(prefs.Load(file_));
  EXPECT_FALSE(prefs.HasKey("unsaved"));
  EXPECT_EQ(prefs.GetInt("saved"), 1);

  EXPECT_TRUE(prefs.Load(dir_ / "missing.json"));  // missing: empty, fine
  EXPECT_FALSE(prefs.HasKey("saved"));
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::string garbage = "{\"version\":1,\"values\":{\"a\":{\"i\":1}";  // cut short
  // The first and last fail to parse. "[1,2,3]" is valid JSON but not an object, so it takes the
  // other path to MoveAside.
  const std::vector<std::string> corruptions = {garbage, "[1,2,3]", "\x01\x02\x03"};
  for (const std::string& content : corruptions) {
    SCOPED_TRACE(content);
    // The previous round left a set-aside copy and a newly saved file, which would upset the count
    // of names below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(Files::WriteText(file_, content));
    ASSERT_TRUE(Files::WriteText(dir_ / "other.txt", "keep"));
    logged_.clear();

    Prefs prefs(file_);
    // This first access triggers the read; the constructor alone would neither move nor log
    // anything.
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_THAT(logged_, SizeIs(1));
    EXPECT_THAT(logged_[0], HasSubstr("moved to"));

    auto names = Names();
    ASSERT_THAT(names, SizeIs(2));
    EXPECT_THAT(names[0], StartsWith("other.txt"));
    EXPECT_THAT(names[1], StartsWith("prefs.json.corrupt-"));
    EXPECT_EQ(Files::ReadText(dir_ / names[1]), content);  // kept for a look
    EXPECT_EQ(Files::ReadText(dir_ / "other.txt"), "keep");

    prefs.SetInt("a", 2);
    // The damaged file has been renamed away, so this creates a new one and the store stays
    // usable.
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(file_).GetInt("a"), 2);
  }
}

// Each bad entry breaks a different rule: "big" is beyond the int range, "wrong" has a number
// under "s", "two" has two members, and "bare" is not an object.
TEST_F(PrefsTest, MalformedEntriesAreSkippedAndTheRestKept) {
  ASSERT_TRUE(Files::WriteText(
      file_, R"({"version":1,"values":{"good":{"i":4},"big":{"i":99999999999},)"
             R"("wrong":{"s":5},"two":{"i":1,"f":2.0},"bare":3,"f":{"f":1.25}}})"));
  Prefs prefs(file_);
  EXPECT_EQ(prefs.GetInt("good"), 4);
  EXPECT_EQ(prefs.GetFloat("f"), 1.25f);
  for (const char* key : {"big", "wrong", "two", "bare"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
  EXPECT_TRUE(Files::Exists(file_));  // not set aside: the file itself is sound
}

TEST_F(PrefsTest, SaveInterruptedBeforeTheRenameKeepsTheOldFile) {
  {
    Prefs prefs(file_);
    prefs.SetString("name", "old");
    ASSERT_TRUE(prefs.Save());
  }
  // A crash between writing the temporary file and renaming it leaves that
  // file half-written beside the good one.
  ASSERT_TRUE(Files::WriteText(dir_ / ".prefs.json.tmp-Ab12Cd", "{\"version\":1,\"val"));
  // Loading opens just the store's own path, so the leftover beside it plays no part.
  Prefs after(file_);
  EXPECT_EQ(after.GetString("name"), "old");
  after.SetString("name", "new");
  ASSERT_TRUE(after.Save());
  EXPECT_EQ(Prefs(file_).GetString("name"), "new");
}

TEST_F(PrefsTest, SaveThatFailsWhileWritingKeepsTheOldFile) {
  {
    Prefs prefs(file_);
    prefs.SetString("name", "old");
    ASSERT_TRUE(prefs.Save());
  }
  Prefs prefs(file_);
  // Far longer than the 512-byte cap set below, so the save cannot fit.
  prefs.SetString("name", std::string(4096, 'n'));

  // Cap the size of files this process may write: the temporary file fails
  // part-way, as on a full disk.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which Save
  // can report.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowering the soft limit alone lets the process raise it again afterwards without privileges.
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // Kept in a variable so that the limit and handler are restored before any check can print or
  // leave the test.
  const bool saved_ok = prefs.Save();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved_ok);
  EXPECT_THAT(logged_, testing::Contains(HasSubstr("saving failed")));
  EXPECT_THAT(Names(), testing::ElementsAre("prefs.json"));  // no temporary file left
  EXPECT_EQ(Prefs(file_).GetString("name"), "old");
  EXPECT_EQ(prefs.GetString("name"), std::string(4096, 'n'));  // still in memory
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Prefs(file_).GetString("name"), std::string(4096, 'n'));
}

TEST_F(PrefsTest, SharedInstanceLivesInTheDataFolder) {
  // Must precede the first use of the instance, which fixes its path at that moment.
  Paths::SetDataDir(dir_ / "data");
  Prefs& prefs = Prefs::Instance();
  // The instance lives for the process; when an earlier run of this test
  // used it, point it at the same place by hand.
  if (!prefs.File().empty()) prefs.Load(dir_ / "data" / "prefs.json");
  // On a fresh instance this call also fills in the path, so the check of File() has to follow it.
  EXPECT_FALSE(prefs.HasKey("x"));
  EXPECT_EQ(prefs.File(), dir_ / "data" / "prefs.json");
  prefs.SetInt("x", 1);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Prefs(dir_ / "data" / "prefs.json").GetInt("x"), 1);
  Paths::SetDataDir({});
}

}  // namespace
}  // namespace engine
