#include "actor/equipment/MirelEquipItemManage.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "actor/equipment/EquipItemType.h"
#include "actor/equipment/MirelItemUtil.h"
#include "net/session/testing/ItemRowTables.h"

namespace {

using Colors = std::vector<std::uint32_t>;

class EquippedItems : public ::testing::Test {
 protected:
  ItemRowTables rows{R"([
      {"Key": 1, "sort": "weapon", "itemtype": "club", "equipItemSortType": 1, "equipItemType": 12},
      {"Key": 2, "sort": "accessory", "itemtype": "ring", "equipItemType": 7},
      {"Key": 3, "sort": "accessory", "itemtype": "ring", "equipItemType": 7},
      {"Key": 4, "sort": "armor", "itemtype": "odd", "equipItemType": 30},
      {"Key": 5, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14}])"};
  MirelEquipItemManage set;
};

TEST_F(EquippedItems, ANewKeyUnderTheSameInstanceRebuildsTheEntry) {
  set.Updatetem(10, 2, nullptr);
  const auto* entry = set.Updatetem(10, 1, nullptr);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Key, 1);
  EXPECT_EQ(entry->itemType, EquipItemType::CLUB);
  EXPECT_EQ(set.GetItemList().size(), 1u);
  EXPECT_EQ(set.GetItemKeyList(), std::vector<int>{1});
  EXPECT_EQ(set.Updatetem(11, 999, nullptr), nullptr);  // no row
}

TEST_F(EquippedItems, LookupsByTypeWeaponAndKey) {
  set.Updatetem(20, 2, nullptr);
  set.Updatetem(21, 3, nullptr);
  set.Updatetem(22, 4, nullptr);
  EXPECT_EQ(set.GetItemIdByType(EquipItemType::RING), 20);  // the first of two rings
  EXPECT_EQ(set.GetItemByType(EquipItemType::ITEM_TYPE_MAX)->Key, 4);
  EXPECT_EQ(set.GetWeaponItemType(), WeaponItemType::Fist);
  EXPECT_EQ(set.GetWeaponItemIdType(), -1);
  set.Updatetem(23, 1, nullptr);
  EXPECT_EQ(set.GetWeaponItem()->instanceId, 23);
  EXPECT_EQ(set.GetWeaponItemType(), WeaponItemType::None);
  EXPECT_EQ(set.GetItemByItemType("ring")->instanceId, 20);
  set.RemoveItem(20);
  EXPECT_EQ(set.GetItemKeyList(), (std::vector<int>{3, 4, 1}));
  set.RemoveAll();
  EXPECT_TRUE(set.GetItemList().empty());
  set.RemoveAll();
}

TEST_F(EquippedItems, TheSkillWeaponGoesByEquipmentTypeNotSort) {
  set.Updatetem(30, 2, nullptr);
  set.Updatetem(31, 1, nullptr);  // a weapon by sort whose type names no skill kind
  EXPECT_EQ(set.GetSkillWeaponItem(), nullptr);
  set.Updatetem(32, 5, nullptr);
  ASSERT_NE(set.GetSkillWeaponItem(), nullptr);
  EXPECT_EQ(set.GetSkillWeaponItem()->instanceId, 32);
  set.RemoveItem(32);
  EXPECT_EQ(set.GetSkillWeaponItem(), nullptr);
}

TEST_F(EquippedItems, ColoursCutTheCallersListToThreeAndRaiseTheFlagOnlyOnChange) {
  MirelCheckItemColor color;
  Colors four = {1, 2, 3, 4};
  color.Set(&four);
  EXPECT_EQ(color.ColorList(), (Colors{1, 2, 3}));
  EXPECT_EQ(four, (Colors{1, 2, 3})) << "the caller's list is shortened to three";
  EXPECT_TRUE(color.IsChanged);
  color.IsChanged = false;
  color.Set(nullptr);
  EXPECT_EQ(color.ColorList(), (Colors{1, 2, 3})) << "no list keeps the colours";
  Colors same = {1, 2, 3};
  color.Set(&same);
  EXPECT_FALSE(color.IsChanged);
  EXPECT_EQ(color.ColorList(), same);
  Colors one = {7};
  color.Set(&one);
  EXPECT_TRUE(color.IsChanged);
  EXPECT_EQ(color.ColorList(), one);
}

// Whether a list after the colours the model took raises the flag; and a
// flag once up stays up until the model lowers it, whatever comes next.
TEST_F(EquippedItems, TheColourFlagFollowsOnlyRealChanges) {
  struct Case {
    const char* name;
    Colors taken;
    Colors next;
    bool changed;
  };
  const Case cases[] = {
      {"empty after empty", {}, {}, false},
      {"one after empty", {}, {9}, true},
      {"the same two", {1, 2}, {1, 2}, false},
      {"one entry differs", {1, 2}, {1, 3}, true},
      {"a longer list equal in its first three", {1, 2, 3}, {1, 2, 3, 8}, false},
      {"fewer entries", {1, 2, 3}, {1, 2}, true},
  };
  for (const Case& c : cases) {
    MirelCheckItemColor color;
    Colors taken = c.taken;
    color.Set(&taken);
    color.IsChanged = false;  // the model applied them
    Colors next = c.next;
    color.Set(&next);
    EXPECT_EQ(color.IsChanged, c.changed) << c.name;
  }
  MirelCheckItemColor color;
  Colors first = {1};
  color.Set(&first);
  Colors again = {1};
  color.Set(&again);
  EXPECT_TRUE(color.IsChanged) << "the same list again leaves the raised flag up";
}

