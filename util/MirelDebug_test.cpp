/*
 * Checks the logging facade end to end: what it writes to the log folder, what it passes to the
 * engine log and what it drops. The facade keeps its state in statics, so the fixture resets the
 * switches, folder and clock before a test and flushes leftover buffers after it. File lines are
 * buffered, so a test logs, forces a flush with ClearAll or UpdateStreamWriter, and only then
 * reads the files back. Engine log lines arrive through a sink that fills the fixture's console
 * list.
 */
#include "util/MirelDebug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "util/DateTime.h"

namespace {

namespace fs = std::filesystem;

// The file's UTF-16LE text as ASCII (the tests write ASCII only).
std::string ReadUtf16(const fs::path& p) {
  // A file that cannot be read yields a marker text, so a comparison fails with a readable
  // message.
  auto bytes = engine::Files::ReadBytes(p);
  if (!bytes) return "<missing>";
  std::string out;
  std::size_t i = 0;
  // The byte-order mark is skipped if present; FF FE 61 00 starts at index 2 and gives "a".
  if (bytes->size() >= 2 && (*bytes)[0] == 0xFF && (*bytes)[1] == 0xFE) i = 2;
  for (; i + 1 < bytes->size(); i += 2) out += static_cast<char>((*bytes)[i]);
  return out;
}

class MirelDebugTest : public ::testing::Test {
 protected:
  // Order matters: Clear takes the folder from the root and the clock and does nothing while file
  // logging is off, so all three are set before it.
  void SetUp() override {
    root = engine::Paths::TempDir() / "logs";
    fs::remove_all(root);
    MirelDebug::SetRootName(root);
    core.nowTicks = DateTime::FromParts(2024, 3, 5, 12, 0, 1, 250, DateTime::Kind::Local)->Ticks();
    MirelDebug::bEnableLog = MirelDebug::bStackTrace = MirelDebug::bWriteTextFile = MirelDebug::bEnableIDLog = true;
    MirelDebug::bOnlyWriteControlID = false;
    MirelDebug::current_log_level = 0;
    MirelDebug::ClearSensitiveTexts();
    MirelDebug::Clear();
    engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view t) { console.emplace_back(t); });
  }
  // Buffers are flushed before the folder goes, so no line is carried into the next test. The sink
  // captures this fixture and must be unset before the fixture dies.
  void TearDown() override {
    MirelDebug::ClearAll();
    MirelDebug::bWriteTextFile = false;
    engine::Log::SetSink(nullptr);
    MirelDebug::SetRootName({});
    fs::remove_all(root);
  }
  fs::path Folder() const { return root / "2024-0305-12"; }
  fs::path root;
  // Declared before the face that is given its address, so it is destroyed after it; the same
  // holds for actors.
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  std::vector<std::string> console;
};

TEST_F(MirelDebugTest, FolderAndLineFormats) {
  EXPECT_EQ(MirelDebug::writeDataPath(), Folder().string());
  EXPECT_TRUE(fs::is_directory(Folder()));
  MirelDebug::LogWriteActor(false, "Ann", 0, "hit");
  MirelDebug::bStackTrace = false;
  MirelDebug::LogWrite(false, 0, "x");
  MirelDebug::ClearAll();
  EXPECT_EQ(ReadUtf16(Folder() / "AllLog.txt"), "Log[12:00:01.2500] : Ann - hit\nLog[12:00:01.2500] : x\n");
  std::string ann = ReadUtf16(Folder() / "id-Ann.txt");
  // Only the start is compared, because bStackTrace was on for this line; the unnamed line, logged
  // with it off, is compared whole.
  EXPECT_EQ(ann.rfind("\n12:00:01.2500[Log] : hit\n", 0), 0u) << ann;
  EXPECT_EQ(ann.back(), '\n');
  EXPECT_EQ(ReadUtf16(Folder() / "id-None_ID.txt"), "12:00:01.2500[Log] : x\n");
  EXPECT_TRUE(console.empty());
  // Raw bytes are needed here since ReadUtf16 drops the mark.
  auto raw = engine::Files::ReadBytes(Folder() / "AllLog.txt");
  EXPECT_EQ((*raw)[0], 0xFF);  // byte-order mark of a new file
}

