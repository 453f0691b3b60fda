#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/fixture/FixtureDBStorageQueries.h"
#include "data/gamedatastorage/GameDataStorage.h"
#include "data/store/testdata/FixtureRegistry.h"
#include "data/store/testdata/LogCapture.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using tablebuilder::FixtureTables;

constexpr const char* kEmotions = R"([
  {"key": 1, "name": "wave", "typestr01": "npc_a", "emotionTab": "motion"},
  {"key": 2, "name": "smile", "typestr01": "npc_b", "emotionTab": "emoticon"},
  {"key": 3, "name": "dance", "typestr01": "npc_c", "emotionTab": "motion"}
])";

// The store's C functions over files built by the table builder.
class Storage : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.Add("GameEmotionData", kEmotions)
        .Add("GameLanguageData", R"([{"tag": "é", "app": "eng"}, {"tag": "ko", "app": "kor"}])")
        .Add("GameStringGroupData", R"([{"key": "a", "id": 1}, {"key": "b", "id": 2}])")
        .Add("FixtureItem", R"([{"@lang": "Eng", "key": 1, "level": 4}])")
        .Build();
    ASSERT_EQ(InitializeDataStorages(), 1);
    emotion = Open("emotionData2.db");
    ASSERT_NE(emotion, 0);
    buffer.fill(0xAB);
  }
  void TearDown() override {
    EndQuery();
    CleanupDataStorages();
  }

  std::int64_t Open(const char* name) { return OpenDataStroage((tables.Dir() / name).c_str()); }

  std::filesystem::path MakeSqliteFile(const char* name, const char* sql) {
    const auto path = tables.Dir() / name;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
  }

  FixtureTables tables{FixtureRegistry()};
  std::int64_t emotion = 0;
  std::array<std::uint8_t, 8192> buffer{};
};

TEST_F(Storage, FindWritesTheRecordAndReturnsItsLength) {
  const std::int32_t n = Find_GameEmotionData(emotion, 2, buffer.data(), 8192);
  ASSERT_GT(n, 1);
  EXPECT_EQ(buffer[0], 10);  // the member count of an emotion row
  EXPECT_EQ(buffer[static_cast<std::size_t>(n)], 0xAB);
  EXPECT_EQ(Find_GameEmotionData(emotion, 99, buffer.data(), 8192), 0);
}

// A single-row query asked again is answered from the connection's kept
// answers: the same record, no row again for a key without one, a kept
// record that does not fit the buffer still refused, texts and numbers of
// the same bytes told apart, and nothing kept past the connection.
TEST_F(Storage, AQueryAskedAgainGivesTheSameAnswer) {
  std::array<std::uint8_t, 8192> first{};
  const std::int32_t n = Find_GameEmotionData(emotion, 2, first.data(), 8192);
  ASSERT_GT(n, 1);
  for (int round = 0; round < 2; ++round) {
    buffer.fill(0xAB);
    ASSERT_EQ(Find_GameEmotionData(emotion, 2, buffer.data(), 8192), n);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + n, buffer.begin()));
    EXPECT_EQ(buffer[static_cast<std::size_t>(n)], 0xAB);
    EXPECT_EQ(Find_GameEmotionData(emotion, 99, buffer.data(), 8192), 0);
  }
  std::array<std::uint8_t, 8> small{};
  small.fill(0xCD);
  EXPECT_EQ(Find_GameEmotionData(emotion, 2, small.data(), 7), 0);
  for (std::uint8_t b : small) EXPECT_EQ(b, 0xCD);
  EXPECT_GT(Find_TypeStr_GameEmotionData(emotion, "npc_b", buffer.data(), 8192), 1);
  EXPECT_EQ(Find_TypeStr_GameEmotionData(emotion, "npc_x", buffer.data(), 8192), 0);
  EXPECT_EQ(Find_TypeStr_GameEmotionData(emotion, nullptr, buffer.data(), 8192), 0);
  CloseDataStorage(emotion);
  EXPECT_EQ(Find_GameEmotionData(emotion, 2, buffer.data(), 8192), 0);
  const std::int64_t again = Open("emotionData2.db");
  EXPECT_EQ(Find_GameEmotionData(again, 2, buffer.data(), 8192), n);
}

// More keys than the table has rows: every answer is still right (the
// cache keeps no more answers than rows).
TEST_F(Storage, MoreKeysThanRowsAreAllAnsweredRight) {
  for (int round = 0; round < 2; ++round) {
    for (std::int32_t key = 0; key <= 10; ++key) {
      const bool row = key >= 1 && key <= 3;
      EXPECT_EQ(Find_GameEmotionData(emotion, key, buffer.data(), 8192) > 0, row) << key;
    }
  }
}

