/*
 * Takes the record of a blank row of each listed class, changes its leading count byte and reads
 * it back, to pin down which member counts the codec accepts. RecordClassOf turns a row class into
 * plain function pointers over RowBase, and CheckMemberCounts works through those alone. The
 * records are made by the codec under test, so no table has to be written or opened.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/store/RecordError.h"
#include "data/store/RecordReader.h"
#include "data/store/RowBase.h"
#include "data/tables/GameBannerData.h"
#include "data/tables/GameCashCategoryData.h"
#include "data/tables/GameCashShopData.h"
#include "data/tables/GameCashShopInAppCurrencyData.h"
#include "data/tables/GameCashShopInAppProductData.h"
#include "data/tables/GameCashShopPageItemData.h"
#include "data/tables/GameCashShopProductKeyData.h"
#include "data/tables/GameCashShopRewardGroupData.h"
#include "data/tables/GameCashShopUITabKeyData.h"
#include "data/tables/GameCosmeticGroupData.h"
#include "data/tables/GameDailyFreePopupData.h"
#include "data/tables/GameDropGatherData.h"
#include "data/tables/GameDropInstantData.h"
#include "data/tables/GameDropMakeData.h"
#include "data/tables/GameDropMonsterData.h"
#include "data/tables/GameDropShopData.h"
#include "data/tables/GameDropStoreData.h"
#include "data/tables/GameDropTowerData.h"
#include "data/tables/GameDyeData.h"
#include "data/tables/GameElementData.h"
#include "data/tables/GameEnchantContents.h"
#include "data/tables/GameEquipSetEffect.h"
#include "data/tables/GameExchangeCategoryData.h"
#include "data/tables/GameExchangeItemData.h"
#include "data/tables/GameExchangeMainFilterData.h"
#include "data/tables/GameExchangeSubFilterData.h"
#include "data/tables/GameFixRewardItem.h"
#include "data/tables/GameFusionData.h"
#include "data/tables/GameFusionTabData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GameItemDropActData.h"
#include "data/tables/GameItemEnchantData.h"
#include "data/tables/GameItemEnchantSuccessionData.h"
#include "data/tables/GameItemEquipSlotData.h"
#include "data/tables/GameItemShortCutInfo.h"
#include "data/tables/GameItemStorageData.h"
#include "data/tables/GameItemSuccessionData.h"
#include "data/tables/GamePrivateStoreData.h"
#include "data/tables/GameRarityData.h"
#include "data/tables/GameRecipeData.h"
#include "data/tables/GameRecipeRarityRateData.h"
#include "data/tables/GameSeasonPassCategoryData.h"
#include "data/tables/GameSeasonPassExpData.h"
#include "data/tables/GameSeasonPassLevelData.h"
#include "data/tables/GameShopCompositionData.h"
#include "data/tables/GameShopConditionData.h"
#include "data/tables/GameShopItemData.h"
#include "data/tables/GameStorageSlotData.h"
#include "data/tables/GameStorageUIData.h"
#include "data/tables/GameUIResourceBarData.h"
#include "data/tables/GameUIResourceBarHUDDisplayData.h"
#include "data/tables/GameUIResourceBarHUDListData.h"
#include "data/tables/GameUIResourceBarSleepModeData.h"
#include "data/tables/GameUIResourceBar_buyBtn_LinkData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every row class of the item and shop tables: its record codec reads a
// record of its own member count, refuses one member more and reads a
// record of no members as a blank row.
template <class Row>
class ItemRowRecords : public ::testing::Test {};

using ItemRowClasses = ::testing::Types<
    GameItemShortCutInfo, GameItemData, GameRarityData, GameElementData, GameDyeData, GameItemDropActData,
    GameItemEnchantData, GameEnchantContents, GameItemSuccessionData, GameItemEnchantSuccessionData,
    GameFixRewardItem, GameEquipSetEffect, GameRecipeData, GameRecipeRarityRateData, GameFusionTabData,
    GameFusionData, GameExchangeCategoryData, GameExchangeMainFilterData, GameExchangeSubFilterData,
    GameExchangeItemData, GamePrivateStoreData, GameItemStorageData, GameItemEquipSlotData, GameStorageUIData,
    GameStorageSlotData, GameDropTowerData, GameDropMonsterData, GameDropInstantData, GameDropMakeData,
    GameDropGatherData, GameDropShopData, GameDropStoreData, GameUIResourceBarData, GameUIResourceBar_buyBtn_LinkData,
    GameUIResourceBarHUDDisplayData, GameUIResourceBarHUDListData, GameUIResourceBarSleepModeData, GameCashShopData,
    GameDailyFreePopupData, GameCashShopRewardGroupData, GameCashShopUITabKeyData, GameCashCategoryData,
    GameCashShopPageItemData, GameCashShopProductKeyData, GameBannerData, GameCosmeticGroupData,
    GameCashShopInAppProductData, GameCashShopInAppCurrencyData, GameShopCompositionData, GameShopItemData,
    GameShopConditionData, GameSeasonPassCategoryData, GameSeasonPassLevelData, GameSeasonPassExpData>;
// A row class is covered only when it stands in the list above; including its header is not
// enough.
TYPED_TEST_SUITE(ItemRowRecords, ItemRowClasses);

// What the record check asks of a row class, reached without its type, so
// that the checks compile once rather than once per class.
struct RecordClass {
  // Printed when the refusal check fails, to tell which class it was.
  std::string_view className;
  int memberCount;
  // The record of a row as constructed.
  Bytes (*blankRecord)();
  // The row must be of this very class, as the cast down from RowBase is not checked.
  Bytes (*toRecord)(const RowBase& row);
  // Reads `record` into the row `held` holds (none: a new one); `held` is
  // what the reader left in it, also when it throws.
  void (*read)(const Bytes& record, std::shared_ptr<RowBase>& held);
};

// The lambdas capture nothing, which is what lets them turn into the function pointers of
// RecordClass. Only these few lines are compiled per row class.
template <class Row>
RecordClass RecordClassOf() {
  return {
      Row::ClassName,
      Row::MemberCount,
      [] { return Row::ToRecord(Row{}); },
      [](const RowBase& row) { return Row::ToRecord(static_cast<const Row&>(row)); },
      [](const Bytes& record, std::shared_ptr<RowBase>& held) {
        // Shares the held object and makes no copy, so a row passed in is the one the reader
        // fills. An empty pointer stays empty, which asks the reader for a new row.
        std::shared_ptr<Row> row = std::static_pointer_cast<Row>(held);
        // Hands the reader's pointer back to the caller from a destructor, so that it also happens
        // when Deserialize throws. Without it a row that the reader made would be lost, and a
        // swapped one would go unnoticed.
        struct Back {
          std::shared_ptr<RowBase>& to;
          std::shared_ptr<Row>& from;
          ~Back() { to = from; }
        } back{held, row};
        RecordReader reader(record.data(), record.size());
        Row::Deserialize(reader, row);
      },
  };
}

// Reads with the class's own count, with one more and with none. The first two use the bytes of a
// complete blank record, so in the refused case nothing but the count byte is wrong.
void CheckMemberCounts(const RecordClass& c) {
  const Bytes blankRecord = c.blankRecord();
  Bytes record = blankRecord;
  // Stops the test here on a mismatch, since the later steps rest on the first byte being the
  // member count.
  ASSERT_EQ(record[0], c.memberCount);
  {
    // Starts without a row, so the reader has to make one.
    std::shared_ptr<RowBase> row;
    c.read(record, row);
    EXPECT_TRUE(row);
  }
  // The count is a single byte, so this works for classes of up to 254 members; with 255 it would
  // wrap to 0, the blank record.
  record[0] = static_cast<std::uint8_t>(c.memberCount + 1);
  {
    // A row of the class's own reader, held by the caller.
    std::shared_ptr<RowBase> row;
    // A good read first supplies the row that the refused read is then given.
    c.read(blankRecord, row);
    ASSERT_TRUE(row);
    RowBase* object = row.get();
    EXPECT_THROW(c.read(record, row), RecordError) << c.className;
    // The failed read may neither replace nor drop the caller's row. Only the object is compared
    // here, not its members.
    EXPECT_EQ(row.get(), object);
  }
  // A lone zero byte is a complete record: a count of no members with nothing after it.
  const Bytes empty{0};
  std::shared_ptr<RowBase> blank;
  c.read(empty, blank);
  ASSERT_TRUE(blank);
  // Comparing the written bytes covers the members the codec writes without naming them, so the
  // check fits classes of different shape.
  EXPECT_EQ(c.toRecord(*blank), blankRecord);
}

TYPED_TEST(ItemRowRecords, MemberCountsOfStoredRecords) { CheckMemberCounts(RecordClassOf<TypeParam>()); }

}  // namespace