TEST_F(MirelDebugTest, WithFileLoggingOffTheFolderIsNotMade) {
  // Hour 13 gives a folder other than the hour 12 one SetUp has already made.
  core.nowTicks = DateTime::FromParts(2024, 3, 5, 13, 0, 0, 0, DateTime::Kind::Local)->Ticks();
  MirelDebug::SetWriteText(false, 0);
  MirelDebug::Clear();
  EXPECT_FALSE(fs::exists(root / "2024-0305-13"));
  MirelDebug::SetWriteText(true, 0);
  MirelDebug::Clear();
  EXPECT_TRUE(fs::is_directory(root / "2024-0305-13"));
  EXPECT_EQ(MirelDebug::writeDataPath(), (root / "2024-0305-13").string());
}

TEST_F(MirelDebugTest, LevelsAndUnnamedLines) {
  MirelDebug::current_log_level = 1;
  MirelDebug::bEnableIDLog = false;
  // Level 2 is above the current level 1 and is dropped; level 1 passes.
  MirelDebug::LogWrite(false, 2, "dropped");
  MirelDebug::LogWarningWrite(true, 1, "warned");
  MirelDebug::LogErrorWrite("error");
  // Level 0 would pass, so it is the missing name that stops this line.
  MirelDebug::LogWriteActor(false, std::nullopt, 0, "null name");
  MirelDebug::ClearAll();
  EXPECT_EQ(ReadUtf16(Folder() / "AllLog.txt"), "Warning[12:00:01.2500] : warned\nError[12:00:01.2500] : error\n");
  EXPECT_NE(ReadUtf16(Folder() / "id-None_ID.txt").find("warned"), std::string::npos);  // also with ID log off
  EXPECT_EQ(console, (std::vector<std::string>{"warned"}));
}

TEST_F(MirelDebugTest, OnlyMeFilter) {
  MirelDebug::bOnlyWriteControlID = true;
  // With the filter on and no controlled actor, a named line is dropped while an unnamed one still
  // goes through.
  MirelDebug::LogWriteActor(false, "Bob", 0, "no actor");
  MirelDebug::LogWrite(false, 0, "unnamed");
  actors.controlActorId = 1;
  actors.spawned[1] = {};
  MirelDebug::LogWriteActor(false, "Bob", 0, "unnamed player");  // a player without a name yet hides no line
  actors.controlActorDisplayName = "Me";
  MirelDebug::LogWriteActor(false, "Bob", 0, "other");
  MirelDebug::LogWriteActor(false, "Me", 0, "mine");
  MirelDebug::ClearAll();
  EXPECT_EQ(ReadUtf16(Folder() / "AllLog.txt"),
            "Log[12:00:01.2500] : unnamed\nLog[12:00:01.2500] : Bob - unnamed player\n"
            "Log[12:00:01.2500] : Me - mine\n");
}

TEST_F(MirelDebugTest, BuffersFlushFiveSecondsAfterTheirFirstLine) {
  MirelDebug::LogWrite(false, 0, "a");
  MirelDebug::UpdateStreamWriter(2);
  MirelDebug::LogWrite(false, 0, "b");
  // 5 - 2 - 2.9 leaves 0.1, so nothing is written yet; the next 0.2 goes below zero. "b" did not
  // restart the count-down.
  MirelDebug::UpdateStreamWriter(2.9f);
  EXPECT_FALSE(fs::exists(Folder() / "AllLog.txt"));
  MirelDebug::UpdateStreamWriter(0.2f);
  EXPECT_EQ(ReadUtf16(Folder() / "AllLog.txt"), "Log[12:00:01.2500] : a\nLog[12:00:01.2500] : b\n");
  EXPECT_EQ(MirelDebug::BufferCount(), 0);
  MirelDebug::LogWrite(false, 0, "c");  // a new buffer with its own count-down
  // One buffer for AllLog.txt and one for id-None_ID.txt.
  EXPECT_EQ(MirelDebug::BufferCount(), 2);
}

