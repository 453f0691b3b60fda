/*
 * Exercises the shared enchant state against fixture tables, a recording item bag and a recording
 * HUD. Each test builds items at chosen levels, adds them to the selection and reads back the
 * totals, the run budget or the messages. The state is a shared default instance and the rows sit
 * in static caches, so teardown drops both; otherwise one test's target level, attachments or rows
 * would show up in the next. The expected amounts follow from the step costs that SetUp writes.
 */
#include "features/enchant/enchant/EnchantContext.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantData.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Item = EnchantContext::Item;
using Need = EnchantContext::EnchantItemNeed;

// The keys must match the fixture: the sword and potion are the rows SetUp adds, the stone and
// dust are the stuff keys written into the steps.
constexpr int kSword = 1;
constexpr int kPotion = 2;
constexpr int kEnchantContextTestStone = 11;
constexpr int kDust = 12;

// A magic sword of tier 3 with a step per level: 100 gold and a stone a
// level, dust from level 5, and levels from 6 on can destroy it; level 4 of
// tier 4 costs nothing.
class EnchantState : public ::testing::Test {
 protected:
  // Clears the static rows before adding its own. The context already exists at this point,
  // because it is a member initializer of the fixture.
  void SetUp() override {
    ClearRows();
    tables.Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "equipItemSortType": 1, "tier": 3},
                                    {"Key": 2, "sort": "potion"},
                                    {"Key": 3, "sort": "weapon", "equipItemSortType": 1, "tier": 4}])");
    std::string steps = "[";
    // One row per level, found by sort, tier, rarity name and level. Level 5, for example, becomes
    // weapon_3_magic_5 with 100 gold, one stone and two dust. Below level 5 the second stuff key
    // is 0, which adds no need even though its amount is still 2.
    for (int lv = 1; lv <= 15; ++lv) {
      steps += std::string(lv > 1 ? "," : "") + R"({"uniqueId": "weapon_3_magic_)" + std::to_string(lv) +
               R"(", "price": 100, "stuff1": 11, "stuff1_value": 1, "stuff2": )" + (lv >= 5 ? "12" : "0") +
               R"(, "stuff2_value": 2, "Enchant_destroy": )" + (lv >= 6 ? "0.05" : "0") + "}";
    }
    // The single row of tier 4. A step to level 5 of that tier finds no rule, which the free-step
    // test relies on.
    steps += R"(, {"uniqueId": "weapon_4_magic_4", "price": 0}])";
    tables.Add("GameItemEnchantData", steps).Open();
    // Stones are the scarce material: 1000 gold covers ten steps, 5 stones cover five.
    items.haveInvenItemCounts = {{EnchantContext::kGoldKey, 1000}, {kEnchantContextTestStone, 5}, {kDust, 100}};
  }
  // The fixture's context reference must not be used after the release.
  void TearDown() override {
    EnchantContext::ReleaseDefault();
    ClearRows();
  }
  // The enchant rows are replaced by a new empty object, the item rows are cleared in place.
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameItemEnchantData::SingleData = std::make_shared<GameItemEnchantData>();
  }
  // Rarity and level are not plain fields of the record but property entries with ids 10 and 11,
  // and their numbers travel as floats. The rarity of 2 leads to the "magic" rows of the fixture.
  static Item Make(std::int64_t id, int elv, int key = kSword) {
    KVNF::InvenItem record = InvenItemRecords::Record(id, key);
    KVNF::TextItem* rarity = record.add_property();
    rarity->set_id(10);
    rarity->set_fvalue(2);
    KVNF::TextItem* level = record.add_property();
    level->set_id(11);
    level->set_fvalue(static_cast<float>(elv));
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(record);
    return item;
  }
  // Null when the key has no entry. The pointer leads into the context's own list, so it holds
  // just until the totals are rebuilt.
  static const Need* NeedOf(const EnchantContext& c, int key) {
    for (const Need& n : c.MultiEnchantTotalNeedItems()) {
      if (n.itemKey == key) return &n;
    }
    return nullptr;
  }

  // The declaration order matters: each recorder comes before the face that points to it, and the
  // context comes last, so the faces are in place when the instance is made.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  tablebuilder::FixtureTables tables;
  EnchantContext& context = *EnchantContext::getDefault();
};

