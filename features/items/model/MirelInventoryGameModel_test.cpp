/*
 * Checks the lists of items shown on a character: the worn records handed in or read from the
 * manager, followed by default parts for the slots they leave open. A default part comes from the
 * worn face and hair keys given to Init or from the class's face type rows. The fixture loads
 * small tables into static row caches, and the tests compare lists of keys in order, so a change
 * of order fails them as a wrong item does. The pictorial test is the one that fills the manager's
 * bag first, because that view reads the worn items from there.
 */
#include "features/items/model/MirelInventoryGameModel.h"

#include <gtest/gtest.h>

#include "data/rows/GameFaceType.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Items = MirelInventoryGameModel::ItemList;

// Keys: 11 the worn face, 12 the worn hair, 21/22/23 the knight's default
// body, arm and leg, 30 a body armour, 40 a look body, 50/51 swords, 60 an
// arm piece whose type text holds "arm", 99 a key without a row.
class InventoryGameModel : public ::testing::Test {
 protected:
  // The row caches and the receiver's variables are static and outlive a test. They are emptied
  // before the tables open and again in the destructor, so no lookup is answered by rows of an
  // earlier test.
  InventoryGameModel() {
    ClearRows();
    MirelNetowrkEventReceiver::ClearVariables();
    // A default part is found in two steps: a GameFaceType row gives a number for class and part,
    // and GameFixRewardItem turns that number into an item key. The knight's body goes 901 to 21.
    // The archer's body goes 904 to 99, and the arm's 999 has no reward entry.
    tables
        .Add("GameItemData", R"([
          {"Key": 11, "sort": "look", "itemtype": "face", "equipItemType": 9},
          {"Key": 12, "sort": "look", "itemtype": "hair", "equipItemType": 10},
          {"Key": 21, "sort": "armor", "itemtype": "body", "equipItemType": 2},
          {"Key": 22, "sort": "armor", "itemtype": "arm", "equipItemType": 3},
          {"Key": 23, "sort": "armor", "itemtype": "leg", "equipItemType": 4},
          {"Key": 30, "sort": "armor", "itemtype": "body", "equipItemType": 2},
          {"Key": 40, "sort": "costume", "itemtype": "body", "equipItemType": 2},
          {"Key": 50, "sort": "weapon", "itemtype": "sword", "equipItemType": 14, "equipItemSortType": 1},
          {"Key": 51, "sort": "weapon", "itemtype": "axe", "equipItemType": 11, "equipItemSortType": 1},
          {"Key": 60, "sort": "armor", "itemtype": "armguard", "equipItemType": 3}])")
        .Add("GameItemEquipSlotData", R"([
          {"slot": 2, "sort": "armor", "itemtype": "body", "slot_type": 0},
          {"slot": 3, "sort": "armor", "itemtype": "arm", "slot_type": 0},
          {"slot": 4, "sort": "armor", "itemtype": "leg", "slot_type": 0},
          {"slot": 2, "sort": "costume", "itemtype": "body", "slot_type": 1},
          {"slot": 3, "sort": "costume", "itemtype": "arm", "slot_type": 1},
          {"slot": 4, "sort": "costume", "itemtype": "leg", "slot_type": 1},
          {"slot": 7, "sort": "weapon", "itemtype": "sword", "slot_type": 0},
          {"slot": 7, "sort": "weapon", "itemtype": "axe", "slot_type": 0}])")
        .Add("GameFaceType", R"([
          {"key": 1, "Type": "body", "klass": "knight", "itemkey": 901},
          {"key": 2, "Type": "arm", "klass": "knight", "itemkey": 902},
          {"key": 3, "Type": "leg", "klass": "knight", "itemkey": 903},
          {"key": 4, "Type": "body", "klass": "archer", "itemkey": 904},
          {"key": 5, "Type": "arm", "klass": "archer", "itemkey": 999}])")
        .Add("GameFixRewardItem", R"([
          {"fixstat": 901, "itemkey": 21}, {"fixstat": 902, "itemkey": 22}, {"fixstat": 903, "itemkey": 23},
          {"fixstat": 904, "itemkey": 99}])")
        .Open({}, true);
  }
  ~InventoryGameModel() override {
    ClearRows();
    MirelNetowrkEventReceiver::ClearVariables();
  }
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameItemEquipSlotData::CachedData.Clear();
  }

  // The tests pass equippedType 1 for an item worn normally and 2 for one worn as a look. The
  // shared pointer matches the model's Item type, so the result can go straight into an ItemList.
  static MirelInventoryGameModel::Item Worn(std::int64_t id, int key, int equippedType) {
    KVNF::InvenItem r = InvenItemRecords::Record(id, key);
    r.set_equipped(true);
    r.set_equipped_type(equippedType);
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(r);
    return item;
  }
  static std::vector<int> Keys(const Items& items) {
    std::vector<int> keys;
    for (const auto& item : items) keys.push_back(item->Key());
    return keys;
  }

  // The model is built from the manager, so it is declared after it and destroyed before it.
  ItemsTestFaces faces;
  tablebuilder::FixtureTables tables;
  items_test::ItemQueryModel manager;
  MirelInventoryGameModel model{manager.manager()};
};

