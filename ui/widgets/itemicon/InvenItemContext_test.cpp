/*
 * Checks the view model's change tracking, binding, reset, copy and row queries without drawing an
 * icon. Most tests set values, lower the flags with ClearDirtyFlags, make one more call and look
 * at which flags came up. Those that need item rows keep an ItemRowTables alive for the whole
 * test.
 */
#include "ui/widgets/itemicon/InvenItemContext.h"

#include <gtest/gtest.h>

#include "data/rows/GameItemData.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

// Each call makes a separate object, so two calls with the same id and key give items that are
// equal in content but not in identity.
std::shared_ptr<KVNFCopyClass::InvenItem> ItemOf(std::int64_t id, int key) {
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(InvenItemRecords::Record(id, key));
  return item;
}

TEST(InvenItemContext, EqualValuesRaiseNothingAndBackAndForthKeepsTheFlag) {
  InvenItemContext context;
  // These five calls pass the defaults of a fresh context (level 0, tier 0, rarity -1, active with
  // None, empty text), so none counts as a change.
  context.SetEnchantLevel(0);
  context.SetTier(0);
  context.SetRarityGrade(-1);
  context.SetActiveUI(true, ActorKlassType::None);
  context.SetCountText("");
  EXPECT_FALSE(context.IsDirty);
  context.SetTier(3);
  // Tier goes 0, 3, 0: each step differs from the stored value, and the flag stays up although the
  // last value equals the one at the start.
  context.SetTier(0);
  EXPECT_TRUE(context.IsDirty);
  EXPECT_TRUE(context.IsTierDirty);
  context.ClearDirtyFlags();
  EXPECT_FALSE(context.IsDirty);
  EXPECT_FALSE(context.IsTierDirty);
}

TEST(InvenItemContext, CountTextComparesTheColourOnlyWhenOneIsGiven) {
  InvenItemContext context;
  context.SetCountText("5");
  context.ClearDirtyFlags();
  context.SetCountText("5");
  EXPECT_FALSE(context.IsCountTextDirty);
  // The stored colour is still the default white, so giving white explicitly changes nothing.
  context.SetCountText("5", engine::Color(1, 1, 1, 1));
  EXPECT_FALSE(context.IsCountTextDirty);
  // The text is the same again; the colour alone raises the flag.
  context.SetCountText("5", engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(context.IsCountTextDirty);
  EXPECT_EQ(context.CountTextColor.g, 0.0f);
}

TEST(InvenItemContext, StockAndShopCountsRedrawTheCountTextAndThePresetRaisesOnlyTheDirtyFlag) {
  InvenItemContext context;
  context.SetStockCount(2, 1);
  EXPECT_TRUE(context.IsCountTextDirty);
  context.ClearDirtyFlags();
  context.SetPrivateShopCount(4);
  EXPECT_TRUE(context.IsCountTextDirty);
  context.ClearDirtyFlags();
  context.SetIconPreset(InvenItemIconPreset::InventoryNormal);
  EXPECT_TRUE(context.IsDirty);
  // A fresh context, so that no flag raised by the counts above can blur the check on the preset.
  InvenItemContext flagsOnly;
  flagsOnly.SetIconPreset(InvenItemIconPreset::InventoryNormal);
  EXPECT_FALSE(flagsOnly.IsCountTextDirty || flagsOnly.IsRarityGradeDirty || flagsOnly.IsTierDirty);
}

TEST(InvenItemContext, TheItemComparesByIdentityAndNoneKeepsIdAndKey) {
  ItemRowTables rows{R"([{"Key": 7, "sort": "weapon"}])"};
  InvenItemContext context;
  auto item = ItemOf(70, 7);
  context.SetInvenItem(item);
  EXPECT_TRUE(context.IsDirty);
  EXPECT_EQ(context.ItemId, 70);
  EXPECT_EQ(context.ItemKey, 7);
  context.ClearDirtyFlags();
  context.SetInvenItem(item);
  EXPECT_FALSE(context.IsDirty);
  // Id 70 and key 7 match the bound item, yet the pointer differs, which is enough to raise the
  // flag.
  context.SetInvenItem(ItemOf(70, 7));  // a fresh copy of the same item
  EXPECT_TRUE(context.IsDirty);
  // Unbinding clears only the item; 70 and 7 stay from the last one bound.
  context.SetInvenItem(nullptr);
  EXPECT_FALSE(context.HasInvenItem());
  EXPECT_EQ(context.ItemId, 70);
  EXPECT_EQ(context.ItemKey, 7);
}

TEST(InvenItemContext, ResetKeepsTheIdAndCloseListenerAndACopyIsDrawnWhole) {
  InvenItemContext context;
  context.SetInvenItem(ItemOf(5, 9));
  int closed = 0;
  context.CloseBtnEvent = [&](std::int64_t) { ++closed; };
  context.SetTier(4);
  context.SetCountText("x");
  context.Reset();
  // Reset treats the two differently: the id 5 stays while the key 9 goes back to -1.
  EXPECT_EQ(context.ItemId, 5);
  EXPECT_EQ(context.ItemKey, -1);
  EXPECT_TRUE(context.CloseBtnEvent);
  EXPECT_EQ(context.Tier, 0);
  EXPECT_FALSE(context.IsDirty || context.IsTierDirty);

  InvenItemContext source;
  source.SetInvenItem(ItemOf(6, 3));
  source.SetTier(2);
  source.SetRedDot(true);
  InvenItemContext copy;
  copy.Copy(&source);
  EXPECT_TRUE(copy.IsDirty);
  // The source never had a count text set, so this flag shows that Copy raises aspects regardless
  // of their values.
  EXPECT_TRUE(copy.IsTierDirty && copy.IsRedDotDirty && copy.IsCountTextDirty);
  EXPECT_EQ(copy.Tier, 2);
  EXPECT_EQ(copy.ItemKey, 3);
  EXPECT_EQ(copy.InvenItem(), source.InvenItem());
  // A null source leaves the earlier copy as it was.
  copy.Copy(nullptr);
  EXPECT_EQ(copy.Tier, 2);
}

TEST(InvenItemContext, RowQueries) {
  // Rows 2 and 3 differ only in stackMax, 2 against 1, so that value decides the two stackable
  // checks below.
  ItemRowTables rows{R"([
      {"Key": 1, "sort": "orb"},
      {"Key": 2, "sort": "material", "carryMax": 1, "stackMax": 2},
      {"Key": 3, "sort": "material", "carryMax": 1, "stackMax": 1}])"};
  InvenItemContext context;
  // With neither row nor item the queries answer false and 0.
  EXPECT_FALSE(context.IsTierableItem());
  EXPECT_EQ(context.GetItemCount(), 0);
  context.ItemData = GameItemData::Find(1);
  EXPECT_TRUE(context.IsTierableItem());
  context.ItemData = GameItemData::Find(2);
  EXPECT_TRUE(context.IsStackableItem());
  EXPECT_FALSE(context.IsTierableItem());
  context.ItemData = GameItemData::Find(3);
  EXPECT_FALSE(context.IsStackableItem());
  auto item = ItemOf(1, 3);
  item->record().add_icon_badge(1);
  // The count is read from the bound item's record, so it is 4 even though row 3 is not stackable.
  item->record().mutable_item()->set_count(4);
  context.SetInvenItem(item);
  EXPECT_TRUE(context.IsNewItem());
  EXPECT_EQ(context.GetItemCount(), 4);
}

}  // namespace
