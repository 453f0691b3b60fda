/*
 * Exercises GameDB's lifecycle, from opening and loading through preload, close and cleanup,
 * mostly over small table files that FixtureTables builds. GameDB, its slot handles and the
 * preload step tables are static, so state carries from one test to the next, and some tests
 * assert an uninitialised store before they start. PreloadSwap stands in for the step tables where
 * a test must see or change what runs, and LogCapture shows which messages a call produced.
 * Per-file mode, with a handle for each slot, and launcher mode, with one handle in all slots, are
 * both covered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/gamedatastorage/GameDataStorage.h"
#include "data/store/GameDB.h"
#include "data/store/GameDBPreload.h"
#include "data/store/RecordError.h"
#include "data/store/testdata/LogCapture.h"
#include "data/tables/GameBanTextData.h"
#include "services/testing/RecordingClientCore.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using tablebuilder::BuildOptions;
using tablebuilder::FixtureTables;

// Two rows, so a complete read of this table gives a size of 2; the tests use that number to tell
// a working handle from an empty slot.
constexpr const char* kBanRows = R"([{"key": 1, "text": "a", "chat": 0, "ID": 0}, {"key": 2, "text": "b", "chat": 1, "ID": 1}])";

// Replaces the preload and clear tables for one test, so that the order of
// every step can be seen with the owners that the client does not have yet.
class PreloadSwap {
 public:
  // Both tables are copied here and written back by the destructor, so they are restored even when
  // an ASSERT leaves the test early or an exception passes through. Declare the swap before
  // changing any step.
  PreloadSwap() : readAll_(GameDBPreload::ReadAllSteps()), clear_(GameDBPreload::ClearSteps()) {}
  ~PreloadSwap() {
    GameDBPreload::ReadAllSteps() = readAll_;
    GameDBPreload::ClearSteps() = clear_;
  }

  // Shared by all tests because the steps are plain function pointers and can't carry a pointer to
  // a list of their own. Clear it before each phase whose calls are to be counted.
  static std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
  }

  // Every step records its position when it runs.
  void RecordAll() {
    Ran().clear();
    auto& steps = GameDBPreload::ReadAllSteps();
    // Steps whose run is null get a recorder too, so the position of each table entry becomes
    // visible. The log names stay as they are.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i].run = Recorder(i, "read");
    auto& clear = GameDBPreload::ClearSteps();
    for (std::size_t i = 0; i < clear.size(); ++i) clear[i].run = Recorder(i, "clear");
  }

 private:
  // Step::run can't hold a capturing lambda, so the index is baked in at compile time: the pack
  // expands to one captureless lambda per I, and i picks from the resulting array. With i = 3 and
  // kind "read", the function returned appends "read3".
  template <std::size_t... I>
  static void (*Pick(std::size_t i, const char* kind, std::index_sequence<I...>))() {
    using Fn = void (*)();
    static const Fn reads[] = {[] { Ran().push_back("read" + std::to_string(I)); }...};
    static const Fn clears[] = {[] { Ran().push_back("clear" + std::to_string(I)); }...};
    return std::string(kind) == "read" ? reads[i] : clears[i];
  }
  // 64 bounds the index: a step table may hold at most 64 entries, and the present 39 and 38 fit.
  // Raise it if either table grows past that.
  static void (*Recorder(std::size_t i, const char* kind))() { return Pick(i, kind, std::make_index_sequence<64>()); }

  std::vector<GameDBPreload::Step> readAll_;
  std::vector<GameDBPreload::Step> clear_;
};

// Counts slots, not distinct handles: in launcher mode the one shared handle is counted once for
// each slot that holds it.
int OpenSlots() {
  int n = 0;
  for (std::int64_t h : GameDB::SQL_DB_HANDLES) n += h != 0 ? 1 : 0;
  return n;
}

// The START and END lines appear even with the preload off, so they don't show that steps ran; the
// empty Ran() does. The second Initialize asks for a preload, yet returns before logging or
// running anything because the store is already up.
TEST(GameDB, InitialisesOnceAndLogsTheStartUpLines) {
  PreloadSwap swap;
  swap.RecordAll();
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows);
  LogCapture log;
  tables.Open(BuildOptions{.allFiles = true}, false);
  EXPECT_TRUE(GameDB::IsInit);
  EXPECT_TRUE(PreloadSwap::Ran().empty());
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"GameDB.Initialize", "GameDB.Initialized",
                                                   "GameDB.START_READ_ALL_DATA", "GameDB.END_READ_ALL_DATA",
                                                   "GameDB.ALL_INITIALIZED_OK"}));
  log.Clear();
  GameDB::Initialize(true);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(PreloadSwap::Ran().empty());
  EXPECT_EQ(OpenSlots(), 66);
}

// One missing file costs one slot, 66 - 1 = 65, and doesn't stop the start-up. GameUIModelCamera
// is not loaded either, as its rows are stored in the file that was removed.
TEST(GameDB, PerFileModeReportsEachMissingFileAndOpensTheRest) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows).Build(BuildOptions{.allFiles = true});
  std::filesystem::remove(tables.Dir() / "uiObjectCamera2.db");
  LogCapture log;
  tables.Initialize();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"FOUND NOT DB FILE : uiObjectCamera2.db"});
  EXPECT_TRUE(GameDB::IsInit);
  EXPECT_FALSE(GameDB::IsLoaded(DB_FILE_TYPE::UI_OBJECT_CAMERA));
  EXPECT_TRUE(GameDB::IsLoaded(DB_FILE_TYPE::BAN_TEXT));
  EXPECT_TRUE(GameDB::IsLoaded("GameBanTextData"));
  EXPECT_FALSE(GameDB::IsLoaded("GameUIModelCamera"));
  EXPECT_EQ(OpenSlots(), 65);
  // Every slot but one holds its own handle.
  EXPECT_NE(GameDB::Handle(DB_FILE_TYPE::BAN_TEXT), GameDB::Handle(DB_FILE_TYPE::ITEM));
}

TEST(GameDB, AStoreWithOneGivenTableStartsWithoutErrors) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows);
  LogCapture log;
  tables.Open();
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(OpenSlots(), 66);
  EXPECT_EQ(GameBanTextData::FindAll().size(), 2u);
}

TEST(GameDB, LauncherModeAnswersEveryTableFromTheOneFile) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows);
  LogCapture log;
  tables.Open(BuildOptions{.launcherMode = true});
  EXPECT_TRUE(log.Has("GameDB.SETUP_OK"));
  for (int i = 0; i < static_cast<int>(DB_FILE_TYPE::MAX); ++i) {
    EXPECT_TRUE(GameDB::IsLoaded(static_cast<DB_FILE_TYPE>(i))) << i;
    EXPECT_EQ(GameDB::SQL_DB_HANDLES[i], GameDB::SQL_DB_HANDLE);
  }
  EXPECT_TRUE(GameDB::IsLoaded("GameUIModelCamera"));
  EXPECT_EQ(GameBanTextData::FindAll().size(), 2u);
}

// The per-file tables exist here, but launcher mode looks for its single file and doesn't fall
// back to them.
TEST(GameDB, LauncherModeWithoutTheFileStaysUninitialised) {
  FixtureTables tables;
  tables.Build();
  LogCapture log;
  GameDB::Initialize(tables.Dir().string(), true, true);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"FOUND NOT DB FILE : gamedata.db"});
  EXPECT_FALSE(GameDB::IsInit);
  EXPECT_EQ(OpenSlots(), 0);
  // GameDB::Cleanup does nothing while IsInit is false, so the native store is ended directly.
  CleanupDataStorages();
}

// Drives the native store by hand, with an open cursor that GameDB knows nothing about. If Cleanup
// ended the store regardless of IsInit, the fetch after it would fail.
TEST(GameDB, CleanupWhileNotInitialisedLeavesTheStoreAlone) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows).Build();
  ASSERT_FALSE(GameDB::IsInit);
  ASSERT_EQ(InitializeDataStorages(), 1);
  const std::int64_t handle = OpenDataStroage((tables.Dir() / "banTextData2.db").c_str());
  ASSERT_NE(handle, 0);
  ASSERT_EQ(Begin_GameBanTextData(handle), 2);
  GameDB::Cleanup(true);
  // The store was not cleaned up: its cursor still delivers.
  EXPECT_GT(GetQueryResult(GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH), 0);
  EndQuery();
  CloseDataStorage(handle);
  CleanupDataStorages();
}

TEST(GameDB, CleanupAndInitialiseAgainOpensTheLauncherFileAfresh) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows);
  tables.Open(BuildOptions{.launcherMode = true}, true);
  const std::int64_t first = GameDB::SQL_DB_HANDLE;
  GameDB::Cleanup(true);
  EXPECT_FALSE(GameDB::IsInit);
  EXPECT_EQ(GameDB::SQL_DB_HANDLE, 0);
  EXPECT_EQ(OpenSlots(), 0);
  LogCapture log;
  tables.Initialize(true, true);
  EXPECT_FALSE(log.Has("ALREADY CONNECTION EXIST"));
  EXPECT_TRUE(GameDB::IsInit);
  // A different value shows that the file was opened anew and the old handle was not kept; this
  // relies on the native store not handing out the same value again.
  EXPECT_NE(GameDB::SQL_DB_HANDLE, first);
  EXPECT_EQ(GameBanTextData::FindAll().size(), 2u);
}

TEST(GameDB, TheClientCoreGivesTheFolderAndTheMode) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows).Build(BuildOptions{.launcherMode = true});
  RecordingClientCore core;
  core.installAssetBundlePath = tables.Dir().string();
  core.launcherMode = true;
  ScopedFace<ClientCoreFace> coreFace(&core);
  GameDB::Initialize(false);
  ASSERT_TRUE(GameDB::IsInit);
  EXPECT_NE(GameDB::SQL_DB_HANDLE, 0);
  EXPECT_EQ(GameBanTextData::FindAll().size(), 2u);
  // Closed as it was opened, whatever the core says by then.
  core.launcherMode = false;
  // The mode remembered from Initialize decides how to close. Here all slots hold the same handle,
  // so it has to be closed as one and not slot by slot.
  GameDB::Cleanup(false);
  EXPECT_EQ(GameDB::SQL_DB_HANDLE, 0);
  EXPECT_EQ(OpenSlots(), 0);
}

TEST(GameDB, LoadAndCloseByRowClass) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows).Build();
  std::filesystem::remove(tables.Dir() / "emotionData2.db");
  tables.Initialize();
  GameDB::Close<GameBanTextData>();
  ASSERT_FALSE(GameDB::IsLoaded<GameBanTextData>());
  // Capture starts after Initialize, which already reported the removed emotion file; the single
  // error expected below therefore comes from Load alone.
  LogCapture log;
  EXPECT_FALSE(GameDB::Load("NotARowClass"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(GameDB::Load<GameBanTextData>());
  const std::int64_t handle = GameDB::Handle(DB_FILE_TYPE::BAN_TEXT);
  EXPECT_NE(handle, 0);
  // Loading an open class succeeds and keeps its handle, so a repeated Load neither reopens the
  // file nor replaces the handle.
  EXPECT_TRUE(GameDB::Load("GameBanTextData"));
  EXPECT_EQ(GameDB::Handle(DB_FILE_TYPE::BAN_TEXT), handle);
  EXPECT_FALSE(GameDB::Load("GameEmotionData"));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"FOUND NOT DB FILE : emotionData2.db"});
  GameDB::Close<GameBanTextData>();
  EXPECT_FALSE(GameDB::IsLoaded<GameBanTextData>());
  EXPECT_TRUE(GameBanTextData::FindAll().empty());
}

TEST(GameDB, CloseInLauncherModeEmptiesOnlyThatSlot) {
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows);
  tables.Open(BuildOptions{.launcherMode = true});
  GameDB::Close("GameEmotionData");
  EXPECT_FALSE(GameDB::IsLoaded(DB_FILE_TYPE::EMOTION_DATA));
  EXPECT_EQ(GameBanTextData::FindAll().size(), 2u);
}

// Pins the table sizes and a few positions, then the run order. These checks read the real table,
// so they come before RecordAll replaces the run pointers. Adding or moving a preload step means
// updating the numbers here.
TEST(GameDB, PreloadRunsItsStepsInOrderAndLogsEach) {
  auto& steps = GameDBPreload::ReadAllSteps();
  ASSERT_EQ(steps.size(), 39u);
  ASSERT_EQ(GameDBPreload::ClearSteps().size(), 38u);
  EXPECT_STREQ(steps[0].logName, "GameAffectorModulesData");
  EXPECT_STREQ(steps[13].logName, "GameLanguageAppData");
  EXPECT_NE(steps[13].run, nullptr);
  EXPECT_STREQ(steps[34].logName, "GameCashShopCategoryKeyData");

  PreloadSwap swap;
  std::vector<std::string> names;
  for (const auto& s : steps) names.push_back(s.logName);
  swap.RecordAll();
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows);
  LogCapture log;
  tables.Open(BuildOptions{.launcherMode = true}, true);
  std::vector<std::string> expectedRan, expectedLogs;
  for (std::size_t i = 0; i < names.size(); ++i) {
    expectedRan.push_back("read" + std::to_string(i));
    // For i = 13 this expects "read13" and "GameDB.OnReadAll.GameLanguageAppData__OK".
    expectedLogs.push_back("GameDB.OnReadAll." + names[i] + "__OK");
  }
  EXPECT_EQ(PreloadSwap::Ran(), expectedRan);
  std::vector<std::string> preloadLogs;
  for (const auto& t : log.Texts()) {
    // rfind with position 0 matches only at the start of the text, which drops the general
    // start-up lines from the comparison.
    if (t.rfind("GameDB.OnReadAll.", 0) == 0) preloadLogs.push_back(t);
  }
  EXPECT_EQ(preloadLogs, expectedLogs);

  PreloadSwap::Ran().clear();
  GameDB::Cleanup(true);
  ASSERT_EQ(PreloadSwap::Ran().size(), 38u);
  EXPECT_EQ(PreloadSwap::Ran().front(), "clear0");
  EXPECT_EQ(PreloadSwap::Ran().back(), "clear37");
  PreloadSwap::Ran().clear();
  // With both flags false, neither the read steps at opening nor the clear steps at cleanup may
  // run.
  tables.Open(BuildOptions{.launcherMode = true}, false);
  GameDB::Cleanup(false);
  EXPECT_TRUE(PreloadSwap::Ran().empty());
}

// A null run is skipped without its __OK line, so the log names only steps that really ran.
TEST(GameDB, StepsWithoutTheirOwnerArePassedOver) {
  PreloadSwap swap;
  for (auto& s : GameDBPreload::ReadAllSteps()) s.run = nullptr;
  FixtureTables tables;
  LogCapture log;
  tables.Open(BuildOptions{.launcherMode = true}, true);
  EXPECT_TRUE(GameDB::IsInit);
  for (const auto& t : log.Texts()) EXPECT_EQ(t.rfind("GameDB.OnReadAll.", 0), std::string::npos) << t;
}

TEST(GameDB, APreloadThatFailsClosesWhatItOpened) {
  PreloadSwap swap;
  for (auto& s : GameDBPreload::ReadAllSteps()) s.run = nullptr;
  // The other steps are null, so this throw is the preload's only effect. The error must reach the
  // caller, with the handles already closed and IsInit false.
  GameDBPreload::ReadAllSteps()[3].run = [] { throw RecordError("bad row"); };
  FixtureTables tables;
  tables.Add("GameBanTextData", kBanRows);
  LogCapture log;
  EXPECT_THROW(tables.Open(BuildOptions{.allFiles = true}, true), RecordError);
  EXPECT_FALSE(GameDB::IsInit);
  EXPECT_FALSE(log.Has("GameDB.END_READ_ALL_DATA"));
  EXPECT_EQ(OpenSlots(), 0);
  EXPECT_EQ(GameDB::SQL_DB_HANDLE, 0);

  GameDBPreload::ReadAllSteps()[3].run = nullptr;
  log.Clear();
  // The files are already built, so only the start-up is repeated. It succeeds because the failed
  // attempt left no open handle behind.
  tables.Initialize(false, true);
  EXPECT_TRUE(GameDB::IsInit);
  EXPECT_FALSE(log.Has("ALREADY CONNECTION EXIST"));
  EXPECT_EQ(GameBanTextData::FindAll().size(), 2u);
}

// With every handle 0, FindAll still returns true and leaves the list empty, so its result doesn't
// tell whether rows were found.
TEST(GameDB, QueriesBeforeInitialiseFindNothing) {
  ASSERT_FALSE(GameDB::IsInit);
  std::vector<std::shared_ptr<GameBanTextData>> rows;
  EXPECT_TRUE(GameDB::FindAll(rows));
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(GameDB::GetCount_StringGroup(), 0);
}

// The letters after the first are lowered, as "BRPT" shows, and a one-letter text has no remainder
// to lower. Null must come back as null and not as "".
TEST(GameDB, CapitalizeFirst) {
  EXPECT_TRUE(GameDB::CapitalizeFirst(NullableString()).IsNull());
  EXPECT_EQ(GameDB::CapitalizeFirst(""), "");
  EXPECT_EQ(GameDB::CapitalizeFirst("eng"), "Eng");
  EXPECT_EQ(GameDB::CapitalizeFirst("BRPT"), "Brpt");
  EXPECT_EQ(GameDB::CapitalizeFirst("k"), "K");
}

}  // namespace
