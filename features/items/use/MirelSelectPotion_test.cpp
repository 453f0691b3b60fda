/*
 * Drives the potion index through additions, a refill and removals against a small row table, then
 * runs a cool timer on a recorded clock. The index test keeps one reference to the group list, so
 * each check sees the state left by the calls before it. The timer test moves the clock by hand
 * and calls the static Update to deliver the events.
 */
#include "features/items/use/MirelSelectPotion.h"

#include <gtest/gtest.h>

#include "features/items/use/UseItemCoolTimer.h"
#include "net/session/testing/ItemRowTables.h"
#include "services/testing/RecordingClientCore.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "util/MirelTimerEvent.h"

namespace {

constexpr int kEquip = 6, kUse = 8;

KVNF::InvenItem Potion(std::int64_t id, int key, std::int64_t count, std::initializer_list<int> enable = {kEquip, kUse}) {
  KVNF::InvenItem r = InvenItemRecords::Record(id, key, count);
  for (const int e : enable) r.add_enable(e);
  return r;
}

TEST(SelectPotion, OwnedQuickSlotPotionsAreGroupedByKeyUntilTheirLastInstanceGoes) {
  ItemRowTables rows{R"([{"Key": 200, "orderUI": 5}, {"Key": 201, "orderUI": 2}])"};
  MirelSelectPotion index;
  // The empty instance still creates the group and stays first in it, so the front id has to skip
  // over it.
  index.UpdatePotionItem(Potion(1, 200, 0));
  index.UpdatePotionItem(Potion(2, 200, 4));
  index.UpdatePotionItem(Potion(3, 201, 1));
  index.UpdatePotionItem(Potion(4, 201, 1, {kUse}));  // not for a quick slot
  index.UpdatePotionItem(Potion(5, 999, 1));          // no row
  const auto& groups = index.SelectPotionDataList();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->itemKey, 200);
  EXPECT_EQ(groups[0]->GetItemTotalCount(), 4);
  EXPECT_EQ(groups[0]->GetItemFrontId(), 2);  // the first with a count
  EXPECT_TRUE(groups[1]->IsContainID(3));
  EXPECT_FALSE(groups[1]->IsContainID(4));
  // Key 201 came second but has orderUI 2 against 5, so it sorts first.
  EXPECT_TRUE(MirelSelectPotion::potionItemOrder(*groups[1], *groups[0]));

  index.UpdatePotionItem(Potion(2, 200, 9));  // refilled in place
  EXPECT_EQ(groups[0]->Entries().size(), 2u);
  EXPECT_EQ(groups[0]->GetItemTotalCount(), 9);
  index.RemovePotionItem(3);
  ASSERT_EQ(groups.size(), 1u);
  index.RemovePotionItem(2);
  EXPECT_TRUE(index.SelectPotionDataList().empty());  // what is left counts 0
  index.RemovePotionItem(77);
}

TEST(UseItemCoolTimerTest, CountsToItsTargetOnTheClockAndStopsWithoutItsFinish) {
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  MirelTimerEvent::ClearVariables();
  UseItemCoolTimer timer("char");
  EXPECT_TRUE(timer.Equals(UseItemCoolTimer("char")));
  float shown = -1.0f;
  int finished = 0;
  // 2 s elapsed of 10 s leaves the 8 s checked next.
  timer.ResetTimer(2.0f, 10.0f);
  EXPECT_FLOAT_EQ(timer.Cooltime(), 8.0f);
  timer.SetTimerEvent([&](float current, float) { shown = current; }, [&] { ++finished; });
  timer.PlayCoolTime();
  // 3 s on the clock leave 8 - 3 = 5 s, which is half of the 10 s total.
  core.realtime = 3.0f;
  MirelTimerEvent::Update();
  EXPECT_NEAR(shown, 5.0f, 0.01f);
  EXPECT_NEAR(timer.Fill(), 0.5f, 0.01f);
  core.realtime = 20.0f;
  MirelTimerEvent::Update();
  EXPECT_EQ(finished, 1);

  timer.SetTimerEvent(nullptr, [&] { ++finished; });
  timer.ResetTimer(0.0f, 5.0f);
  timer.PlayCoolTime();
  // Stopped before the clock moves, so the finish callback must not run at 40 s and the count
  // stays 1.
  timer.StopTimer();
  core.realtime = 40.0f;
  MirelTimerEvent::Update();
  EXPECT_EQ(finished, 1);
  MirelTimerEvent::ClearVariables();
}

}  // namespace
