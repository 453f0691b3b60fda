// Which owned items and servants fit a collection place.
#include "features/collections/model/CollectionSlotRule.h"

#include <gtest/gtest.h>

#include "data/rows/GameCollectionListData.h"
#include "engine/testing/EngineTest.h"
#include "features/collections/model/CollectionInfo.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using R = CollectionSlotRule;

// The defaults describe one free, unlocked piece of the item the fixture's places ask for, so each
// case names only what differs.
struct Owned {
  int key = 2102;
  int count = 1;
  bool equipped = false;
  int equippedCount = 0;
  bool locked = false;
  int rarity = 0;
  int elv = 0;
};

// Builds an item collection with key 11 whose three places all ask for item 2102, though only
// places 1 and 2 have rows. That leaves place 3 for the missing row and place 4 for an order out
// of range.
class CollectionSlotRuleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The shared row and its read flag are static, so they are reset before the tables open to
    // keep one test's lookups out of the next.
    GameCollectionListData::SingleData = std::make_shared<GameCollectionListData>();
    GameCollectionListData::SingleDataRead = false;
    // Place 1 of 11 takes any rarity at +0; place 2 only rarity 3 at +1.
    tables
        .Add("GameCollectionListData", R"([
          {"index": 1, "collection_key": 11, "order": 1, "item_key": 2102, "type_value_01": 0, "type_value_02": 0,
           "type_str_value_01": "null"},
          {"index": 2, "collection_key": 11, "order": 2, "item_key": 2102, "type_value_01": 3, "type_value_02": 1,
           "type_str_value_01": "null"},
          {"index": 3, "collection_key": 40, "order": 1, "type_value_01": 0, "type_value_02": 0,
           "type_str_value_01": "null"}])")
        .Open();
    collection.Key = 11;
    collection.Sort = "equip_weapon";
    for (int i = 0; i < 3; ++i) {
      KVNF::InvenItem slot;
      slot.mutable_item()->set_key(2102);
      collection.InvenItems.emplace_back();
      collection.InvenItems.back().CopyEx(slot);
    }
  }

  // Builds an item the way the rule receives it, by filling a record and copying it with CopyEx.
  // Rarity and enchant level are written as properties 10 and 11, and a zero leaves the property
  // out, so the default item also covers records without them.
  static KVNFCopyClass::InvenItem Make(const Owned& o) {
    KVNF::InvenItem record;
    record.mutable_item()->set_key(o.key);
    record.mutable_item()->set_id(900);
    record.mutable_item()->set_count(o.count);
    record.set_equipped(o.equipped);
    record.set_equipped_count(o.equippedCount);
    // Badge 2 is what makes IsLocked answer true for the locked cases.
    if (o.locked) record.add_icon_badge(2);
    if (o.rarity) {
      KVNF::TextItem& p = *record.add_property();
      p.set_id(10);
      p.set_fvalue(o.rarity);
    }
    if (o.elv) {
      KVNF::TextItem& p = *record.add_property();
      p.set_id(11);
      p.set_fvalue(o.elv);
    }
    KVNFCopyClass::InvenItem item;
    item.CopyEx(record);
    return item;
  }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Declared after `strings` because it holds its address; members are destroyed in reverse order,
  // so the face goes first.
  ScopedFace<StringsFace> stringsFace{&strings};
  CollectionInfo collection;
};