// The files stay unchanged while open: the store keeps its read lock from
// the first read on, so a writer is refused until the file is closed.
TEST_F(Storage, AnOpenFileKeepsItsReadLockUntilClosed) {
  const auto path = tables.Dir() / "emotionData2.db";
  auto tryWrite = [&] {
    sqlite3* writer = nullptr;
    sqlite3_open(path.c_str(), &writer);
    const int rc = sqlite3_exec(writer, "DELETE FROM GameEmotionData WHERE key = 3", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    return rc;
  };
  for (int i = 0; i < 3; ++i) EXPECT_GT(Find_GameEmotionData(emotion, 2, buffer.data(), 8192), 1);
  EXPECT_EQ(tryWrite(), SQLITE_BUSY);
  EXPECT_GT(Find_GameEmotionData(emotion, 3, buffer.data(), 8192), 1);
  CloseDataStorage(emotion);
  EXPECT_EQ(tryWrite(), SQLITE_OK);
}

TEST_F(Storage, HandleZeroUnknownAndClosedHandlesFindNothing) {
  for (const std::int64_t h : {std::int64_t{0}, std::int64_t{-3}, std::int64_t{987654}}) {
    EXPECT_EQ(Find_GameEmotionData(h, 1, buffer.data(), 8192), 0);
    EXPECT_EQ(Begin_EmotionTab_GameEmotionData(h, "motion"), 0);
    EXPECT_EQ(GetQueryResult(buffer.data(), 8192), 0);
    EXPECT_EQ(GetCountAll_GameStringGroupData(h, buffer.data(), 8192), 0);
  }
  CloseDataStorage(emotion);
  EXPECT_EQ(Find_GameEmotionData(emotion, 1, buffer.data(), 8192), 0);
  // A new file gets a new handle, never the closed one.
  const std::int64_t again = Open("emotionData2.db");
  EXPECT_NE(again, emotion);
  EXPECT_GT(Find_GameEmotionData(again, 1, buffer.data(), 8192), 0);
  CleanupDataStorages();
  EXPECT_EQ(Find_GameEmotionData(again, 1, buffer.data(), 8192), 0);
  EXPECT_EQ(Open("emotionData2.db"), 0);  // not initialised
}

TEST_F(Storage, OnlyStaticDataFilesOfThisClientOpen) {
  LogCapture log;
  EXPECT_EQ(OpenDataStroage(nullptr), 0);
  EXPECT_EQ(OpenDataStroage(""), 0);
  EXPECT_EQ(Open("missing.db"), 0);
  std::ofstream(tables.Dir() / "text.db") << "not a database";
  EXPECT_EQ(Open("text.db"), 0);
  MakeSqliteFile("plain.db", "CREATE TABLE t (x);");
  EXPECT_EQ(Open("plain.db"), 0);
  MakeSqliteFile("other.db", "CREATE TABLE _meta (name, value); INSERT INTO _meta VALUES ('format', 'other');");
  EXPECT_EQ(Open("other.db"), 0);
  const char* ours = "CREATE TABLE _meta (name, value); INSERT INTO _meta VALUES ('format', 'mirel-gamedata-1');";
  MakeSqliteFile("view.db", (std::string(ours) +
                             "CREATE TABLE x (ord, record); CREATE VIEW GameEmotionData AS SELECT * FROM x;")
                                .c_str());
  EXPECT_EQ(Open("view.db"), 0);
  MakeSqliteFile("trigger.db", (std::string(ours) +
                                "CREATE TABLE x (a); CREATE TRIGGER t AFTER INSERT ON x BEGIN SELECT 1; END;")
                                   .c_str());
  EXPECT_EQ(Open("trigger.db"), 0);
  MakeSqliteFile("empty.db", ours);
  const std::int64_t empty = Open("empty.db");
  ASSERT_NE(empty, 0);
  // A file without the table answers nothing found.
  EXPECT_EQ(Find_GameEmotionData(empty, 1, buffer.data(), 8192), 0);
  EXPECT_FALSE(log.Lines().empty());
}

// A lookup by the integer key finds the key's row in both layouts of a
// table: rows stored under the key (read by row id) and rows stored in
// source order, whose row ids are not the keys; a key without a row in
// between does not stop the next from being found, and asked again gives
// the same answers.
TEST_F(Storage, AKeyFindsItsOwnRowWhateverTheRowsAreStoredUnder) {
  const std::string ours = "CREATE TABLE _meta (name, value); INSERT INTO _meta VALUES ('format', 'mirel-gamedata-1');";
  const char* rows = "INSERT INTO GameEmotionData (\"key\", ord, record) VALUES (10, 1, X'0A01'), (20, 2, X'0A0202'),"
                     " (30, 3, X'0A030303');";
  MakeSqliteFile("bykey.db", (ours +
                              "CREATE TABLE GameEmotionData (\"key\" INTEGER PRIMARY KEY, ord INTEGER NOT NULL,"
                              " record BLOB NOT NULL);" + rows).c_str());
  MakeSqliteFile("byorder.db", (ours +
                                "CREATE TABLE GameEmotionData (ord INTEGER PRIMARY KEY, record BLOB NOT NULL,"
                                " \"key\" INTEGER);" + rows).c_str());
  for (const char* file : {"bykey.db", "byorder.db"}) {
    const std::int64_t h = Open(file);
    ASSERT_NE(h, 0) << file;
    for (int round = 0; round < 2; ++round) {
      for (const auto& [key, size] : std::vector<std::pair<std::int32_t, std::int32_t>>{
               {1, 0}, {20, 3}, {15, 0}, {30, 4}, {2, 0}, {10, 2}, {99, 0}, {20, 3}}) {
        buffer.fill(0xAB);
        ASSERT_EQ(Find_GameEmotionData(h, key, buffer.data(), 8192), size) << file << " key " << key;
        if (size == 0) continue;
        EXPECT_EQ(buffer[0], 0x0A);
        for (std::int32_t i = 1; i < size; ++i) EXPECT_EQ(buffer[static_cast<std::size_t>(i)], size - 1) << file;
        EXPECT_EQ(buffer[static_cast<std::size_t>(size)], 0xAB);
      }
    }
    // A record that does not fit is refused, and found again when it does.
    EXPECT_EQ(Find_GameEmotionData(h, 30, buffer.data(), 3), 0) << file;
    CloseDataStorage(h);
    const std::int64_t again = Open(file);
    EXPECT_EQ(Find_GameEmotionData(again, 30, buffer.data(), 3), 0) << file;
    EXPECT_EQ(Find_GameEmotionData(again, 30, buffer.data(), 4), 4) << file;
    CloseDataStorage(again);
  }
}

TEST_F(Storage, ARecordLongerThanTheBufferIsNoRow) {
  std::array<std::uint8_t, 8> small{};
  small.fill(0xCD);
  EXPECT_EQ(Find_GameEmotionData(emotion, 1, small.data(), 7), 0);
  for (std::uint8_t b : small) EXPECT_EQ(b, 0xCD);
  ASSERT_EQ(Begin_EmotionTab_GameEmotionData(emotion, "motion"), 2);
  EXPECT_EQ(GetQueryResult(small.data(), 7), 0);
  for (std::uint8_t b : small) EXPECT_EQ(b, 0xCD);
  EXPECT_EQ(Find_GameEmotionData(emotion, 1, buffer.data(), 0), 0);
}

TEST_F(Storage, TheOneCursorDeliversItsCountedRowsAndIsReplacedByTheNext) {
  ASSERT_EQ(Begin_EmotionTab_GameEmotionData(emotion, "motion"), 2);
  EXPECT_GT(GetQueryResult(buffer.data(), 8192), 0);
  // A new Begin drops the open cursor.
  ASSERT_EQ(Begin_EmotionTab_GameEmotionData(emotion, "emoticon"), 1);
  EXPECT_GT(GetQueryResult(buffer.data(), 8192), 0);
  EXPECT_EQ(GetQueryResult(buffer.data(), 8192), 0);
  EXPECT_EQ(GetQueryResult(buffer.data(), 8192), 0);
  ASSERT_EQ(Begin_EmotionTab_GameEmotionData(emotion, "motion"), 2);
  EndQuery();
  EXPECT_EQ(GetQueryResult(buffer.data(), 8192), 0);
  EXPECT_EQ(Begin_EmotionTab_GameEmotionData(emotion, "none"), 0);
  EXPECT_EQ(GetQueryResult(buffer.data(), 8192), 0);
}

TEST_F(Storage, TextArguments) {
  const std::int64_t language = Open("language2.db");
  ASSERT_NE(language, 0);
  EXPECT_EQ(Find_GameLanguageData(language, nullptr, buffer.data(), 8192), 0);
  EXPECT_EQ(Find_GameLanguageData(language, "", buffer.data(), 8192), 0);
  EXPECT_GT(Find_GameLanguageData(language, "\xC3\xA9", buffer.data(), 8192), 0);  // é in UTF-8
  EXPECT_EQ(Find_GameLanguageData(language, "e", buffer.data(), 8192), 0);
  EXPECT_GT(Find_App_GameLanguageData(language, "kor", buffer.data(), 8192), 0);
}

TEST_F(Storage, CountsAndSixtyFourBitLengths) {
  const std::int64_t strings = Open("stringData2.db");
  EXPECT_EQ(GetCountAll_GameStringGroupData(strings, buffer.data(), 8192), 2);
  EXPECT_EQ(buffer[0], 0xAB);
  const std::int64_t items = Open("itemExchange2.db");
  EXPECT_GT(Find_Level_FixtureItem(items, 4, buffer.data(), std::int64_t{8192}), 0);
  EXPECT_EQ(Find_Level_FixtureItem(items, 4, buffer.data(), std::int64_t{1} << 40), Find_Level_FixtureItem(items, 4, buffer.data(), 8192));
  EXPECT_GT(GetUsingMemory(), 0);
}

}  // namespace
