/*
 * Runs the typed queries of FixtureDB against small table files and checks the rows, return values
 * and cursor state they leave. A test either builds its table from the JSON items or writes raw
 * records, then opens it and queries through the shared GameDB state. The raw route sets the
 * indexed columns apart from the record bytes, so short, null, cut and oversized records can still
 * be looked up. The language setting and the row pool are static, so the test class resets them
 * around its tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/fixture/FixtureDB.h"
#include "data/fixture/FixtureDBStorageQueries.h"
#include "data/fixture/tables/FixtureBigText.h"
#include "data/fixture/tables/FixtureItem.h"
#include "data/gamedatastorage/GameDataStorage.h"
#include "data/store/GameDB.h"
#include "data/store/RecordError.h"
#include "data/store/testdata/FixtureRegistry.h"
#include "data/strings/MirelLanguageSetting.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/StoreFileWriter.h"

namespace {

using tablebuilder::BuildOptions;
using tablebuilder::FixtureTables;
using Items = std::vector<std::shared_ptr<FixtureItem>>;
using Bytes = std::vector<std::uint8_t>;

// Eng and Kor names of five items; the names hold the characters that mean
// something to SQL and to LIKE.
constexpr const char* kItems = R"([
  {"@lang": "Eng", "key": 1, "name": "Iron Sword", "itemType": "sword", "level": 10},
  {"@lang": "Eng", "key": 2, "name": "100% Shield", "itemType": "shield", "level": 20},
  {"@lang": "Eng", "key": 3, "name": "O'Brien's_Axe", "itemType": "axe", "level": 30},
  {"@lang": "Eng", "key": 4, "name": "Iron Axe", "itemType": "axe", "level": 5},
  {"@lang": "Eng", "key": 5, "name": "x\\y", "itemType": "wand", "level": 7},
  {"@lang": "Kor", "key": 1, "name": "철검", "itemType": "sword", "level": 10},
  {"@lang": "Kor", "key": 4, "name": "철도끼", "itemType": "axe", "level": 5}
])";

// Reduces rows to their keys so that order and content compare in one step; a null row shows as
// -1.
std::vector<std::int32_t> Keys(const Items& rows) {
  std::vector<std::int32_t> keys;
  for (const auto& r : rows) keys.push_back(r ? r->key : -1);
  return keys;
}

// Each test gets a new object of this class and so its own tables, but the language and the pool
// outlive it and need the resets below.
class TypedQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    MirelLanguageSetting::_languageApp = std::string("eng");
    // A row left in the pool by an earlier test could be handed out again with its old members.
    FixtureItem::Pool().clear();
  }
  void TearDown() override { MirelLanguageSetting::_languageApp = std::string(); }

  void OpenItems() { tables.Add("FixtureItem", kItems).Open(); }

  // A table of hand-made records, for records the builder never writes.
  void WriteRawItems(const std::vector<Bytes>& records) {
    // The file must be written before tables.Open() is called. The column values do not come from
    // the record: record i is found by level 100 + i, although its own bytes hold level 1.
    const auto* codec = FixtureRegistry().Find("FixtureItem");
    tablebuilder::StoreFileWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(tables.Dir() / "itemExchange2.db", &error)) << error;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::vector<tablecodec::ColumnValue> columns = {std::int64_t(i + 1), std::string("n"), std::string("t"),
                                                             std::int64_t(100 + i), std::string("Eng")};
      ASSERT_TRUE(writer.Insert(*codec, static_cast<std::int64_t>(i), records[i], columns, &error)) << error;
    }
    ASSERT_TRUE(writer.Finish(&error)) << error;
  }

  // Encodes a whole row, then cuts it down when fewer than 4 members are asked for; 1 and 2 are
  // the short forms handled.
  static Bytes Record(std::int32_t key, const char* name, int members = 4) {
    FixtureItem row;
    row.key = key;
    row.name = name;
    row.itemType = "t";
    row.level = 1;
    Bytes bytes = FixtureItem::ToRecord(row);
    if (members < 4) {
      // Keep the count byte, the key and (for 2) the name.
      bytes[0] = static_cast<std::uint8_t>(members);
      // One count byte and a four-byte key make 5. The name adds a four-byte header and two bytes
      // per character, so "ab" ends at 13; this holds for ASCII names only.
      bytes.resize(members == 1 ? 5 : 5 + 4 + 2 * std::strlen(name));
    }
    return bytes;
  }

  FixtureTables tables{FixtureRegistry()};
};

TEST_F(TypedQueries, ASingleRowLookupFillsTheCallersRow) {
  OpenItems();
  std::shared_ptr<FixtureItem> row;
  ASSERT_TRUE(FixtureDB::Find(3, row));
  EXPECT_EQ(row->name, "O'Brien's_Axe");
  // The raw pointer shows that a later hit refills the same object, and that a miss leaves both
  // the pointer and the members alone.
  FixtureItem* same = row.get();
  EXPECT_TRUE(FixtureDB::Find(1, row));
  EXPECT_EQ(row.get(), same);
  EXPECT_EQ(row->name, "Iron Sword");
  EXPECT_FALSE(FixtureDB::Find(99, row));
  EXPECT_EQ(row.get(), same);
  EXPECT_EQ(row->name, "Iron Sword");
}

TEST_F(TypedQueries, ShortRecordsKeepTheEarlierRowsMembers) {
  // The second record stops after the name, and the third is the single byte kNullObject.
  WriteRawItems({Record(1, "full"), Record(2, "ab", 2), Bytes{0xFF}});
  tables.Open();
  // Levels of the raw rows are 100, 101, 102.
  std::shared_ptr<FixtureItem> row;
  ASSERT_TRUE(FixtureDB::FindByLevel(100, row));
  ASSERT_TRUE(FixtureDB::FindByLevel(101, row));
  EXPECT_EQ(row->key, 2);
  EXPECT_EQ(row->name, "ab");
  EXPECT_EQ(row->itemType, "t");  // from the first row
  EXPECT_EQ(row->level, 1);
  // Starting from an empty pointer, the members missing from the record have their defaults
  // instead of an earlier row's values.
  std::shared_ptr<FixtureItem> fresh;
  ASSERT_TRUE(FixtureDB::FindByLevel(101, fresh));
  EXPECT_TRUE(fresh->itemType.IsNull());
  EXPECT_EQ(fresh->level, 0);
  // A stored null record empties the variable.
  ASSERT_TRUE(FixtureDB::FindByLevel(102, row));
  EXPECT_FALSE(row);
}

TEST_F(TypedQueries, ListQueriesAppendInCursorOrder) {
  OpenItems();
  Items rows;
  ASSERT_TRUE(FixtureDB::FindAll(rows));
  ASSERT_TRUE(FixtureDB::FindAll(rows));
  EXPECT_EQ(Keys(rows), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
  // The second pass adds new objects; it does not share those of the first.
  EXPECT_NE(rows[0], rows[5]);
  // A query with its own order, into a new list.
  EXPECT_EQ(Keys(FixtureDB::FindAllNew()), (std::vector<std::int32_t>{3, 2, 1, 5, 4}));
  // The cursor is ended when the query returns.
  EXPECT_EQ(GetQueryResult(GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH), 0);
}

TEST_F(TypedQueries, FindAllArrayIsSizedByTheStoresCount) {
  // The list starts with one null entry, so ending up empty proves that the old content is dropped
  // even when the table has no rows.
  Items rows{nullptr};
  tables.Open();
  EXPECT_FALSE(FixtureDB::FindAll_Array(rows));
  EXPECT_TRUE(rows.empty());
}

TEST_F(TypedQueries, FindAllArrayHoldsExactlyTheDeliveredRows) {
  OpenItems();
  Items rows;
  EXPECT_TRUE(FixtureDB::FindAll_Array(rows));
  // The Kor rows repeat keys 1 and 4 and must not show up here.
  EXPECT_EQ(Keys(rows), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(TypedQueries, PooledListRowsKeepWhatTheRecordDoesNotCarry) {
  WriteRawItems({Record(7, "ab", 2)});
  tables.Open();
  auto used = FixtureItem::GET();
  used->itemType = "left over";
  // At the front of the pool, this row is the one the query takes next. Its itemType survives
  // because the two-member record carries only key and name.
  FixtureItem::Pool().push_front(used);
  Items rows;
  ASSERT_TRUE(FixtureDB::FindAllPooled(rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], used);
  EXPECT_EQ(rows[0]->key, 7);
  EXPECT_EQ(rows[0]->itemType, "left over");
}

TEST_F(TypedQueries, NumberQueriesAndExistence) {
  OpenItems();
  // The bound is inclusive: levels 10, 20 and 30 count, 5 and 7 do not.
  EXPECT_EQ(FixtureDB::GetCount_FixtureItem(10), 3);
  EXPECT_EQ(FixtureDB::GetCount_FixtureItem(1000), 0);
  EXPECT_EQ(FixtureDB::GetMaxLevel_FixtureItem("axe"), 30);
  // With no matching row the maximum is 0, which a caller cannot tell from a real level of 0.
  EXPECT_EQ(FixtureDB::GetMaxLevel_FixtureItem("none"), 0);
  EXPECT_TRUE(FixtureDB::Exist_Level(20));
  EXPECT_FALSE(FixtureDB::Exist_Level(21));
}

TEST_F(TypedQueries, TheExchangeLanguageSelectsTheRows) {
  OpenItems();
  std::shared_ptr<FixtureItem> row;
  ASSERT_TRUE(FixtureDB::Find(1, row));
  EXPECT_EQ(row->name, "Iron Sword");
  // The setting is matched without regard to case: "KOR" finds the rows tagged "Kor", as "eng"
  // finds "Eng".
  MirelLanguageSetting::_languageApp = std::string("KOR");
  ASSERT_TRUE(FixtureDB::Find(1, row));
  EXPECT_EQ(row->name, "철검");
  // Before a language is chosen the language is "", which matches nothing.
  MirelLanguageSetting::_languageApp = std::string();
  EXPECT_FALSE(FixtureDB::Find(1, row));
}

TEST_F(TypedQueries, ExchangeArgumentChecksRefuseWithoutAskingTheStore) {
  OpenItems();
  // An open cursor survives a refused query, so the store was not asked.
  ASSERT_EQ(Begin_FixtureItem(GameDB::Handle(DB_FILE_TYPE::ITEM_EXCHANGE)), 5);
  Items rows;
  // One character is too short to search for, while the two of "ir" are accepted below.
  EXPECT_FALSE(FixtureDB::FindAll_Search("a", rows));
  EXPECT_FALSE(FixtureDB::FindAll_Search(NullableString(), rows));
  const std::vector<std::int32_t> keys{5, 6};
  // The count of 3 exceeds the two keys in the span, so the query is refused.
  EXPECT_FALSE(FixtureDB::FindAll_ItemKeys(keys, 3, rows));
  EXPECT_FALSE(FixtureDB::FindAll_ItemKeys(std::span<const std::int32_t>(), 0, rows));
  EXPECT_GT(GetQueryResult(GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH), 0);
  // The cursor opened by hand must be closed before the accepted queries run.
  EndQuery();
  EXPECT_TRUE(rows.empty());

  EXPECT_TRUE(FixtureDB::FindAll_ItemKeys(keys, 2, rows));
  // Key 6 has no row; it is left out without failing the query.
  EXPECT_EQ(Keys(rows), std::vector<std::int32_t>{5});
  rows.clear();
  EXPECT_TRUE(FixtureDB::FindAll_Search("ir", rows));
  EXPECT_EQ(Keys(rows), (std::vector<std::int32_t>{1, 4}));
}

TEST_F(TypedQueries, TypeListsAndPages) {
  OpenItems();
  Items rows;
  EXPECT_TRUE(FixtureDB::FindAll_ItemTypes(0, 10, {"axe", "shield"}, rows));
  EXPECT_EQ(Keys(rows), (std::vector<std::int32_t>{2, 3, 4}));
  rows.clear();
  // The matches are 2, 3 and 4, so a page of one at position 1 holds only the second, key 3.
  EXPECT_TRUE(FixtureDB::FindAll_ItemTypes(1, 1, {"axe", "shield"}, rows));
  EXPECT_EQ(Keys(rows), std::vector<std::int32_t>{3});
  rows.clear();
  // A negative size yields an empty page and still returns true.
  EXPECT_TRUE(FixtureDB::FindAll_ItemTypes(0, -1, {"axe"}, rows));
  EXPECT_TRUE(rows.empty());
}

TEST_F(TypedQueries, SearchTextsAndListsCannotChangeTheQuery) {
  OpenItems();
  struct Case {
    const char* search;
    std::vector<std::int32_t> keys;
  };
  const Case cases[] = {
      {"0%", {2}},                                   // a literal percent sign
      {"_A", {3}},                                   // a literal underscore
      {"'s", {3}},                                   // quotes
      {"x\\y", {5}},                                 // the escape character itself
      {"' OR '1'='1", {}},                           // SQL words
      {"\"; DROP TABLE FixtureItem; --", {}},
      {"%' UNION SELECT record FROM FixtureItem --", {}},
  };
  // Taken as a wildcard, the underscore in "_A" would also match the space in "Iron Axe"; only key
  // 3 may come back. A search without matches still returns true.
  for (const Case& c : cases) {
    Items rows;
    EXPECT_TRUE(FixtureDB::FindAll_Search(c.search, rows)) << c.search;
    EXPECT_EQ(Keys(rows), c.keys) << c.search;
  }
  Items rows;
  EXPECT_TRUE(FixtureDB::FindAll_ItemTypes(0, 10, {"axe') OR 1=1 --", "\"sword\""}, rows));
  EXPECT_TRUE(rows.empty());
  // A language preference with SQL in it finds nothing.
  MirelLanguageSetting::_languageApp = std::string("eng' OR '1'='1");
  std::shared_ptr<FixtureItem> row;
  EXPECT_FALSE(FixtureDB::Find(1, row));
  rows.clear();
  EXPECT_TRUE(FixtureDB::FindAll_Search("Iron", rows));
  EXPECT_TRUE(rows.empty());
  // The table is intact.
  EXPECT_EQ(FixtureDB::GetCount_FixtureItem(0), 5);
}

TEST_F(TypedQueries, LargeTextRowsUseTheBigBuffer) {
  // In UTF-16 form this text takes 400,000 bytes, far beyond the 8 KiB buffer.
  const std::string big(200000, 'x');
  tables.Add("FixtureBigText", R"([{"key": 1, "text": ")" + big + R"("}])").Open();
  std::shared_ptr<FixtureBigText> row;
  ASSERT_TRUE(FixtureDB::Find(1, row));
  EXPECT_EQ(row->text.size(), big.size());

  FixtureTables tooBig(FixtureRegistry());
  // 5000 characters need 10,000 bytes in UTF-16 form. For this table the build itself throws, so
  // such a row never reaches a query.
  tooBig.Add("FixtureItem", R"([{"@lang": "Eng", "key": 1, "name": ")" + std::string(5000, 'n') + R"("}])");
  EXPECT_THROW(tooBig.Build(), std::runtime_error);
}

TEST_F(TypedQueries, ACutRecordFailsInsteadOfReadingTheEarlierRowsBytes) {
  // The buffer still holds the long record of the first lookup when the cut
  // one arrives; decoding stops at the cut record's own end.
  Bytes cut = Record(2, "a much longer name than the other");
  // Count byte, key and name header use 9 bytes, which leaves 3 for a name of 33 units.
  cut.resize(12);
  WriteRawItems({Record(1, "a much longer name than the other"), cut});
  tables.Open();
  std::shared_ptr<FixtureItem> row;
  ASSERT_TRUE(FixtureDB::FindByLevel(100, row));
  std::shared_ptr<FixtureItem> other;
  try {
    FixtureDB::FindByLevel(101, other);
    ADD_FAILURE() << "decoded a cut record";
  } catch (const RecordError& e) {
    // Checked against the whole 8 KiB buffer the header of 33 units would pass.
    EXPECT_STREQ(e.what(), "Length header size is larger than buffer size, length: 33.");
  }
  // The failed decode must not hand a half-filled row to the caller.
  EXPECT_FALSE(other);
}

TEST_F(TypedQueries, AListQueryThatMeetsABadRecordEndsItsCursor) {
  Bytes bad = Record(2, "x");
  // The count byte comes first, so decoding stops before any member of this record is read.
  bad[0] = 9;  // more members than the class has
  WriteRawItems({Record(1, "a"), bad, Record(3, "c")});
  tables.Open();
  Items rows;
  EXPECT_THROW(FixtureDB::FindAll(rows), RecordError);
  // The row decoded before the failure stays in the list, and the third record is never reached.
  EXPECT_EQ(Keys(rows), std::vector<std::int32_t>{1});
  EXPECT_EQ(GetQueryResult(GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH), 0);
}

}  // namespace