TEST_F(EnchantState, TheTargetLevelStaysBetweenOneAndFifteen) {
  const struct {
    int set;
    int stored;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {7, 7}, {15, 15}, {16, 15}};
  for (const auto& c : cases) {
    context.SetMultiEnchantTargetLevel(c.set);
    EXPECT_EQ(context.MultiEnchantTargetLevel(), c.stored) << c.set;
  }
  context.AddMultiEnchantItem(Make(1, 3));
  // Lowered by hand so that the next check sees what the level change itself does to the flag.
  context.IsDirtyMultiTotalNeedItems = false;
  // The last case left the target at 15, so one more step is clamped back to 15 and counts as no
  // change.
  EXPECT_EQ(context.AddMultiEnchantTargetLevel(), 15);
  EXPECT_FALSE(context.IsDirtyMultiTotalNeedItems) << "an unchanged level rebuilds nothing";
  EXPECT_EQ(context.RemoveMultiEnchantTargetLevel(), 14);
  EXPECT_TRUE(context.IsDirtyMultiTotalNeedItems);
  // These two move the target to the ends of the range; the selected item at level 3 does not
  // raise the lower end.
  EXPECT_EQ(context.MinMultiEnchantTargetLevel(), 1);
  EXPECT_EQ(context.MaxMultiEnchantTargetLevel(), 15);
}

TEST_F(EnchantState, AnEmptySelection) {
  EXPECT_EQ(context.StartMultiEnchantLevel(), 1);
  EXPECT_EQ(context.GetMultiEnchantTargetLowLevel(), 0);
  EXPECT_FALSE(context.IsCanMultiEnchant());
  context.SetMultiEnchantTargetLevel(4);
  // With nothing selected there is no next level to raise to, so the call succeeds and the target
  // of 4 stays.
  EXPECT_TRUE(context.SetMutiEnchantItemLowestLevel());
  EXPECT_EQ(context.MultiEnchantTargetLevel(), 4);
  EXPECT_TRUE(context.IsContainEnchantItem(0)) << "an empty slot holds id 0";
}

// Item 1 takes four steps and item 2 takes two. Six steps make 600 gold and 6 stones; five of them
// reach level 5 or higher, at two dust each, which makes 10.
TEST_F(EnchantState, TheTotalsAddEveryLevelOfEveryItemUpToTheTarget) {
  context.SetMultiEnchantTargetLevel(7);
  context.AddMultiEnchantItem(Make(1, 3));  // levels 4..7
  context.AddMultiEnchantItem(Make(2, 5));  // levels 6..7
  EXPECT_EQ(context.StartMultiEnchantLevel(), 4);
  ASSERT_EQ(context.MultiEnchantTotalNeedItems().size(), 3u);
  // The keys are 11, 12 and 101, so gold comes last here.
  EXPECT_EQ(context.MultiEnchantTotalNeedItems()[0].itemKey, kEnchantContextTestStone) << "ordered by key";
  EXPECT_EQ(context.MultiEnchantTotalNeedItems()[1].itemKey, kDust);
  EXPECT_EQ(context.MultiEnchantTotalNeedItems()[2].itemKey, EnchantContext::kGoldKey);
  EXPECT_EQ(NeedOf(context, EnchantContext::kGoldKey)->amount, 600);
  EXPECT_EQ(NeedOf(context, kEnchantContextTestStone)->amount, 6);
  EXPECT_FALSE(NeedOf(context, kEnchantContextTestStone)->hasEnoughItems) << "5 stones for 6";
  EXPECT_EQ(NeedOf(context, kDust)->amount, 2 * 5);
  // Levels 6 and 7 lie within the range and carry a destroy chance.
  EXPECT_TRUE(context.IsDestroyableOnEnchant);
  EXPECT_FALSE(context.IsCanMultiEnchant());
  // The enough flags are worked out when the totals are built, so a change in the bag shows after
  // a rebuild.
  items.haveInvenItemCounts[kEnchantContextTestStone] = 6;
  context.SetMultiEnchantTotalNeedItem();
  EXPECT_TRUE(context.IsCanMultiEnchant());
}

