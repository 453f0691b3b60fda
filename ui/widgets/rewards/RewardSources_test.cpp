/*
 * Tests how reward data travels from a source to the shared target: a test fills a source with
 * Set, pushes it with Update and reads the outcome from Target(). Merging, the highest rarity,
 * effect paths, client copies and exchange changes are checked this way. The last two tests cover
 * the finish callback of RewardManager and the lookup of rarity names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/testing/RewardRecords.h"

namespace {

using namespace Data::RewardItem;

using widgets_test::Record;
using widgets_test::SampleRows;

// The merge and rarity rules read the item table, so it is opened before the observer is made. The
// observer is released before the engine's own teardown.
class RewardSourcesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables.Add("GameItemData", SampleRows("GameItemData")).Open();
    observer = std::make_unique<widgets_test::RewardObserver>();
  }
  void TearDown() override {
    observer.reset();
    EngineTest::TearDown();
  }
  static TargetRewardItem& Target() { return *Main::RewardItem(); }
  static SourceRewardItem& Source() { return SourceRewardItem::Get(); }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<widgets_test::RewardObserver> observer;
};

TEST_F(RewardSourcesTest, SameStackableItemsMergeByTheirChangeOrTheirCount) {
  struct Case {
    std::vector<KVNF::InvenItem> records;
    std::size_t entries;
    std::int64_t countDiff;
    std::int64_t count;
  };
  // A change takes priority over a count: changes 3 and 2 add up to 5 and leave the count at 1,
  // while records without a change add their counts, 10 and 4, to 14.
  const Case cases[] = {
      {{Record(1001, 1, 3), Record(1001, 1, 2)}, 1, 5, 1},
      {{Record(1001, 10), Record(1001, 4)}, 1, 0, 14},
      {{Record(2001, 1), Record(2001, 1)}, 2, 0, 1},  // stackMax 1 is never merged
  };
  for (const Case& c : cases) {
    Source().Set(UpdateType::RewardItemData, c.records, 0, nullptr, "", "", false, false, true, 0).Update();
    // Asserted rather than expected, because the next lines index the first entry.
    ASSERT_EQ(Target().RewardItemList.size(), c.entries);
    EXPECT_EQ(Target().RewardItemList[0]->record().count_diff(), c.countDiff);
    EXPECT_EQ(Target().RewardItemList[0]->record().item().count(), c.count);
  }
}

// A record carrying its rarity as a property, as the server sends it.
KVNF::InvenItem WithRarity(KVNF::InvenItem r, int rarity) {
  KVNF::TextItem* property = r.add_property();
  property->set_id(10);
  property->set_fvalue(rarity);
  // The record was taken by value, so the caller's own stays as it was.
  return r;
}

TEST_F(RewardSourcesTest, TheHighestRarityComesFromNewCopiesOnly) {
  // A perfect stone piece ranks by its row's rarity name ("hero"), other
  // items by the rarity their record carries (the ore's row says "magic").
  Source().Set(UpdateType::RewardItemData, {WithRarity(Record(1001, 1), 3), Record(3001, 1)}, 0, nullptr, "", "",
               false, false, true, 1).Update();
  // The piece's "hero" counts as 4 and beats the 3 carried by the ore.
  EXPECT_EQ(Target().HighestRarity, 4);
  EXPECT_EQ(Target().ContentsState, 1);
  Source().Set(UpdateType::RewardItemData, {WithRarity(Record(1001, 1), 3)}, 0, nullptr, "", "", false, false, true, 0)
      .Update();
  // The same ore without the piece gives 3, so the rarity is worked out afresh for a push and the
  // earlier 4 does not linger.
  EXPECT_EQ(Target().HighestRarity, 3);
  Source().Set(UpdateType::RewardItemData, {Record(3002, 1)}, 0, nullptr, "", "", false, false, true, 0).Update();
  EXPECT_EQ(Target().HighestRarity, 0);  // "Hero" is no rarity name
  Source().Set(UpdateType::RewardItemData, {Record(1001, 1)}, 0, nullptr, "", "", false, false, true, 0).Update();
  EXPECT_EQ(Target().HighestRarity, 2);  // a record without its rarity: the ore's row says "magic"
  // The jackpot list is ranked too and merged only within itself.
  std::vector<KVNF::InvenItem> jackpot{WithRarity(Record(4001, 1), 5)};
  Source().Set(UpdateType::RewardItemData, {Record(1001, 2)}, 7, &jackpot, "", "", true, false, true, 0).Update();
  // The jackpot record's 5 beats the 2 that the ore in the normal list takes from its row.
  EXPECT_EQ(Target().HighestRarity, 5);
  EXPECT_EQ(Target().JackpotValue, 7);
  EXPECT_EQ(Target().JackpotRewardItemList.size(), 1u);
  EXPECT_TRUE(Target().UseTouchEvent);
}

TEST_F(RewardSourcesTest, EffectPathsAreNormalisedAndAPathPushKeepsTheItems) {
  Source().Set(UpdateType::CommonRewardItemListWithPackageOpenFx, {Record(1, 100)}, 0, nullptr, "", "", false, false,
               false, 0).Update();
  EXPECT_EQ(Target().FxPath, kDefaultPackageOpenFx);
  // This overload pushes paths alone. Both lack the ".template" ending and gain it on the way,
  // while the reward pushed before stays in the target.
  Source().Set(UpdateType::RewardFxPathData, "Events/summon_gacha/summon_gacha", "Events/summon_gacha/SummonEffect").Update();
  EXPECT_EQ(Target().FxPath, "Events/summon_gacha/summon_gacha.template");
  EXPECT_EQ(Target().Fx2Path, "Events/summon_gacha/SummonEffect.template");
  EXPECT_EQ(Target().RewardItemList.size(), 1u);
  EXPECT_EQ(Target().UpdateReason, UpdateType::RewardFxPathData);
  // After a push the source is empty again but keeps its rarity.
  EXPECT_TRUE(Source().RewardItemList.empty());
  EXPECT_TRUE(Source().FxPath.empty());
}

TEST_F(RewardSourcesTest, ClientCopiesArePassedAsTheyAreAndClearKeepsTheJackpot) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(Record(2001, 1));
  Source().Set(UpdateType::CommonRewardItemList, std::vector<RewardItemCopy>{copy}, "fx", "", true).Update();
  ASSERT_EQ(Target().RewardItemList.size(), 1u);
  // Equal shared pointers show that the very same object was passed on, not a new copy of it.
  EXPECT_EQ(Target().RewardItemList[0], copy);
  EXPECT_EQ(Target().FxPath, "fx.template");
  Target().JackpotValue = 3;
  Target().Clear();
  EXPECT_TRUE(Target().RewardItemList.empty());
  EXPECT_FALSE(Target().UseTouchEvent);
  EXPECT_EQ(Target().JackpotValue, 3);
  // Clear leaves the reason of the last push in place as well.
  EXPECT_EQ(Target().UpdateReason, UpdateType::CommonRewardItemList);
}

TEST_F(RewardSourcesTest, ExchangeChangesWithoutIdAndKeyAreLeftOut) {
  // The first change gets a key, the third an id and the second neither.
  std::vector<ItemChangeStruct> changes(3);
  changes[0].key = 1001;
  changes[0].exchanged_origin_itemkey = 2001;
  changes[2].item_id = 55;
  changes[2].exchanged_origin_itemkey = 4001;
  SourceRewardExchangeItem::Get().Set(changes).Update();
  // Asserted, because the next line dereferences the optional.
  ASSERT_TRUE(Target().ExchangeItemInfo.has_value());
  // The map is keyed by the position in the pushed list, so leaving out the second change makes a
  // gap: the keys are 0 and 2, not 0 and 1.
  EXPECT_EQ(*Target().ExchangeItemInfo, (std::map<int, int>{{0, 2001}, {2, 4001}}));
  EXPECT_EQ(Target().UpdateReason, UpdateType::RewardExchangeItemData);
}

TEST_F(RewardSourcesTest, TheFinishedCallbackRunsOnceAndOnlyWithTheManager) {
  int runs = 0;
  RewardManager::SetRewardFinishedEvent([&] { ++runs; });  // no manager yet: dropped
  RewardManager::ExcuteRewardFinishedEvent();
  EXPECT_EQ(runs, 0);
  // SetPlaying makes the manager, so the callback set after it is kept.
  RewardManager::SetPlaying(true);
  EXPECT_TRUE(RewardManager::IsPlaying());
  RewardManager::SetRewardFinishedEvent([&] {
    ++runs;
    RewardManager::SetRewardFinishedEvent([&] { runs += 10; });  // set while running: dropped
  });
  RewardManager::ExcuteRewardFinishedEvent();
  RewardManager::ExcuteRewardFinishedEvent();
  // A callback that stayed in place would give 2 after the second call, and a surviving inner one
  // would give 11.
  EXPECT_EQ(runs, 1);
  // The popup query looks for an open view, so the playing flag set above does not make it true.
  EXPECT_FALSE(RewardManager::IsAnyShowRewardPopup());
}

// The match is case-sensitive, and a null name gives the same 0 as an unknown one.
TEST(RarityNames, ByExactName) {
  EXPECT_EQ(RarityStringToNum("normal"), 1);
  EXPECT_EQ(RarityStringToNum("legend"), 5);
  EXPECT_EQ(RarityStringToNum("Legend"), 0);
  EXPECT_EQ(RarityStringToNum(nullptr), 0);
}

}  // namespace