TEST_F(MirelDebugTest, NamesThatReduceAlikeKeepFilesOfTheirOwn) {
  MirelDebug::LogWriteActor(true, "a_b", 0, "plain");
  MirelDebug::LogWriteActor(true, "a/b", 0, "slash");
  MirelDebug::LogWriteActor(true, "a.b", 0, "dot");
  MirelDebug::ClearAll();
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(Folder())) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 4u);  // AllLog.txt and one file per name
  EXPECT_NE(std::find(files.begin(), files.end(), "id-a_b.txt"), files.end()) << "a safe name keeps its file name";
  EXPECT_NE(ReadUtf16(Folder() / "id-a_b.txt").find("plain"), std::string::npos);
  // A missing file would pass this check too; the line before proves that the file exists.
  EXPECT_EQ(ReadUtf16(Folder() / "id-a_b.txt").find("slash"), std::string::npos);
}

TEST_F(MirelDebugTest, NamesCannotLeaveTheFolderAndSecretsAreMasked) {
  MirelDebug::AddSensitiveText("tok-123456");
  MirelDebug::LogWriteActor(true, "../../evil\\nname", 0, "token tok-123456 used");
  MirelDebug::ClearAll();
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(Folder())) files.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted before being indexed.
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0], "AllLog.txt");
  // A name that had to change keeps the hash of its own text in the file name.
  EXPECT_EQ(files[1].rfind("id-______evilname-", 0), 0u) << files[1];
  // Only the length is compared, which fixes the hash at eight characters whatever they are.
  EXPECT_EQ(files[1].size(), std::string("id-______evilname-12345678.txt").size()) << files[1];
  EXPECT_EQ(ReadUtf16(Folder() / "AllLog.txt").find("tok-123456"), std::string::npos);
  EXPECT_NE(ReadUtf16(Folder() / "AllLog.txt").find("token *** used"), std::string::npos);
  EXPECT_EQ(console, (std::vector<std::string>{"token *** used"}));
}

TEST_F(MirelDebugTest, ConsoleFacadeAndHelpers) {
  MirelDebug::LogFormat("{0}+{1}", {1, 2});
  MirelDebug::SetEnableLog(false);
  MirelDebug::LogError("hidden");
  MirelDebug::SetEnableLog(true);
  EXPECT_EQ(console, (std::vector<std::string>{"1+2"}));
  // Months count as 30 days, so the result is no true day number: "2024-0131" and "2024-0201" both
  // give 738821.
  EXPECT_EQ(MirelDebug::GetDayByYMD("2024-0229"), 2024 * 365 + 2 * 30 + 29);
  EXPECT_THROW(MirelDebug::GetDayByYMD("2024"), std::invalid_argument);
  EXPECT_EQ(DebugStreamWriter::SanitizeFilePath("a/b\\c"), "a/b_c");
  // The class name depends on the call stack, so only the brace common to both outcomes is
  // checked.
  EXPECT_EQ(MirelDebug::CurrentClass().front(), '{');
}

TEST_F(MirelDebugTest, AWriteFailureIsLoggedNotThrown) {
  MirelDebug::LogWrite(false, 0, "x");
  // The line is still only buffered; putting a plain file in the folder's place makes the later
  // append fail.
  fs::remove_all(Folder());
  std::ofstream(Folder()) << "a file where the folder was";
  EXPECT_NO_THROW(MirelDebug::ClearAll());
  // The line itself was not meant for the console, so anything there comes from the failed write.
  EXPECT_FALSE(console.empty());
  fs::remove(Folder());
}

}  // namespace
