/*
 * Fills the scene's inventory with costumes, registers them by id in the fusion state and checks
 * which slots get taken, which material is demanded and when the fusion may run. The try type is
 * chosen before the first costume is registered, because it decides which fusion row applies and
 * which slot the material takes. Balances are plain counts by item key, raised to the exact
 * threshold to show that equality is enough. The mileage case registers no costume at all.
 */
#include "features/enchant/fusion/FusionCostumeControlContext.h"

#include <gtest/gtest.h>

#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/testing/FusionRecords.h"
#include "features/enchant/fusion/testing/FusionScene.h"
#include "services/InvenType.h"

namespace {

using TryType = FusionCostumeControlContext::FusionTryType;

constexpr int kFusionCostumeControlContextTestCostumes = Define::Inventory::kCostumeInven;

// Magic and unique hats, a legend robe; their fusion rows by key or by
// item type, and the two mileage rows.
class CostumeFusionTest : public FusionScene {
 protected:
  void SetUp() override {
    FusionScene::SetUp();
    Rows(FusionRecords::kCostumeItemRows, FusionRecords::kCostumeFusionRows);
  }
  // Puts a costume where registration by id can find it. A locked one differs by badge 2 alone,
  // which makes registration refuse it and show a message box.
  void Hold(std::int64_t id, int key, bool locked = false) {
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_id(id);
    item->mutable_item()->set_key(key);
    if (locked) item->add_icon_badge(2);
    items.items[{kFusionCostumeControlContextTestCostumes, id}] = item;
  }

  FusionCostumeControlContext context;
};

TEST_F(CostumeFusionTest, ThreeMagicCostumesFillTheSlotsAndPriceTheFusion) {
  for (int id = 1; id <= 3; ++id) Hold(id, 41);
  context.SetSelectedFusionTryType(TryType::NORMAL);
  for (int id = 1; id <= 3; ++id) context.SetFusionSlotItem(id);
  EXPECT_TRUE(context.IsRegistedAllItems());
  EXPECT_EQ(context.ExtraNeedItemKey(), 0);
  EXPECT_FLOAT_EQ(context.FusionSuccessPercent(), 25.0f);
  EXPECT_EQ(context.RequiredCurrencyItemCountText(), "1,500");
  EXPECT_EQ(context.MatchedItemTypeStr(), "icon_hat");
  EXPECT_TRUE(context.IsRegistedItem(2));
  // All slots are filled, but item 101 has no balance yet. Exactly 1500, the price shown above, is
  // enough.
  EXPECT_FALSE(context.IsCanFusion());
  items.haveInvenItemCounts[101] = 1500;
  EXPECT_TRUE(context.IsCanFusion());
  context.SetFusionSlotItem(4);  // no free slot: nothing changes
  EXPECT_EQ(context.RegistedItemCount(), 3);
}

TEST_F(CostumeFusionTest, AUniqueCostumeTakesTheExtraMaterialSlotUntilSlotZeroEmpties) {
  Hold(1, 43);
  Hold(2, 43);
  context.SetSelectedFusionTryType(TryType::NORMAL);
  context.SetFusionSlotItem(1);
  EXPECT_EQ(context.RegistedItemCount(), 2);  // slot 2 holds the extra material
  EXPECT_EQ(context.ExtraNeedItemKey(), 900);
  EXPECT_EQ(context.ExtraNeedItemCount(), 2);
  context.SetFusionSlotItem(2);
  EXPECT_TRUE(context.IsRegistedAllItems());
  // Replaces the whole balance map, so the currency is ample and the missing second stone of item
  // 900 is the sole reason for the refusal.
  items.haveInvenItemCounts = {{101, 3000}, {900, 1}};
  EXPECT_FALSE(context.IsCanFusion());  // one stone short
  items.haveInvenItemCounts[900] = 2;
  EXPECT_TRUE(context.IsCanFusion());

  // Emptying slot 0 drops the fusion row and moves key 900 from the current to the previous
  // material, which tells the screen that a second slot has to be emptied.
  context.SetEmptyFusionSlotItem(0);
  EXPECT_EQ(context.CurFusionData(), nullptr);
  EXPECT_EQ(context.ExtraNeedItemKey(), 0);
  EXPECT_EQ(context.PrevExtraNeedItemKey(), 900);
  EXPECT_TRUE(context.IsSlotTaken(2));  // until the screen empties it
}

TEST_F(CostumeFusionTest, ALegendCostumeAloneWithItsMaterialIsComplete) {
  Hold(1, 45);
  context.SetSelectedFusionTryType(TryType::LEGEND);
  // A legend fusion uses two slots, costume and material, so the material moves from slot 2 to
  // slot 1.
  EXPECT_EQ(context.MoveEffectShowCount(), 2);
  EXPECT_EQ(context.ExtraNeedItemSlotIndex(), 1);
  context.SetFusionSlotItem(1);
  EXPECT_TRUE(context.IsRegistedAllItems());
  EXPECT_EQ(context.ExtraNeedItemKey(), 901);
  EXPECT_EQ(context.MatchedItemTypeStr(), "icon_robe");
}

TEST_F(CostumeFusionTest, WithoutAFusionRowNothingCanBePaidAndLockedOrMissingCostumesStayOut) {
  Hold(1, 45);  // no row under its key for a normal fusion
  Hold(2, 41, true);
  context.SetSelectedFusionTryType(TryType::NORMAL);
  // The costume is registered even though no row matches; the price, chance and permission then
  // fall back to empty, zero and false.
  context.SetFusionSlotItem(1);
  EXPECT_EQ(context.CurFusionData(), nullptr);
  EXPECT_FALSE(context.IsCanFusion());
  EXPECT_EQ(context.FusionSuccessPercent(), 0.0f);
  EXPECT_EQ(context.RequiredCurrencyItemCountText(), "");

  context.Clear();
  context.SetFusionSlotItem(2);
  EXPECT_EQ(context.RegistedItemCount(), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "W!Lock_UI_MSG2");
  context.SetFusionSlotItem(99);
  EXPECT_EQ(context.RegistedItemCount(), 0);
}

TEST_F(CostumeFusionTest, AMileageGaugeAllowsAFusionWhenItsBalanceReachesTheRow) {
  context.SetSelectedFusionTryType(TryType::MILEAGE);
  context.SetSelectedMileageItemRarity(FusionCostumeControlContext::kUnique);
  EXPECT_EQ(context.CurrentMileageDataKey(), 11);
  EXPECT_EQ(context.CurrentSelectedItemRarity(), 3);
  // One point short of the 100 the unique row asks for. Switching to hero afterwards needs 300
  // from a separate balance, which was never set.
  items.haveInvenItemCounts[FusionCostumeControlContext::kCostumeUniqueMileage] = 99;
  EXPECT_FALSE(context.IsCanFusion());
  items.haveInvenItemCounts[FusionCostumeControlContext::kCostumeUniqueMileage] = 100;
  EXPECT_TRUE(context.IsCanFusion());
  context.SetSelectedMileageItemRarity(FusionCostumeControlContext::kHero);
  EXPECT_EQ(context.GetRequireMileageItemCount(FusionCostumeControlContext::kHero), 300);
  EXPECT_FALSE(context.IsCanFusion());
}

}  // namespace
