/*
 * Checks the manager against a clock that the tests set by hand, a small table of item rows and a
 * map that plays the bag. Item makes an item from a row's key, while SetGlobalCoolTime looks its
 * ids up in the bag, so key 3 and id 10 are numbers of different kinds. A Display records what it
 * took, which shows the effect of offers, and IsCoolTime shows the answer for an item.
 */
#include "features/items/use/MirelItemCoolTimeManager.h"

#include <gtest/gtest.h>

#include <map>

#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingClientCore.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

// A display that takes every cool time of its kind, as the icons do: only
// one longer than what it shows.
class Display : public ItemCoolTimer {
 public:
  explicit Display(ItemCoolTimeType kind, std::string sort = {}, std::string type = {})
      : kind_(kind), sort_(std::move(sort)), type_(std::move(type)) {}
  bool IsCanPlayCoolTime(const MirelItemCoolTimeData& data) override {
    // The comparison is strict, so an offer equal to what is shown is refused; shown does not run
    // down with the clock.
    if (data.type != kind_ || data.RemainTime <= shown) return false;
    return kind_ == ItemCoolTimeType::GLOBAL_COOLTIME || data.IsEqualItemSortOrType(sort_, type_);
  }
  void PlayCoolTime(float currentTime, float maxTime) override {
    shown = maxTime - currentTime;
    ++plays;
  }
  float shown = 0.0f;
  int plays = 0;

 private:
  ItemCoolTimeType kind_;
  std::string sort_;
  std::string type_;
};

// core and coreFace are declared before manager and so outlive it, as the manager reads the clock
// through that face.
class ItemCoolTimes : public ::testing::Test {
 protected:
  KVNFCopyClass::InvenItem Item(std::int32_t key) {
    KVNFCopyClass::InvenItem item;
    item.CopyEx(InvenItemRecords::Record(key, key));
    return item;
  }

  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  ItemRowTables rows{R"([
      {"Key": 1, "sort": "weapon", "itemtype": "sword"},
      {"Key": 2, "sort": "weapon", "itemtype": "bow"},
      {"Key": 3, "sort": "potion", "itemtype": "potionUse"},
      {"Key": 4, "sort": "potion", "itemtype": "potionUse"}])"};
  // Both ids share one sort and type, so they lead to the same entry.
  std::map<std::int64_t, std::pair<std::string, std::string>> bag{{10, {"potion", "potionUse"}},
                                                                   {11, {"potion", "potionUse"}}};
  MirelItemCoolTimeManager manager{[this](std::int64_t id, std::string& sort, std::string& type) {
    auto it = bag.find(id);
    if (it == bag.end()) return false;
    sort = it->second.first;
    type = it->second.second;
    return true;
  }};
};

TEST_F(ItemCoolTimes, TheGlobalCoolTimeComesInMillisecondsAndRemainingZeroChangesNothing) {
  // A remaining time of 0 returns before the id list is looked at, so both forms leave the manager
  // as it was.
  manager.SetGlobalCoolTime({}, 0, 10000);
  manager.SetGlobalCoolTime({10}, 0, 10000);
  EXPECT_FALSE(manager.IsEquipedItemCoolTime());
  EXPECT_FALSE(manager.IsCoolTime(Item(3)));
  manager.SetGlobalCoolTime({}, -5, 10000);
  EXPECT_FALSE(manager.IsEquipedItemCoolTime());

  Display display(ItemCoolTimeType::GLOBAL_COOLTIME);
  manager.Add(display);
  manager.SetGlobalCoolTime({}, 12000, 10000);  // more left than the total: all of it
  EXPECT_FLOAT_EQ(display.shown, 10.0f);
  EXPECT_TRUE(manager.IsCoolTime(Item(3)));
  // The 10 s cool time is over by now.
  core.realtime = 10.5f;
  EXPECT_FALSE(manager.IsEquipedItemCoolTime());
}

TEST_F(ItemCoolTimes, IdsSetTheirItemsSortAndTypeOnceEach) {
  Display display(ItemCoolTimeType::ITEM_SORT_OR_TYPE, "potion", "potionUse");
  manager.Add(display);
  // 3 s left of 5 s; ids 10 and 11 write one entry and 99, not in the bag, writes none.
  manager.SetGlobalCoolTime({10, 11, 99}, 3000, 5000);
  EXPECT_EQ(display.plays, 1);  // the second id replaced the entry with the same times
  EXPECT_FLOAT_EQ(display.shown, 3.0f);
  EXPECT_FALSE(manager.IsEquipedItemCoolTime());
  EXPECT_TRUE(manager.IsCoolTime(Item(4)));
}

TEST_F(ItemCoolTimes, ATypeOnlyCoolTimeBlocksEveryItemOfThatType) {
  // Stored without a sort and compared by type, so key 3 matches through potionUse and key 1, a
  // sword, does not.
  manager.SetItemSortAndTypeCoolTime("potionUse", 0.0f, 5.0f);
  EXPECT_TRUE(manager.IsCoolTime(Item(3)));
  EXPECT_FALSE(manager.IsCoolTime(Item(1)));
  manager.SetItemSortAndTypeCoolTime("", "", 0.0f, 5.0f);  // names nothing
  // The 5 s entry has run out, and the call with two empty names added no other.
  core.realtime = 6.0f;
  EXPECT_FALSE(manager.IsCoolTime(Item(3)));
}

TEST_F(ItemCoolTimes, AnExpiredWeaponCoolTimeDoesNotHideARunningOne) {
  manager.SetItemSortAndTypeCoolTime("weapon", "sword", 0.0f, 1.0f);
  core.realtime = 2.0f;
  // The sword entry ended at 1 s but is still listed ahead of the bow's, so the check has to pass
  // over it to find the running one.
  manager.SetItemSortAndTypeCoolTime("weapon", "bow", 0.0f, 10.0f);
  EXPECT_TRUE(manager.IsCoolTime(Item(1)));  // any weapon cool time holds every weapon
}

TEST_F(ItemCoolTimes, ADisplayAddedLaterTakesTheLongestRunningCoolTimeAndClearKeepsTheGlobalOne) {
  manager.SetItemSortAndTypeCoolTime("potion", "potionUse", 0.0f, 4.0f);
  manager.SetItemSortAndTypeCoolTime("potion", "", 0.0f, 9.0f);
  manager.SetGlobalCoolTime({}, 20000, 20000);
  // The display arrives when all three run: it takes the 4 s entry, then the longer 9 s one, which
  // matches by sort alone, and refuses the global 20 s as another kind.
  Display display(ItemCoolTimeType::ITEM_SORT_OR_TYPE, "potion", "potionUse");
  manager.Add(display);
  EXPECT_FLOAT_EQ(display.shown, 9.0f);
  manager.Clear();
  EXPECT_EQ(manager.TimerCount(), 0u);
  EXPECT_TRUE(manager.IsEquipedItemCoolTime());
  // The global 20 s are over and Clear dropped the entries, so nothing holds the item.
  core.realtime = 21.0f;
  EXPECT_FALSE(manager.IsCoolTime(Item(3)));
}

}  // namespace
