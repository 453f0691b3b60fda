/*
 * Tests the table builder from JSON rows to readable files. The refusal tests compare complete
 * error texts, so wording and row numbers are part of what they pin down. The others build files
 * through FixtureTables or a sample folder and read them back, through GameDB and the row classes
 * or, for the stored layout, with plain SQLite queries. GameDB and the string classes hold static
 * state, which is why the sample fixture resets some of it after each run.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/strings/GameLanguageAppData.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/strings/GameStringData_Kor.h"
#include "data/strings/ScenarioStringData.h"
#include "data/tables/GameBanTextData.h"
#include "data/tables/GameEmotionData.h"
#include "engine/io/Paths.h"
#include "engine/testing/LogCapture.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/TableBuilder.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

using tablebuilder::BuildOptions;
using tablebuilder::FixtureTables;
using tablebuilder::TableBuilder;

// Returns the text of the first stage that fails, adding or writing. A build that succeeds yields
// "no error", so a missing refusal shows up as a plain text mismatch.
std::string BuildError(const char* table, const char* rows) {
  TableBuilder builder;
  std::string error;
  if (!builder.AddTable(table, nlohmann::json::parse(rows), &error)) return error;
  const auto dir = engine::Paths::TempDir() / "builder-errors";
  if (!builder.Write(dir, {}, &error)) return error;
  return "no error";
}

TEST(TableBuilder, SourceRowsAreCheckedWithTheirPlace) {
  EXPECT_EQ(BuildError("NoSuchTable", "[]"), "unknown table NoSuchTable");
  EXPECT_EQ(BuildError("GameBanTextData", "{}"), "GameBanTextData: the rows are a JSON array");
  EXPECT_EQ(BuildError("GameBanTextData", "[1]"), "GameBanTextData row 0: not an object");
  // Both rows are objects, so AddTable accepts them and the refusal comes from encoding in Write.
  // Row 0 is valid, which shows that the number names the failing row and not just the first one.
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"key": 1}, {"kee": 2}])"),
            "GameBanTextData row 1: GameBanTextData: unknown member kee");
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"key": "seven"}])"),
            "GameBanTextData row 0: GameBanTextData: expected an integer");
  // 4294967296 is 2^32, one more than 32 bits can hold.
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"key": 4294967296}])"),
            "GameBanTextData row 0: GameBanTextData: number out of range");
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"text": 5}])"),
            "GameBanTextData row 0: GameBanTextData: expected a text or null");
  EXPECT_EQ(BuildError("GameLanguageAppData", R"([{"active": 1}])"),
            "GameLanguageAppData row 0: GameLanguageAppData: expected true or false");
}

TEST(TableBuilder, ARepeatedKeyIsRefusedAndNoFileIsLeft) {
  const auto dir = engine::Paths::TempDir() / "builder-repeat";
  // Files left by an earlier run would make the is_empty check below fail.
  std::filesystem::remove_all(dir);
  TableBuilder builder;
  std::string error;
  // Adding succeeds because keys are not compared here; the repeat surfaces when Write inserts the
  // second row.
  ASSERT_TRUE(builder.AddTable("GameStringData_Eng",
                               nlohmann::json::parse(R"([{"key": "a", "text": "1"}, {"key": "a", "text": "2"}])"),
                               &error));
  EXPECT_FALSE(builder.Write(dir, {}, &error));
  EXPECT_EQ(error, "GameStringData_Eng row 1: GameStringData_Eng: a second row with the same key");
  // Write has created the folder, so it exists, but the temporary file went away with its writer.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// The integer of the first row of `sql` on the table file (-1 without one).
std::int64_t FileNumber(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::int64_t value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // A query that cannot be prepared and one without rows both leave the value at -1.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      value = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  // SQLite can hand back a handle even when opening fails, so the close is outside the if; closing
  // null does nothing.
  sqlite3_close_v2(db);
  return value;
}

TEST(TableBuilder, AnIntegerKeyHoldsTheRowsWhichStillComeInSourceOrder) {
  // The keys are neither ascending nor all positive, so key order (-5, 10, 20, 30) differs from
  // source order (30, 10, 20, -5) and the checks below can tell them apart.
  FixtureTables tables;
  tables.Add("GameEmotionData", R"([{"key": 30, "emotionTab": "motion", "typestr01": "b"},
                                    {"key": 10, "emotionTab": "emoticon", "typestr01": "a"},
                                    {"key": 20, "emotionTab": "motion", "typestr01": "a"},
                                    {"key": -5, "emotionTab": "motion", "typestr01": "c"}])")
      .Open();
  // The rows are stored under their key (the table's own row ids), not
  // under their place in the source.
  const auto file = tables.Dir() / TableBuilder::FileName(DB_FILE_TYPE::EMOTION_DATA);
  // In SQLite an INTEGER PRIMARY KEY column is another name for rowid, so the two are equal in all
  // four rows only if the key was declared that way.
  EXPECT_EQ(FileNumber(file, R"(SELECT count(*) FROM "GameEmotionData" WHERE rowid = "key")"), 4);
  // Key 20 is the third row of the source, and ord counts from 0.
  EXPECT_EQ(FileNumber(file, R"(SELECT ord FROM "GameEmotionData" WHERE "key" = 20)"), 2);

  for (const int key : {30, 10, 20, -5}) {
    std::shared_ptr<GameEmotionData> row;
    ASSERT_TRUE(GameDB::Find(key, row)) << key;
    EXPECT_EQ(row->key, key);
  }
  std::shared_ptr<GameEmotionData> none;
  // No row has key 0; a lookup that went by place in the source would find one.
  EXPECT_FALSE(GameDB::Find(0, none));
  // Rows found through another column's index come in source order.
  std::vector<std::shared_ptr<GameEmotionData>> motions;
  ASSERT_TRUE(GameDB::Finds_EmotionTab("motion", motions));
  ASSERT_EQ(motions.size(), 3u);
  // The motion rows have ord 0, 2 and 3. Sorted by key they would come out reversed, as -5, 20,
  // 30.
  EXPECT_EQ(motions[0]->key, 30);
  EXPECT_EQ(motions[1]->key, 20);
  EXPECT_EQ(motions[2]->key, -5);
  std::shared_ptr<GameEmotionData> first;
  ASSERT_TRUE(GameDB::Find_TypeStr01("a", first));
  // Keys 10 and 20 both have typestr01 "a"; the one with the lower ord, 1 against 2, is returned.
  EXPECT_EQ(first->key, 10);
}

TEST(TableBuilder, ARepeatedIntegerKeyIsRefused) {
  // The rows differ in their text, so the key alone is what makes the second one a repeat.
  EXPECT_EQ(BuildError("GameBanTextData", R"([{"key": 7, "text": "a"}, {"key": 7, "text": "b"}])"),
            "GameBanTextData row 1: GameBanTextData: a second row with the same key");
}

TEST(TableBuilder, KeyTextsOfHashedKeysAreStoredAsTheirHash) {
  FixtureTables tables;
  // One key is a text and the other a number: the text is looked up below by its hash, the number
  // unchanged.
  tables.Add("GameStringData_Eng", R"([{"key": "popUp_btn_use", "text": "Use"}, {"key": 42, "text": "Number"}])")
      .Open();
  NullableString text;
  EXPECT_TRUE(GameDB::Find_Eng(LegacyStringHash::Get(std::string_view("popUp_btn_use")), text));
  EXPECT_EQ(text, "Use");
  EXPECT_TRUE(GameDB::Find_Eng(42, text));
  EXPECT_EQ(text, "Number");
}

TEST(TableBuilder, Utf8StringsReadTheSame) {
  FixtureTables tables;
  // Hangul and the check mark take several bytes each in UTF-8, so a reader that took the record
  // for the wrong encoding would not return the same text.
  tables.Add("GameBanTextData", R"([{"key": 1, "text": "나쁜말 ✓"}])").Open(BuildOptions{.utf8Strings = true});
  const auto rows = GameBanTextData::FindAll();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->text, "나쁜말 ✓");
}

// The parameter selects the layout: false for one file per table file, true for the single
// launcher file.
class Sample : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    // The language and the cached texts are static and outlive a test, so without this the second
    // layout could be answered from what the first one loaded.
    GameStringData::_currentLanguage = LanguageType::MAX;
    GameStringData_Eng::CachedData.clear();
    GameStringData_Kor::CachedData.clear();
  }
  RecordingUIFramework uiFrameworkDouble_;
  // Declared after the double it points to, so it is destroyed first.
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
};

TEST_P(Sample, TheSampleDataSetBuildsAndReads) {
  const bool launcher = GetParam();
  TableBuilder builder;
  std::string error;
  ASSERT_TRUE(builder.AddSourceDirectory(MIREL_SAMPLE_DIR, &error)) << error;
  FixtureTables tables;
  // The files go straight into the fixture's folder, where Initialize then opens them. Write
  // ignores allFiles in launcher mode, so one set of options serves both layouts.
  ASSERT_TRUE(builder.Write(tables.Dir(), BuildOptions{.launcherMode = launcher, .allFiles = true, .allTables = true},
                            &error))
      << error;
  {
    // Every table the client preloads is there, if empty.
    engine::testing::LogCapture log;
    tables.Initialize(launcher, true);
    // The capture covers Initialize alone, and each logged line is printed if it reports an
    // unreadable table.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("cannot be read"), std::string::npos) << line.text;
  }
  ASSERT_TRUE(GameDB::IsInit);
  EXPECT_EQ(GameLanguageAppData::GetLanguageAppDataList().size(), 6u);
  GameStringData::ChangeLanguage(LanguageType::KOR);
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use"), "사용");
  // The explicit language overrides the current one, which is still Korean from the call above.
  EXPECT_EQ(GameStringData::Find2("popUp_btn_use", LanguageType::BRPT), "Usar");
  EXPECT_EQ(GameStringData::ParseStringData("<string key=\"comn_move\"/>"), "이동");
  EXPECT_EQ(ScenarioStringData::Find2("cut_intro_02"), "올라라, 여행자여.");
  GameDB::Cleanup(true);
  // Cleanup has to empty the cached list too, which held six entries a moment ago.
  EXPECT_TRUE(GameLanguageAppData::GetLanguageAppDataList().empty());
}

INSTANTIATE_TEST_SUITE_P(PerFileAndLauncher, Sample, ::testing::Values(false, true));

}  // namespace