// Each case breaks or waives one condition at a time, so a failure points to the condition at
// fault. The two skin sort cases form a pair: the waiver lets an equipped item through but not a
// locked one.
TEST_F(CollectionSlotRuleTest, TheItemRuleChecksKeyLockEquippingAndThePlaceRow) {
  struct Case {
    const char* what;
    Owned owned;
    int order;
    bool waive;
    bool fits;
  } cases[] = {
      {"any rarity at +0", {.rarity = 4}, 1, false, true},
      {"+1 in a +0 place", {.elv = 1}, 1, false, false},
      {"another item", {.key = 2101}, 1, false, false},
      {"locked", {.locked = true}, 1, false, false},
      {"locked in a skin sort", {.locked = true}, 1, true, false},
      {"a stack of 5 with 5 equipped", {.count = 5, .equippedCount = 5}, 1, false, false},
      {"a stack of 5 with 4 equipped", {.count = 5, .equippedCount = 4}, 1, false, true},
      {"a single equipped item", {.equipped = true}, 1, false, false},
      {"a single equipped item in a skin sort", {.equipped = true}, 1, true, true},
      {"the rarity and enchant a place asks", {.rarity = 3, .elv = 1}, 2, false, true},
      {"the wrong rarity", {.rarity = 2, .elv = 1}, 2, false, false},
      {"a place without a row", {}, 3, false, false},
      {"a place the collection lacks", {}, 4, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(R::FitsItemSlot(collection, c.order, Make(c.owned), c.waive), c.fits) << c.what;
  }
}

// The plain item fits place 1 alone. Once that place is registered, place 2 refuses it for its
// rarity 0 and place 3 has no row, while an item of rarity 3 at +1 still finds place 2.
TEST_F(CollectionSlotRuleTest, AnItemCollectionWhoseOnlyFittingPlaceIsRegisteredTakesNothing) {
  const KVNFCopyClass::InvenItem plain = Make({});
  EXPECT_TRUE(collection.CompareRegistItem(plain, true));
  collection.AddRegistOrder(1);
  EXPECT_FALSE(collection.CompareRegistItem(plain, true)) << "place 2 wants rarity 3 at +1";
  EXPECT_TRUE(collection.CompareRegistItem(Make({.rarity = 3, .elv = 1}), true));
}

TEST_F(CollectionSlotRuleTest, SortsSearchTheirInventories) {
  // The numbers are the character, housing and user inventories in search order. They are written
  // out so that a changed constant or a changed order fails here.
  EXPECT_EQ(R::GetInventoryTypes("favorites_equip"), (std::vector<std::int32_t>{2, 8, 1}));
  EXPECT_EQ(R::GetInventoryTypes("event_summer"), (std::vector<std::int32_t>{2, 8, 1}));
  EXPECT_EQ(R::GetInventoryTypes("housing_chair"), (std::vector<std::int32_t>{8}));
  EXPECT_EQ(R::GetInventoryTypes("equip_weapon"), (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(R::WaivesEquippedTest("costume_sm_skin"));
}

// The slots are given as actor key, rank and level. The strict one is missed by one rank and then
// by one level before being met exactly, which shows that both limits are inclusive and both must
// hold.
TEST_F(CollectionSlotRuleTest, TheServantRuleTakesMinimumsAndZeroForNone) {
  const CollectionSummonInfo any{700, 0, 0};
  const CollectionSummonInfo strict{700, 3, 10};
  EXPECT_TRUE(any.CompareRegistServant({.actorKey = 700, .rank = 1, .level = 1, .rarity = {}}));
  EXPECT_FALSE(any.CompareRegistServant({.actorKey = 701, .rank = 9, .level = 9, .rarity = {}}));
  EXPECT_FALSE(strict.CompareRegistServant({.actorKey = 700, .rank = 2, .level = 10, .rarity = {}}));
  EXPECT_FALSE(strict.CompareRegistServant({.actorKey = 700, .rank = 3, .level = 9, .rarity = {}}));
  EXPECT_TRUE(strict.CompareRegistServant({.actorKey = 700, .rank = 3, .level = 10, .rarity = {}}));
}

TEST_F(CollectionSlotRuleTest, CandidatesAreOwnCopiesOfTheFittingItemsOrTheFittingServants) {
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  for (int key : {2102, 2101, 2102}) {
    auto record = std::make_shared<KVNF::InvenItem>();
    record->mutable_item()->set_key(key);
    // The id comes from the list size before the push, so the three records get 900, 901 and 902.
    // The middle one has the other key, and the ids expected below prove both the filter and the
    // kept order.
    record->mutable_item()->set_id(900 + static_cast<int>(items.invenLists[2].size()));
    // List 2 is the character inventory, the only one searched for the fixture's "equip_weapon"
    // sort.
    items.invenLists[2].push_back(record);
  }
  const auto candidates = R::CandidatesOf(collection, 1);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].InvenItemInfo->Id(), 900);
  EXPECT_EQ(candidates[1].InvenItemInfo->Id(), 902);
  EXPECT_TRUE(R::CandidatesOf(collection, 3).empty()) << "a place without a row has none";

  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  // Only the last servant fits the slot {700, 2, 0}: the first has rank 1 where 2 is needed, and
  // the second is another actor.
  servants.ownedServants = {{.actorKey = 700, .rank = 1, .rarity = {}}, {.actorKey = 701, .rarity = {}}, {.actorKey = 700, .rank = 4, .rarity = {}}};
  CollectionInfo pets;
  // Collection 40 has a row for place 1 in the fixture table; without it the lookup would end
  // before any servant was compared.
  pets.Key = 40;
  pets.Sort = "sm_wolf";
  pets.SummonInfos = {{700, 2, 0}};
  const auto fitting = R::CandidatesOf(pets, 1);
  ASSERT_EQ(fitting.size(), 1u);
  EXPECT_EQ(fitting[0].SummonInfo->rank, 4);
}

}  // namespace