TEST_F(EnchantState, AFreeStepStillListsGoldAndAMissingStepAddsNothing) {
  context.SetMultiEnchantTargetLevel(5);
  context.AddMultiEnchantItem(Make(1, 3, 3));  // tier 4: level 4 free, level 5 has no row
  ASSERT_EQ(context.MultiEnchantTotalNeedItems().size(), 1u);
  EXPECT_EQ(context.MultiEnchantTotalNeedItems()[0].itemKey, EnchantContext::kGoldKey);
  // A price of 0 still makes a gold entry, and an amount of 0 counts as covered.
  EXPECT_EQ(context.MultiEnchantTotalNeedItems()[0].amount, 0);
  EXPECT_TRUE(context.MultiEnchantTotalNeedItems()[0].hasEnoughItems);
}

TEST_F(EnchantState, TheSelectionKeepsEachObjectOnceAndFindsItemsById) {
  const Item sword = Make(1, 3);
  context.AddMultiEnchantItem(sword);
  // Duplicates are judged by object, not by item id: the same pointer is refused, while a second
  // copy with id 1 is accepted below.
  context.AddMultiEnchantItem(sword);
  EXPECT_EQ(context.AddMultiEnchantItemCount(), 1);
  context.AddMultiEnchantItem(Make(1, 3));
  EXPECT_EQ(context.AddMultiEnchantItemCount(), 2) << "another copy of the same item is another entry";
  EXPECT_TRUE(context.IsContainEnchantItem(1));
  // Each call removes one entry, so two copies need two calls and the third finds nothing.
  EXPECT_TRUE(context.RemoveMultiEnchantItemByID(1));
  EXPECT_TRUE(context.RemoveMultiEnchantItemByID(1));
  EXPECT_FALSE(context.RemoveMultiEnchantItemByID(1));
  EXPECT_FALSE(context.IsContainEnchantItem(1));
  context.AttachedEnchantItemID2 = 9;
  EXPECT_TRUE(context.IsContainEnchantItem(9));
  context.AttachedEnchantItemID1 = 8;
  // Clearing the single tab resets the first slot and leaves the second one, which still holds 9.
  context.Clear(EnchantContext::EnchantType::SINGLE);
  EXPECT_EQ(context.AttachedEnchantItemID1, 0);
  EXPECT_EQ(context.AttachedEnchantItemID2, 9);
}

TEST_F(EnchantState, TheLowestLevelRaisesTheTargetUnlessEveryItemIsAtTheTop) {
  context.SetMultiEnchantTargetLevel(2);
  context.AddMultiEnchantItem(Make(1, 5));
  context.AddMultiEnchantItem(Make(2, 8));
  // The next levels are 6 and 9; the lower one, 6, lies above the target of 2 and becomes the new
  // target.
  EXPECT_TRUE(context.SetMutiEnchantItemLowestLevel());
  EXPECT_EQ(context.MultiEnchantTargetLevel(), 6);
  context.ClearMultiEnchantItems();
  context.AddMultiEnchantItem(Make(3, 15));
  EXPECT_TRUE(context.MultiEnchantTotalNeedItems().empty());
  // An item at 15 would need level 16, which is above the top, so the call fails and the target
  // keeps its 6.
  EXPECT_FALSE(context.SetMutiEnchantItemLowestLevel());
  EXPECT_EQ(context.MultiEnchantTargetLevel(), 6);
}