// Copies of the colour value share one list; resetting the holder lets go
// of it, so an earlier copy keeps the old colours and the holder starts a
// fresh list.
TEST_F(EquippedItems, ColourCopiesShareTheirListUntilTheHolderLetsGo) {
  MirelCheckItemColor color;
  EXPECT_TRUE(color.IsEmpty());
  Colors dyed = {4, 5};
  color.Set(&dyed);
  const MirelItemColor copy = color.ItemColor();
  EXPECT_EQ(&copy.ColorList(), &color.ItemColor().ColorList());
  Colors other = {6};
  color.Set(&other);
  EXPECT_EQ(copy.ColorList(), other) << "the copy sees the holder's change";
  color.Reset();
  EXPECT_TRUE(color.IsEmpty());
  EXPECT_FALSE(color.IsChanged);
  EXPECT_EQ(copy.ColorList(), other) << "the copy keeps the list the holder let go";
  MirelItemColor cleared = copy;
  cleared.Clear();
  EXPECT_TRUE(copy.IsEmpty()) << "Clear empties the shared list itself";
  MirelItemColor fresh;
  EXPECT_TRUE(fresh.IsEmpty());
  fresh.Clear();
  EXPECT_TRUE(fresh.ColorList().empty());
}

// A holder reached as const cannot write the colours behind the flag, and
// a holder or an entry is never copied into a second one sharing its list.
static_assert(std::is_same_v<decltype(std::declval<const MirelCheckItemColor&>().ItemColor().ColorList()),
                             const std::vector<std::uint32_t>&>);
static_assert(!std::is_copy_constructible_v<MirelCheckItemColor> && !std::is_copy_assignable_v<MirelCheckItemColor>);
static_assert(!std::is_copy_constructible_v<MirelEquipItem> && !std::is_copy_assignable_v<MirelEquipItem>);

// The set hands the caller's list to the colour rule: a four-colour record
// is stored, and left, as three.
TEST_F(EquippedItems, UpdatingAnEntryCutsTheCallersColoursToThree) {
  Colors record = {10, 20, 30, 40};
  MirelEquipItem* ring = set.Updatetem(40, 2, &record);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->itemColor.ColorList(), (Colors{10, 20, 30}));
  EXPECT_EQ(record, (Colors{10, 20, 30}));
}

TEST_F(EquippedItems, TheItemTypeOutsideTheTableIsTheLastOne) {
  EXPECT_EQ(MirelItemUtil::GetItemType(*GameItemData::Find(4)), EquipItemType::ITEM_TYPE_MAX);
  EXPECT_EQ(EquipItemType::ItemNames[EquipItemType::SWORD], "sword");
  EXPECT_EQ(EquipItemType::ItemNames[EquipItemType::SM_SKIN], "sm_skin");
  EXPECT_TRUE(MirelItemUtil::IsWeapon(*GameItemData::Find(1)));
}

// The entries a set lets go of are free again in the shared pool: no
// instance, key -1, no row, no type, no colours.
TEST_F(EquippedItems, RemovedEntriesGoBackToThePoolReset) {
  Colors dyed = {5, 6};
  MirelEquipItem* ring = set.Updatetem(30, 2, &dyed);
  ASSERT_NE(ring, nullptr);
  ring->itemCount = 4;
  set.Updatetem(31, 1, nullptr);
  const std::size_t before = MirelEquipItem::PoolCount();
  set.RemoveAll();
  EXPECT_EQ(MirelEquipItem::PoolCount(), before + 2);
  EXPECT_TRUE(set.GetItemKeyList().empty());
  EXPECT_EQ(set.GetItem(30), nullptr);
  std::unique_ptr<MirelEquipItem> free = MirelEquipItem::Pop();
  EXPECT_EQ(free->instanceId, 0);
  EXPECT_EQ(free->Key, -1);
  EXPECT_EQ(free->itemCount, 0);
  EXPECT_EQ(free->itemType, EquipItemType::ITEM_TYPE_MAX);
  EXPECT_EQ(free->itemData, nullptr);
  EXPECT_TRUE(free->itemColor.IsEmpty());
  EXPECT_FALSE(free->itemColor.IsChanged);
  MirelEquipItem::Push(std::move(free));
  MirelEquipItem::Push(nullptr);
  EXPECT_EQ(MirelEquipItem::PoolCount(), before + 2);
}

TEST_F(EquippedItems, ThePoolKeepsAtMostItsLimitOfFreeEntries) {
  std::vector<std::unique_ptr<MirelEquipItem>> taken;
  while (MirelEquipItem::PoolCount() > 0) taken.push_back(MirelEquipItem::Pop());
  for (std::size_t i = 0; i <= MirelEquipItem::kPoolLimit; ++i) MirelEquipItem::Push(std::make_unique<MirelEquipItem>());
  EXPECT_EQ(MirelEquipItem::PoolCount(), MirelEquipItem::kPoolLimit);
  for (std::unique_ptr<MirelEquipItem>& item : taken) MirelEquipItem::Push(std::move(item));
  EXPECT_EQ(MirelEquipItem::PoolCount(), MirelEquipItem::kPoolLimit);
}

}  // namespace
