/*
 * Builds small JSON fixture tables, opens them and checks what the finders of the exchange,
 * private store, storage, equip slot and resource bar rows return. The row classes keep caches and
 * reused rows in statics, so SetUp resets them, then a test adds its tables, opens them and, where
 * a class scans a preloaded list, calls ReadAll before looking anything up. Many checks compare
 * addresses as well as values, because callers depend on whether two calls give the same object or
 * separate ones. The last suite runs one body over three resource bar classes that share an
 * interface.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/MoneyType.h"
#include "data/store/GameDB.h"
#include "data/strings/MirelLanguageSetting.h"
#include "data/tables/GameExchangeCategoryData.h"
#include "data/tables/GameExchangeItemData.h"
#include "data/tables/GameExchangeMainFilterData.h"
#include "data/tables/GameExchangeSubFilterData.h"
#include "data/tables/GameItemEquipSlotData.h"
#include "data/tables/GameItemStorageData.h"
#include "data/tables/GamePrivateStoreData.h"
#include "data/tables/GameStorageSlotData.h"
#include "data/tables/GameStorageUIData.h"
#include "data/tables/GameUIResourceBarData.h"
#include "data/tables/GameUIResourceBarHUDDisplayData.h"
#include "data/tables/GameUIResourceBarHUDListData.h"
#include "data/tables/GameUIResourceBarSleepModeData.h"
#include "data/tables/GameUIResourceBar_buyBtn_LinkData.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Ints = std::vector<std::int32_t>;
using Items = std::optional<GameExchangeItemData::List>;

// Reduces a result to its keys so that one assertion covers content and order. A null row shows up
// as -1. A missing list and an empty list both give an empty vector, so a test that cares about
// the difference must check the optional itself.
Ints Keys(const Items& rows) {
  Ints keys;
  if (rows) {
    for (const auto& r : *rows) keys.push_back(r ? r->key : -1);
  }
  return keys;
}

// Eng and Kor names; the names hold what means something to SQL and LIKE.
constexpr const char* kExchangeItems = R"([
  {"@lang": "Eng", "key": 1, "name": "Iron Sword", "item_type": "sword", "tier": 1},
  {"@lang": "Eng", "key": 2, "name": "100% Shield", "item_type": "shield"},
  {"@lang": "Eng", "key": 3, "name": "O'Brien's_Axe", "item_type": "axe"},
  {"@lang": "Eng", "key": 4, "name": "Iron Axe", "item_type": "axe"},
  {"@lang": "Eng", "key": 5, "name": "x\\y \"DROP\"", "item_type": "wand"},
  {"@lang": "Eng", "key": 6, "name": "Select * from", "item_type": "wand"},
  {"@lang": "Kor", "key": 1, "name": "철검", "item_type": "sword", "tier": 1},
  {"@lang": "Kor", "key": 4, "name": "철도끼", "item_type": "axe"}
])";

// The fixture object is new for each test, but the statics it touches outlive it. A further row
// class with a cache or a shared row needs its reset in SetUp, or the tests start to depend on
// their order.
class MarketRows : public ::testing::Test {
 protected:
  void SetUp() override {
    MirelLanguageSetting::_languageApp = std::string("eng");
    // A fresh shared row keeps fields filled by an earlier test from satisfying a check in this
    // one.
    GameExchangeItemData::SingleData = std::make_shared<GameExchangeItemData>();
    GameExchangeCategoryData::Clear();
    GameExchangeMainFilterData::Clear();
    GameExchangeSubFilterData::Clear();
    GamePrivateStoreData::Clear();
    GameStorageUIData::Clear();
    GameItemEquipSlotData::CachedData.Clear();
    // CachedData is one reusable row here, whereas the member of the same name one line up is a
    // container that gets emptied.
    GameItemStorageData::CachedData = std::make_shared<GameItemStorageData>();
    GameUIResourceBarData::SingleData = std::make_shared<GameUIResourceBarData>();
    GameUIResourceBar_buyBtn_LinkData::SingleData = std::make_shared<GameUIResourceBar_buyBtn_LinkData>();
  }
  // Leaves the language empty, the state in which an item lookup finds nothing, so that "eng" does
  // not leak into other suites.
  void TearDown() override { MirelLanguageSetting::_languageApp = std::string(); }

  // Kept out of SetUp because the other tests open tables of their own.
  void OpenItems() { tables.Add("GameExchangeItemData", kExchangeItems).Open(); }

  tablebuilder::FixtureTables tables;
};

// --- exchange -------------------------------------------------------------

TEST_F(MarketRows, CategoriesAndFiltersAreCachedLists) {
  tables.Add("GameExchangeCategoryData", R"([{"key": 1, "category_1": "weapon", "item_type": ["sword", "axe"]},
                                             {"key": 2, "category_1": "armor"}])")
      .Add("GameExchangeMainFilterData", R"([{"key": 1, "type": "tier", "option": 1}])")
      .Add("GameExchangeSubFilterData", R"([{"key": 1, "itemType": "sword", "viewOrder": 2},
                                            {"key": 2, "itemType": "axe"}, {"key": 3, "itemType": "sword"}])")
      .Open();
  const auto& categories = GameExchangeCategoryData::GetCache();
  ASSERT_EQ(categories.size(), 2u);
  // The cache hands out one list object by reference. The steps below use that: the reference
  // taken before Clear sees the list become empty.
  EXPECT_EQ(&GameExchangeCategoryData::GetCache(), &categories);
  EXPECT_EQ(*categories[0]->item_type, (std::vector<NullableString>{"sword", "axe"}));
  GameDB::Close<GameExchangeCategoryData>();
  EXPECT_EQ(GameExchangeCategoryData::GetCache().size(), 2u);  // not read again
  GameExchangeCategoryData::Clear();
  EXPECT_TRUE(categories.empty());
  EXPECT_TRUE(GameExchangeCategoryData::GetCache().empty());  // read again, the file is closed
  EXPECT_TRUE(GameExchangeCategoryData::FindAll().empty());

  // This cache does not fill itself on first use as the categories do. It stays empty until
  // GameDB::Load has run for the class.
  EXPECT_EQ(GameExchangeMainFilterData::GetCache().size(), 0u);
  GameDB::Load<GameExchangeMainFilterData>();
  EXPECT_EQ(GameExchangeMainFilterData::GetCache().size(), 1u);
  EXPECT_EQ(GameExchangeMainFilterData::FindAll().size(), 1u);
  // FindAll makes its own row objects, so they are not the ones held by the cache.
  EXPECT_NE(GameExchangeMainFilterData::FindAll()[0], GameExchangeMainFilterData::GetCache()[0]);

  std::optional<GameExchangeSubFilterData::List> subs;
  // An empty or null type is refused before a list is made, so the optional stays unset.
  EXPECT_FALSE(GameExchangeSubFilterData::FindAll("", subs));
  EXPECT_FALSE(GameExchangeSubFilterData::FindAll(NullableString(), subs));
  EXPECT_FALSE(subs);
  EXPECT_TRUE(GameExchangeSubFilterData::FindAll("sword", subs));
  EXPECT_TRUE(GameExchangeSubFilterData::FindAll("axe", subs));
  ASSERT_TRUE(subs);
  ASSERT_EQ(subs->size(), 3u);  // appended
  // The two sword rows, keys 1 and 3, fill the first two places, so the axe row with key 2 lands
  // at index 2.
  EXPECT_EQ((*subs)[2]->key, 2);
}

TEST_F(MarketRows, ItemLookupsUseTheAppLanguage) {
  OpenItems();
  const auto row = GameExchangeItemData::Find(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->name, "Iron Sword");
  MirelLanguageSetting::_languageApp = std::string("kor");
  // Find refills one shared row and returns it again. A row held from an earlier call therefore
  // changes under its holder, here from the English to the Korean name; copy the fields that must
  // last.
  EXPECT_EQ(GameExchangeItemData::Find(1), row);
  EXPECT_EQ(row->name, "철검");
  EXPECT_EQ(GameExchangeItemData::Find(2), nullptr);  // no Kor row
  // A miss returns null but leaves the shared row as the last hit filled it.
  EXPECT_EQ(row->name, "철검");
  MirelLanguageSetting::_languageApp = std::string();
  EXPECT_EQ(GameExchangeItemData::Find(1), nullptr);  // before the language is known
}

// The list holds 60 keys: 4, then 100 to 147, then 3 in the 50th place, 1 in the 51st and nine
// more. Keys 1, 3 and 4 exist in the table, but the cut at 50 leaves 1 unasked, so 3 and 4 are
// found.
TEST_F(MarketRows, KeyListsAskForTheFirstFiftyKeys) {
  OpenItems();
  Ints keys{4};
  for (int i = 0; i < 48; ++i) keys.push_back(100 + i);
  keys.push_back(3);  // the 50th key
  keys.push_back(1);  // the 51st: ignored
  for (int i = 0; i < 9; ++i) keys.push_back(200 + i);
  Items result;
  ASSERT_TRUE(GameExchangeItemData::FindAll_ItemKeys(keys, result));
  // The rows come back as 3, 4 although the list names 4 first: the order is not that of the
  // request.
  EXPECT_EQ(Keys(result), (Ints{3, 4}));
  EXPECT_EQ(GameExchangeItemData::tempItemKeyArray.size(), 50u);
  // The static key array has 50 places, and its last one holds the 50th key, which shows exactly
  // where the cut falls.
  EXPECT_EQ(GameExchangeItemData::tempItemKeyArray.back(), 3);
  result.reset();
  // Key 3 stands far beyond the tenth place of the list and is still found, so the count of 10
  // limits the rows that match, not the keys that are read.
  ASSERT_TRUE(GameExchangeItemData::FindAll_ItemKeys(0, 10, keys, result));
  EXPECT_EQ(Keys(result), (Ints{3, 4}));

  result.reset();
  ASSERT_TRUE(GameExchangeItemData::FindAll_ItemKeys(Ints{3, 5, 6}, result));
  EXPECT_EQ(Keys(result), (Ints{3, 5, 6}));
  const auto& temp = GameExchangeItemData::tempItemKeyArray;
  EXPECT_EQ(Ints(temp.begin(), temp.begin() + 4), (Ints{3, 5, 6, 0}));
  // A shorter list must overwrite what the 50-key call left behind, so the places after the third
  // are zero.
  EXPECT_TRUE(std::all_of(temp.begin() + 3, temp.end(), [](int k) { return k == 0; }));

  // A page of the key list, with the start and count bounds.
  result.reset();
  // Start 1 skips the row with key 1, and count 1 stops after key 2.
  ASSERT_TRUE(GameExchangeItemData::FindAll_ItemKeys(1, 1, Ints{1, 2, 3}, result));
  EXPECT_EQ(Keys(result), Ints{2});
  result.reset();
  // A negative start acts as 0 and a count of 0 as 1, so the call gives the first row instead of
  // failing.
  ASSERT_TRUE(GameExchangeItemData::FindAll_ItemKeys(-5, 0, Ints{1, 2, 3}, result));
  EXPECT_EQ(Keys(result), Ints{1});

  Items untouched;
  // An empty key list is refused and leaves the optional unset, in the plain and in the paged
  // form.
  EXPECT_FALSE(GameExchangeItemData::FindAll_ItemKeys(Ints{}, untouched));
  EXPECT_FALSE(GameExchangeItemData::FindAll_ItemKeys(0, 5, Ints{}, untouched));
  EXPECT_FALSE(untouched);
  // The store-level checks of the paged form.
  GameExchangeItemData::List rows;
  const Ints two{1, 2};
  // The number of keys to use is passed beside the span and has to fit it: 3 is refused for two
  // keys, and so is 0 for an empty span. With 1, the second key is ignored and the row with key 1
  // is the single result.
  EXPECT_FALSE(GameDB::FindAll_ItemKeys(0, 5, two, 3, rows));
  EXPECT_FALSE(GameDB::FindAll_ItemKeys(0, 5, std::span<const std::int32_t>(), 0, rows));
  EXPECT_TRUE(GameDB::FindAll_ItemKeys(0, 5, two, 1, rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->key, 1);
}

TEST_F(MarketRows, CopyToFixedArray) {
  std::vector<std::int32_t> dest(5, 9);
  // The result is the number of values copied. Places from there up to the given size become 0,
  // and those beyond it are left alone: with size 4 the fifth element keeps its 9.
  EXPECT_EQ(GameExchangeItemData::CopyToFixedArray({1, 2}, dest, 4), 2);
  EXPECT_EQ(dest, (Ints{1, 2, 0, 0, 9}));
  // Six values into size 5: the sixth is dropped and the result is 5.
  EXPECT_EQ(GameExchangeItemData::CopyToFixedArray({1, 2, 3, 4, 5, 6}, dest, 5), 5);
  EXPECT_EQ(dest, (Ints{1, 2, 3, 4, 5}));
  EXPECT_EQ(GameExchangeItemData::CopyToFixedArray({7}, dest, 50), 1);  // never past the array
  EXPECT_EQ(dest, (Ints{7, 0, 0, 0, 0}));
}

TEST_F(MarketRows, PagesAndTypes) {
  OpenItems();
  Items result;
  // The bounds are corrected as for key lists: start -5 and count 0 become the first row alone.
  ASSERT_TRUE(GameExchangeItemData::FindAll(-5, 0, result));
  EXPECT_EQ(Keys(result), Ints{1});
  // Start 2 skips keys 1 and 2 and count 2 takes 3 and 4, which join the row already in the list.
  ASSERT_TRUE(GameExchangeItemData::FindAll(2, 2, result));  // appended
  EXPECT_EQ(Keys(result), (Ints{1, 3, 4}));
  result.reset();
  ASSERT_TRUE(GameExchangeItemData::FindAll(0, 10, {"axe", "wand"}, result));
  EXPECT_EQ(Keys(result), (Ints{3, 4, 5, 6}));
  result.reset();
  // An empty type list is a valid search that finds nothing, so a list is made. This differs from
  // an empty key list, which is refused.
  ASSERT_TRUE(GameExchangeItemData::FindAll(0, 10, std::vector<NullableString>{}, result));
  EXPECT_TRUE(result && result->empty());
}

TEST_F(MarketRows, KeywordsAreCheckedAndMatchedLiterally) {
  OpenItems();
  Items result;
  // A keyword of one character or a null one is refused, with or without a page or types, and no
  // list is made.
  EXPECT_FALSE(GameExchangeItemData::FindAll("I", result));
  EXPECT_FALSE(GameExchangeItemData::FindAll(NullableString(), result));
  EXPECT_FALSE(GameExchangeItemData::FindAll(0, 10, "a", result));
  EXPECT_FALSE(GameExchangeItemData::FindAll(0, 10, "a", {"axe"}, result));
  EXPECT_FALSE(result);
  EXPECT_TRUE(GameExchangeItemData::FindAll("  ", result));  // two spaces pass the check
  // The spaces are not trimmed before the length check, and no name holds two in a row, so nothing
  // matches.
  EXPECT_EQ(Keys(result), Ints{});

  // A keyword and the keys it must find, expected alike from the plain and the paged search.
  struct Case {
    const char* keyword;
    Ints keys;
  };
  // Several of these would match far more if they were read as patterns: "%%" and "__" would fit
  // every name in the table, yet must find none. Backslashes and quotes are escaped once for C++
  // here and once for JSON in the fixture, so "x\\y" is the three characters x, backslash, y in
  // both.
  const Case cases[] = {
      {"Iron", {1, 4}},
      {"0%", {2}},                                             // a literal percent sign
      {"%%", {}},
      {"s_", {3}},                                             // a literal underscore
      {"__", {}},
      {"'s", {3}},                                             // quotes
      {"\"DROP\"", {5}},
      {"x\\y", {5}},                                           // the escape character
      {"* from", {6}},
      {"' OR '1'='1", {}},                                     // SQL words
      {"'; DROP TABLE GameExchangeItemData; --", {}},
      {"%' UNION SELECT record FROM GameExchangeItemData --", {}},
  };
  for (const Case& c : cases) {
    Items rows;
    EXPECT_TRUE(GameExchangeItemData::FindAll(c.keyword, rows)) << c.keyword;
    EXPECT_EQ(Keys(rows), c.keys) << c.keyword;
    Items page;
    // A page of 30 is larger than the table, so the paged search must agree with the plain one.
    EXPECT_TRUE(GameExchangeItemData::FindAll(0, 30, c.keyword, page)) << c.keyword;
    EXPECT_EQ(Keys(page), c.keys) << c.keyword;
  }
  Items typed;
  // "Iron" occurs in the names of keys 1 and 4, and the type leaves the axe.
  ASSERT_TRUE(GameExchangeItemData::FindAll("Iron", {"axe"}, typed));
  EXPECT_EQ(Keys(typed), Ints{4});
  typed.reset();
  // Among the axe and sword rows "ro" occurs in keys 1 and 4; start 1 then skips the first of
  // them.
  ASSERT_TRUE(GameExchangeItemData::FindAll(1, 5, "ro", {"axe", "sword"}, typed));
  EXPECT_EQ(Keys(typed), Ints{4});
  typed.reset();
  // Types are compared as plain values too. No row has these as its type, so nothing is found
  // although "Iron" alone would match two rows.
  ASSERT_TRUE(GameExchangeItemData::FindAll("Iron", {"axe') OR 1=1 --", "\"sword\""}, typed));
  EXPECT_EQ(Keys(typed), Ints{});
  // The table is intact, and a language preference holding SQL finds nothing.
  Items all;
  ASSERT_TRUE(GameExchangeItemData::FindAll(0, 100, all));
  // Six is the number of Eng rows; the two Kor rows are not counted under this language.
  EXPECT_EQ(all->size(), 6u);
  MirelLanguageSetting::_languageApp = std::string("eng' OR '1'='1");
  Items none;
  // A language without rows is a search that finds nothing, not a refusal, so the call still
  // returns true.
  EXPECT_TRUE(GameExchangeItemData::FindAll("Iron", none));
  EXPECT_EQ(Keys(none), Ints{});
}

TEST_F(MarketRows, PrivateStoreTicketsArePreloaded) {
  tables.Add("GamePrivateStoreData", R"([{"psKey": 1, "actorDuraion": 3600, "ticketItem": 70},
                                         {"psKey": 2, "actorDuraion": 7200, "ticketItem": 70}])")
      .Open();
  // Find looks in the preloaded rows and does not read the table itself, so it gives null until
  // ReadAll has run.
  EXPECT_EQ(GamePrivateStoreData::Find(70), nullptr);
  GamePrivateStoreData::ReadAll();
  // A second preload must not add the rows again: two are expected below, not four.
  GamePrivateStoreData::ReadAll();
  EXPECT_EQ(GamePrivateStoreData::CachedData.Rows().size(), 2u);
  ASSERT_TRUE(GamePrivateStoreData::Find(70));
  // The search goes by ticketItem, not psKey. Both rows carry 70, and the first one wins.
  EXPECT_EQ(GamePrivateStoreData::Find(70)->actorDuraion, 3600);
  EXPECT_EQ(GamePrivateStoreData::Find(71), nullptr);
  GamePrivateStoreData::Clear();
  EXPECT_EQ(GamePrivateStoreData::Find(70), nullptr);
}

// --- storage and equip slots ----------------------------------------------

TEST_F(MarketRows, StorageRowsBySortOrFilterKey) {
  tables.Add("GameItemStorageData", R"([{"key": 10, "sort": "weapon", "dataStoreLoc": 1},
                                        {"key": 11, "sort": "armor", "dataStoreLoc": 2}])")
      .Open();
  // A text searches the sort column and a number searches the key.
  EXPECT_EQ(GameItemStorageData::Find("armor")->key, 11);
  EXPECT_EQ(GameItemStorageData::Find(10)->sort, "weapon");
  // The sort is compared with its case.
  EXPECT_EQ(GameItemStorageData::Find("Armor"), nullptr);
  const auto hit = GameItemStorageData::FindSingle("weapon");
  ASSERT_TRUE(hit);
  EXPECT_EQ(GameItemStorageData::FindSingle("food"), nullptr);
  EXPECT_EQ(hit->sort, "weapon");
  // The text and the number form of FindSingle share one row, so this lookup turns the held weapon
  // row into the armor row, as the next check shows. The miss on "food" before it had left the row
  // unchanged.
  EXPECT_EQ(GameItemStorageData::FindSingle(11), hit);
  EXPECT_EQ(hit->dataStoreLoc, 2);
}

TEST_F(MarketRows, EquipSlotsScanThePreloadedRows) {
  tables.Add("GameItemEquipSlotData", R"([
    {"slot": 1, "sort": "weapon", "itemtype": "sword", "slot_type": 0},
    {"slot": 2, "sort": "weapon", "itemtype": "sword", "slot_type": 1},
    {"slot": 3, "itemtype": "ring", "slot_type": 1},
    {"slot": 4, "sort": "armor", "slot_type": 1}])").Open();
  EXPECT_EQ(GameItemEquipSlotData::Find("sword"), nullptr);  // before the preload
  GameItemEquipSlotData::ReadAll();
  // Slots 1 and 2 both take a sword; the first in row order is returned.
  EXPECT_EQ(GameItemEquipSlotData::Find("sword")->slot, 1);
  // A null item type is a value to search for here and finds slot 4, the row without one.
  EXPECT_EQ(GameItemEquipSlotData::Find(NullableString())->slot, 4);
  EXPECT_EQ(GameItemEquipSlotData::FindSlotTypeAndSort(1, "weapon")->slot, 2);
  // The two-part finders treat null differently: they return null at once or match nothing,
  // although slot 3 has slot type 1 and no sort. The same holds below for slot 4 and the item
  // type.
  EXPECT_EQ(GameItemEquipSlotData::FindSlotTypeAndSort(1, NullableString()), nullptr);
  EXPECT_EQ(GameItemEquipSlotData::FindSlotTypeAndItemType(1, "ring")->slot, 3);
  EXPECT_EQ(GameItemEquipSlotData::FindSlotTypeAndItemType(1, NullableString()), nullptr);
  EXPECT_EQ(GameItemEquipSlotData::FindSlotTypeAndItemType(0, "Sword"), nullptr);
}

TEST_F(MarketRows, StorageTabsAndTheirTypeLists) {
  tables.Add("GameStorageUIData", R"([
    {"key": 1, "TabTop": 1, "TabSecond": "equip", "itemType": "sword"},
    {"key": 2, "TabTop": 1, "TabSecond": "equip", "itemType": "axe"},
    {"key": 3, "TabTop": 2, "TabSecond": "use", "itemType": "potion"},
    {"key": 4, "TabTop": 1, "TabSecond": "equip", "itemType": "sword"}])").Open();
  // Had this empty answer been kept, the call after the preload would return it instead of the
  // three types.
  EXPECT_TRUE(GameStorageUIData::FindAllTypeList("equip").empty());  // before the preload: not kept
  GameStorageUIData::ReadAll();
  const auto& equip = GameStorageUIData::FindAllTypeList("equip");
  // The list follows the row order and keeps repeats, so "sword" from rows 1 and 4 appears twice.
  EXPECT_EQ(equip, (std::vector<NullableString>{"sword", "axe", "sword"}));
  EXPECT_EQ(&GameStorageUIData::FindAllTypeList("equip"), &equip);
  const auto& none = GameStorageUIData::FindAllTypeList("misc");
  EXPECT_TRUE(none.empty());
  // Once the rows are loaded, an empty answer is kept as well, so asking again gives the same
  // list.
  EXPECT_EQ(&GameStorageUIData::FindAllTypeList("misc"), &none);
  EXPECT_TRUE(GameStorageUIData::FindAllTypeList(NullableString()).empty());
  EXPECT_EQ(GameStorageUIData::FindByItemType("potion")->TabTop, 2);
  EXPECT_EQ(GameStorageUIData::FindByItemType("Potion"), nullptr);
  GameStorageUIData::Clear();
  // The kept type lists must go together with the rows, or they would describe rows that are no
  // longer loaded. References such as equip and none are not to be used after this.
  EXPECT_TRUE(GameStorageUIData::_StorageUIDataTypeLists.empty());
  EXPECT_EQ(GameStorageUIData::FindByItemType("potion"), nullptr);
}

// The fixture names the 40-slot step before the 30-slot one, so that a finder which took the first
// larger step in that order would be caught.
TEST_F(MarketRows, SlotStepsExactNextAndLast) {
  tables.Add("GameStorageSlotData", R"([
    {"id": 1, "dataStoreLoc": 1, "storageLv": 1, "slotCount": 20},
    {"id": 3, "dataStoreLoc": 1, "storageLv": 3, "slotCount": 40, "coinType": 1, "coinAmount": 300},
    {"id": 2, "dataStoreLoc": 1, "storageLv": 2, "slotCount": 30, "coinType": 1, "coinAmount": 200},
    {"id": 4, "dataStoreLoc": 2, "storageLv": 1, "slotCount": 10}])").Open();
  EXPECT_EQ(GameStorageSlotData::FindBySlotCount(1, 30)->id, 2);
  // The count must match exactly; 25 lies between two steps and finds nothing.
  EXPECT_EQ(GameStorageSlotData::FindBySlotCount(1, 25), nullptr);
  // The next step after 20 is the smallest larger one, 30, which costs 200.
  EXPECT_EQ(GameStorageSlotData::FindNextBySlotCount(1, 20)->coinAmount, 200);
  EXPECT_EQ(GameStorageSlotData::FindNextBySlotCount(1, 40), nullptr);
  EXPECT_EQ(GameStorageSlotData::GetMaxSlotData(1)->id, 3);
  EXPECT_EQ(GameStorageSlotData::GetSlotMaxCount(1), 40);
  EXPECT_EQ(GameStorageSlotData::GetSlotMaxCount(2), 10);
  // No row has location 3, and -1 tells that apart from a real slot count.
  EXPECT_EQ(GameStorageSlotData::GetSlotMaxCount(3), -1);
  // A new row is made on each call, so callers do not share it.
  EXPECT_NE(GameStorageSlotData::GetMaxSlotData(1), GameStorageSlotData::GetMaxSlotData(1));
}

// --- resource bars --------------------------------------------------------

TEST_F(MarketRows, ResourceBarsAndBuyLinks) {
  tables.Add("GameUIResourceBarData", R"([
    {"key": 1, "layer_name": "bag", "resource_key": ["101", "x", "0"], "check_storage": true},
    {"key": 2, "layer_name": "store"}])")
      .Add("GameUIResourceBar_buyBtn_LinkData", R"([
    {"key": 1, "buyBtn_on": 1, "link_Type": "store_page", "store_page_key": 5},
    {"key": 101, "buyBtn_on": 2, "link_Type": "Store_Page"},
    {"key": 102, "buyBtn_on": 1, "link_Type": "shop"}])")
      .Open();
  EXPECT_EQ(GameUIResourceBarData::Find("bag")->key, 1);
  EXPECT_EQ(GameUIResourceBarData::Find(2)->layer_name, "store");
  EXPECT_EQ(GameUIResourceBarData::Find("none"), nullptr);
  const auto bar = GameUIResourceBarData::Find_Single("bag");
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->check_storage);
  // Find_Single refills the row already held as bar, and a lookup by key uses the same object as
  // one by name.
  EXPECT_EQ(GameUIResourceBarData::Find_Single(2), bar);
  EXPECT_EQ(bar->layer_name, "store");
  // The second row has no resource_key. The list from the "bag" row must not linger in the reused
  // object.
  EXPECT_FALSE(bar->resource_key);
  EXPECT_EQ(GameUIResourceBarData::Find_Single(9), nullptr);

  // MoneyType is declared without its values being visible here, so the test casts the link keys
  // to it.
  const auto cash = GameUIResourceBar_buyBtn_LinkData::Find(static_cast<MoneyType>(1));
  ASSERT_TRUE(cash);
  EXPECT_TRUE(cash->IsStoreButtonView());
  EXPECT_TRUE(cash->IsStorePage());
  const auto gold = GameUIResourceBar_buyBtn_LinkData::Find_Single(static_cast<MoneyType>(101));
  ASSERT_TRUE(gold);
  EXPECT_FALSE(gold->IsStoreButtonView());
  // The link type is compared with its case, so "Store_Page" counts as none of the three kinds.
  EXPECT_FALSE(gold->IsStorePage() || gold->IsStoreItem() || gold->IsShop());
  // The shared row is refilled, so gold now describes the link with key 102.
  EXPECT_EQ(GameUIResourceBar_buyBtn_LinkData::Find_Single(static_cast<MoneyType>(102)), gold);
  EXPECT_TRUE(gold->IsShop());
  EXPECT_EQ(GameUIResourceBar_buyBtn_LinkData::Find_Single(static_cast<MoneyType>(7000)), nullptr);
  // A row that was never filled has no link type and must answer false to all three questions.
  GameUIResourceBar_buyBtn_LinkData none;
  EXPECT_FALSE(none.IsStorePage() || none.IsStoreItem() || none.IsShop());
}

// Runs the same tests for each class in ResourceBarClasses. Clearing first matters because each
// class keeps its list in a static that outlives the test.
template <class Bar>
class ResourceBarLists : public ::testing::Test {
 protected:
  void SetUp() override { Bar::Clear(); }
  tablebuilder::FixtureTables tables;
};

using ResourceBarClasses =
    ::testing::Types<GameUIResourceBarHUDDisplayData, GameUIResourceBarHUDListData, GameUIResourceBarSleepModeData>;
// A class added to the list must offer what the body below uses: ClassName, Clear, ReadAll,
// GetCache, Find and FindAll.
TYPED_TEST_SUITE(ResourceBarLists, ResourceBarClasses);

TYPED_TEST(ResourceBarLists, PreloadedListsOfResources) {
  // The base class depends on the template parameter, so the member is reached through this.
  this->tables
      .Add(std::string(TypeParam::ClassName),
           R"([{"key": 1, "resource_key": 101}, {"key": 2, "resource_key": 1}, {"key": 3, "resource_key": 101}])")
      .Open();
  // Find does not fill the list, whereas GetCache does so further down when it meets an empty one.
  EXPECT_EQ(TypeParam::Find(101), nullptr);  // the list is not filled yet
  TypeParam::ReadAll();
  TypeParam::ReadAll();
  const auto& list = TypeParam::GetCache();
  ASSERT_EQ(list.size(), 3u);
  // Rows 1 and 3 both name resource 101; the first is returned, and the double preload has not
  // doubled the list.
  EXPECT_EQ(TypeParam::Find(101)->key, 1);
  EXPECT_EQ(TypeParam::Find(5), nullptr);
  TypeParam::Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(&TypeParam::GetCache(), &list);  // read again into the same list
  EXPECT_EQ(list.size(), 3u);
  const auto fresh = TypeParam::FindAll();
  ASSERT_EQ(fresh.size(), 3u);
  // FindAll gives separate row objects, so these are not the cached ones.
  EXPECT_NE(fresh[0], list[0]);
}

}  // namespace