TEST_F(InventoryGameModel, DefaultsAreTheWornFaceAndHairThenTheClassParts) {
  EXPECT_TRUE(model.GetNormalShowModeltems({}).empty());  // nothing before the first entry
  // The order of the keys given to Init does not matter: hair 12 stands before face 11 here, yet
  // the defaults start with the face. Sword 50 is neither face nor hair and is left out.
  model.Init("knight", {50, 12, 11});
  EXPECT_EQ(model.DefaultEquipItemKeys(), (std::vector<int>{11, 12, 21, 22, 23}));
  const Items shown = model.GetNormalShowModeltems({});
  EXPECT_EQ(Keys(shown), (std::vector<int>{11, 12, 21, 22, 23}));
  // Defaults are records built by the model, not owned items, hence the id 0 and the count 1.
  EXPECT_EQ(shown[0]->Id(), 0);
  EXPECT_EQ(shown[0]->Count(), 1);
  ASSERT_NE(shown[2]->itemData(), nullptr);
  EXPECT_EQ(shown[2]->itemType(), "body");

  // Without face or hair worn, with a fixed reward whose item has no row and
  // a face type without its reward: what exists stays.
  model.Init("archer", {50});
  // The archer's body ends at 99, which stays although it has no item row. The arm's 999 finds no
  // reward and is dropped, and there is no leg row, so one key is left.
  EXPECT_EQ(model.DefaultEquipItemKeys(), std::vector<int>{99});
  EXPECT_EQ(Keys(model.GetNormalShowModeltems({})), std::vector<int>{99});
  EXPECT_EQ(model.GetDefaultItemKeysExcludingTypeOf(50), std::vector<int>{50});  // no row: no key listed
}

TEST_F(InventoryGameModel, ANormalBodyHidesTheDefaultBodyOnlyInTheNormalView) {
  model.Init("knight", {11, 12});
  const Items worn{Worn(7, 30, 1)};
  // Worn items come first, then the defaults without 21, because worn armour 30 and default 21 are
  // both of type "body".
  EXPECT_EQ(Keys(model.GetNormalShowModeltems(worn)), (std::vector<int>{30, 11, 12, 22, 23}));
  // In the look view a normally worn body does not displace the default one, so 30 and 21 both
  // appear. With look body 40 worn as well, 21 goes and 30 still stays in the list.
  EXPECT_EQ(Keys(model.GetLookShowModeltems(worn)), (std::vector<int>{30, 11, 12, 21, 22, 23}));
  const Items look{Worn(7, 30, 1), Worn(8, 40, 2)};
  EXPECT_EQ(Keys(model.GetLookShowModeltems(look)), (std::vector<int>{30, 40, 11, 12, 22, 23}));
  EXPECT_EQ(look[0].get(), model.GetLookShowModeltems(look)[0].get());  // the caller's own records
}

TEST_F(InventoryGameModel, KeyListsLeaveOutTheDefaultsOfTheExcludedTypes) {
  model.Init("knight", {11, 12});
  // The body type of 30 removes default 21, and 30 itself is added at the end.
  EXPECT_EQ(model.GetDefaultItemKeysExcludingTypeOf(30), (std::vector<int>{11, 12, 22, 23, 30}));
  // The excluded type "armguard" contains the default arm's "arm".
  EXPECT_EQ(model.GetDefaultItemKeysExcludingTypeOf(60), (std::vector<int>{11, 12, 21, 23, 60}));
  // Key 77 has no row and so no type to compare: the five defaults stay and 77 follows them.
  EXPECT_EQ(model.GetDefaultItemKeysExcludingTypeOf(77), (std::vector<int>{11, 12, 21, 22, 23, 77}));
  // Each excluded key occurs once, in its order; keys without a row exclude
  // nothing and still come last.
  EXPECT_EQ(model.GetDefaultItemKeysExcludingTypeOf(std::vector<int>{30, 22, 22, 77}),
            (std::vector<int>{11, 12, 23, 30, 22, 77}));
}

TEST_F(InventoryGameModel, APictorialPreviewReplacesTheWornItemsOfItsKind) {
  model.Init("knight", {11, 12});
  KVNF::InvenItem sword = InvenItemRecords::Record(1, 50), axe = InvenItemRecords::Record(2, 51),
                  body = InvenItemRecords::Record(3, 30);
  // The pictorial view takes worn items from the manager, so the records must be marked as
  // equipped, and with type 1 as normal wear.
  for (KVNF::InvenItem* r : {&sword, &axe, &body}) r->set_equipped(true);
  for (KVNF::InvenItem* r : {&sword, &axe, &body}) r->set_equipped_type(1);
  manager.SetSubscribeData(InvenItemRecords::List(2, 3, {sword, axe, body}), true);

  // Without a preview the view matches the normal one: the worn items, then the defaults without
  // body 21, which armour 30 hides.
  EXPECT_EQ(Keys(model.GetPictorialModelItems(nullptr)), (std::vector<int>{50, 51, 30, 11, 12, 22, 23}));
  const auto previewed = GameItemData::Find(50);
  // A null row would turn the next call into the case without a preview, so the test stops here
  // instead.
  ASSERT_NE(previewed, nullptr);
  const Items shown = model.GetPictorialModelItems(previewed.get());
  // Previewing sword 50 removes axe 51 too. The two differ in itemtype and equipItemType but share
  // slot 7 and equipItemSortType 1. Armour 30 is of another kind and stays, and the preview comes
  // last, after the defaults.
  EXPECT_EQ(Keys(shown), (std::vector<int>{30, 11, 12, 22, 23, 50}));
  EXPECT_EQ(shown.back()->Id(), 0);  // a new record, not the worn sword
}

}  // namespace