// The bag holds items 1 and 3. Item 2 goes because it is missing there, item 3 because its
// selected copy is at level 15.
TEST_F(EnchantState, ItemsGoneFromTheBagOrAtTheTopLeaveTheSelection) {
  items.items[{2, 1}] = std::make_shared<KVNF::InvenItem>(InvenItemRecords::Record(1, kSword));
  items.items[{2, 3}] = std::make_shared<KVNF::InvenItem>(InvenItemRecords::Record(3, kSword));
  context.AddMultiEnchantItem(Make(1, 3));
  context.AddMultiEnchantItem(Make(2, 3));  // not in the bag
  context.AddMultiEnchantItem(Make(3, 15));
  EXPECT_TRUE(context.DeleteMultiEnchantItemsIfNotExist());
  ASSERT_EQ(context.AddMultiEnchantItemCount(), 1);
  EXPECT_EQ(context.MultiEnchantItems()[0]->Id(), 1);
  // A second pass has nothing left to drop and reports that.
  EXPECT_FALSE(context.DeleteMultiEnchantItemsIfNotExist());
}

TEST_F(EnchantState, ARunSpendsItsBudgetLevelByLevelAndNeverBelowZero) {
  context.SetMultiEnchantTargetLevel(5);
  context.AddMultiEnchantItem(Make(1, 3));  // levels 4, 5
  context.AddMultiEnchantItem(Make(2, 4));  // level 5
  EXPECT_EQ(context.GetMultiEnchantTargetLowLevel(), 4);
  // Counts the items whose very next step is level 5. That is item 2, since item 1 still stands at
  // 3.
  EXPECT_EQ(context.GetMultiEnchantTargetItemsByEnchantLV(5)->size(), 1u);
  EXPECT_EQ(context.GetMultiEnchantTargetItemsByEnchantLV(0), nullptr);
  context.SetStartMultiEnchantRemainItems();
  // The budget is the sum of the selection's needs, three steps at 100 gold, and not the 1000 in
  // the bag.
  EXPECT_EQ(context.RemainMultipleEnchantItems[EnchantContext::kGoldKey], 300);
  EXPECT_TRUE(context.SetEnoughEnchantCurLvNeedItem(4));
  // Spends what the preceding check gathered for level 4: 100 gold and one stone, leaving 200 and
  // 2.
  context.SetSpentMultipleEnchantItem();
  EXPECT_EQ(context.RemainMultipleEnchantItems[EnchantContext::kGoldKey], 200);
  EXPECT_EQ(context.RemainMultipleEnchantItems[kEnchantContextTestStone], 2);
  // The selection was not refreshed, so item 1 still counts as level 3 and level 5 needs two dust
  // for item 2 alone.
  context.RemainMultipleEnchantItems[kDust] = 1;  // one dust short of level 5
  EXPECT_FALSE(context.SetEnoughEnchantCurLvNeedItem(5));
  EXPECT_FALSE(context.IsEnoughEnchantCurLvNeedItemByKey(kDust));
  EXPECT_TRUE(context.IsEnoughEnchantCurLvNeedItemByKey(kEnchantContextTestStone));
  EXPECT_TRUE(context.IsEnoughEnchantCurLvNeedItemByKey(999)) << "a key the level does not need";
  // Spending does not depend on the check having passed; 1 dust minus 2 stops at 0.
  context.SetSpentMultipleEnchantItem();
  EXPECT_EQ(context.RemainMultipleEnchantItems[kDust], 0);
  // An item without a state reads as -1, which keeps it apart from a stored 0.
  EXPECT_EQ(context.GetMultiEnchantState(1), -1);
  context.SetMultiEnchantItemState(1, EnchantContext::kEnchantingState);
  context.SetMultiEnchantItemState(1, 0);
  EXPECT_EQ(context.GetMultiEnchantState(1), 0);
}

TEST_F(EnchantState, OnlyEquipmentIsShownAndTheServerSaysWhatCanBeEnchanted) {
  EXPECT_TRUE(EnchantContext::IsCheckVisibleItemIcon(Make(1, 0).get()));
  EXPECT_FALSE(EnchantContext::IsCheckVisibleItemIcon(Make(2, 0, kPotion).get()));
  EXPECT_FALSE(EnchantContext::IsCheckVisibleItemIcon(nullptr));
  // Neither record has an enable entry, so both are refused. The level picks the message, and each
  // refusal shows one.
  EXPECT_FALSE(EnchantContext::IsCanEnchantItem(*Make(1, 0)));
  EXPECT_FALSE(EnchantContext::IsCanEnchantItem(*Make(1, 4)));
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"OpenTopMessageByKey(enchant_impossible)",
                                                   "OpenTopMessageByKey(enchant_impossible_max_level)"}));
  KVNF::InvenItem record = InvenItemRecords::Record(5, kSword);
  // This entry alone lets the item through; the record is given no rarity or level here.
  record.add_enable(2);
  KVNFCopyClass::InvenItem able;
  able.CopyEx(record);
  EXPECT_TRUE(EnchantContext::IsCanEnchantItem(able));
}

// Clearing the multi-level selection empties it and its totals; the
// target level, the item states and the run budget stay. NONE clears nothing.
TEST_F(EnchantState, ClearingTheSelectionKeepsTheTargetStatesAndBudget) {
  context.SetMultiEnchantTargetLevel(7);
  context.AddMultiEnchantItem(Make(1, 5));
  // Has to come before the clear, because the budget is taken from the totals of the current
  // selection.
  context.SetStartMultiEnchantRemainItems();
  context.SetMultiEnchantItemState(1, 0);
  context.AttachedEnchantItemID1 = 4;
  context.Clear(EnchantContext::EnchantType::NONE);
  EXPECT_EQ(context.AddMultiEnchantItemCount(), 1);
  EXPECT_EQ(context.AttachedEnchantItemID1, 4);
  ASSERT_TRUE(context.IsDestroyableOnEnchant) << "levels 6 and 7 of the sword can destroy it";
  context.IsDirtyMultiTotalNeedItems = false;
  context.Clear(EnchantContext::EnchantType::MULTI);
  EXPECT_EQ(context.AddMultiEnchantItemCount(), 0);
  EXPECT_TRUE(context.MultiEnchantTotalNeedItems().empty());
  EXPECT_TRUE(context.IsDirtyMultiTotalNeedItems);
  EXPECT_FALSE(context.IsDestroyableOnEnchant);
  // The start level falls back to 1 while nothing is selected.
  EXPECT_EQ(context.StartMultiEnchantLevel(), 1);
  EXPECT_EQ(context.AttachedEnchantItemID1, 4);
  EXPECT_EQ(context.MultiEnchantTargetLevel(), 7);
  EXPECT_EQ(context.GetMultiEnchantState(1), 0);
  // Two steps, to 6 and 7, at 100 gold each were budgeted before the clear.
  EXPECT_EQ(context.RemainMultipleEnchantItems[EnchantContext::kGoldKey], 200);
}

TEST_F(EnchantState, ReleasingTheStateStartsAFreshOne) {
  context.AttachedEnchantItemID1 = 4;
  context.AddMultiEnchantItem(Make(1, 3));
  // From here the test uses the new instance, which teardown releases in turn.
  EnchantContext::ReleaseDefault();
  EnchantContext& fresh = *EnchantContext::getDefault();
  EXPECT_EQ(fresh.AttachedEnchantItemID1, 0);
  EXPECT_EQ(fresh.AddMultiEnchantItemCount(), 0);
  EXPECT_EQ(fresh.MultiEnchantTargetLevel(), 1);
}

}  // namespace
