/*
 * Drives the preset object by handing built messages straight to its handler, then checks the
 * presets it holds and the requests it sent. The fixture supplies small game tables, a local
 * player with a worn look, and items split between the inventory and the storage. Cached rows and
 * receiver variables are shared by the whole process, so they are cleared before and after each
 * test.
 */
#include "features/items/presets/MirelInventoryPreset.h"

#include <gtest/gtest.h>

#include "data/rows/GameItemData.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Data = std::vector<std::pair<int, std::int64_t>>;

// Keys: 11 face, 12 hair (both worn), 21/22/23 the knight's default body,
// arm and leg, 50 a sword, 30 a body armour, 40 a cape.
class InventoryPreset : public ::testing::Test {
 protected:
  InventoryPreset() {
    ClearRows();
    MirelNetowrkEventReceiver::ClearVariables();
    // A default part takes two steps through the tables: GameFaceType gives 901 for the knight's
    // body, and GameFixRewardItem turns 901 into item key 21.
    tables.Add("GameActorData", R"([{"key": 1, "klass": "knight"}])")
        .Add("GameItemData", R"([
          {"Key": 11, "itemtype": "face", "equipItemType": 9}, {"Key": 12, "itemtype": "hair", "equipItemType": 10},
          {"Key": 21, "itemtype": "body", "equipItemType": 2}, {"Key": 22, "itemtype": "arm", "equipItemType": 3},
          {"Key": 23, "itemtype": "leg", "equipItemType": 4}, {"Key": 50, "itemtype": "sword", "equipItemType": 14},
          {"Key": 30, "itemtype": "body", "equipItemType": 2}, {"Key": 40, "itemtype": "cape", "equipItemType": 8}])")
        .Add("GameFaceType", R"([
          {"key": 1, "Type": "body", "klass": "knight", "itemkey": 901},
          {"key": 2, "Type": "arm", "klass": "knight", "itemkey": 902},
          {"key": 3, "Type": "leg", "klass": "knight", "itemkey": 903}])")
        .Add("GameFixRewardItem", R"([{"fixstat": 901, "itemkey": 21}, {"fixstat": 902, "itemkey": 22},
                                      {"fixstat": 903, "itemkey": 23}])")
        .Open();
    // The actor id 40 has nothing to do with item key 40, the cape.
    faces.actors.SetControlActor(40);
    MirelDummyActor look;
    look.itemKeys = {50, 11, 12};
    look.actorDataKey = 1;
    faces.actors.looks[40] = look;
    // Item 101 is the sword and 102 the body armour.
    manager.SetSubscribeData(InvenItemRecords::List(2, 3, {InvenItemRecords::Record(101, 50),
                                                           InvenItemRecords::Record(102, 30)}),
                             true);
    // The cape, item 103, exists only in the storage, so finding it proves the second lookup.
    manager.SetSubscribeData(InvenItemRecords::List(3, 4, {InvenItemRecords::Record(103, 40)}), true);
  }
  ~InventoryPreset() override {
    ClearRows();
    MirelNetowrkEventReceiver::ClearVariables();
  }
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
  }

  // The second number of an entry is the attached flag in a title list and the item's instance id
  // in a data list. Names are matched by position, and entries beyond the last name get no text.
  static KVNF::ClientKeyValue_Pair Pair(const char* key, const Data& entries, std::vector<std::string> names = {}) {
    KVNF::ClientKeyValue_Pair pair;
    pair.mutable_key()->set_keystring(key);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      KVNF::ClientKeyValue_Data* d = pair.add_datalist();
      d->set_id(entries[i].first);
      d->set_value(entries[i].second);
      if (i < names.size()) d->set_text(names[i]);
    }
    return pair;
  }
  // Calls the handler directly, so everything is applied by the time this returns.
  void Receive(std::initializer_list<KVNF::ClientKeyValue_Pair> pairs) {
    KVNF::sc_clientkeyvaluedata_list_res res;
    for (const auto& pair : pairs) *res.add_datalist() = pair;
    preset.On_sc_clientkeyvaluedata_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // The index must exist, since GetPresetData gives null outside the list and this does not test
  // for it.
  std::vector<int> Keys(int index) const { return preset.GetPresetData(index)->itemKeys; }
  std::vector<const KVNF::cs_clientkeyvaluedata_update_list_req*> Sent() const {
    return faces.connector.SentOf<KVNF::cs_clientkeyvaluedata_update_list_req>();
  }

  // Members are built in this order and before the constructor's body runs, so the preset is
  // registered before the tables and items are filled in. The manager comes before the preset,
  // which keeps a reference to it and is destroyed first.
  ItemsTestFaces faces;
  tablebuilder::FixtureTables tables;
  items_test::ItemQueryModel manager;
  MirelInventoryPreset preset{manager.manager()};
};

TEST_F(InventoryPreset, WithoutStoredTitlesAFirstPresetIsMadeAndStored) {
  int lists = 0;
  // One Wait against the two title lists received below: a count of 1 at the end shows that the
  // listener was used up by the first.
  preset.on_get_preset_list.Wait([&](const KVNF::sc_clientkeyvaluedata_list_res&) { ++lists; });
  Receive({Pair(MirelInventoryPreset::kTitleKey, {})});
  ASSERT_EQ(preset.GetNumPresetItem(), 1);
  EXPECT_EQ(preset.GetPresetData(0)->id, 1);
  EXPECT_EQ(preset.GetPresetData(0)->name, "Preset");
  EXPECT_FALSE(preset.GetPresetData(0)->attached);
  const auto sent = Sent();
  // The titles go out first and the data second. The data pair is empty because the new preset
  // holds no items.
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(sent[0]->datalist_size(), 1);
  EXPECT_EQ(sent[0]->datalist(0).key().keystring(), "PresetTitleList");
  ASSERT_EQ(sent[0]->datalist(0).datalist_size(), 1);
  EXPECT_EQ(sent[0]->datalist(0).datalist(0).text(), "Preset");
  EXPECT_EQ(sent[0]->datalist(0).datalist(0).value(), 0);
  EXPECT_EQ(sent[1]->datalist(0).key().keystring(), "PresetDataList");
  EXPECT_EQ(sent[1]->datalist(0).datalist_size(), 0);
  Receive({Pair(MirelInventoryPreset::kTitleKey, {{1, 2}}, {"A"})});
  EXPECT_EQ(lists, 1);  // one-shot
  EXPECT_FALSE(preset.GetPresetData(0)->attached);  // only 1 is attached
}

TEST_F(InventoryPreset, PresetsAreCompletedWithTheDefaultsTheyLack) {
  // Ids 4 and 0 name no preset and are dropped. Item 999 exists nowhere, so it keeps its id in the
  // second preset but adds no key.
  Receive({Pair(MirelInventoryPreset::kTitleKey, {{1, 1}, {2, 0}, {3, 0}}, {"a", "b", "c"}),
           Pair(MirelInventoryPreset::kDataKey, {{1, 101}, {2, 102}, {2, 103}, {2, 999}, {4, 101}, {0, 101}})});
  EXPECT_TRUE(preset.GetPresetData(0)->attached);
  EXPECT_EQ(Keys(0), (std::vector<int>{50, 11, 12, 21, 22, 23}));  // a sword only
  // The armour covers the body, so default 21 is left out, while arm 22 and leg 23 are still
  // added.
  EXPECT_EQ(Keys(1), (std::vector<int>{30, 40, 11, 12, 22, 23}));  // body and cape (from the storage)
  EXPECT_EQ(preset.GetPresetData(1)->item_instances, (std::vector<std::int64_t>{102, 103, 999}));
  EXPECT_EQ(Keys(2), (std::vector<int>{21, 22, 23, 11, 12}));  // nothing in it
  EXPECT_TRUE(preset.IsExistItemInPreset(1, 999));
  // Three presets have the indexes 0 to 2, so 3 is the first one outside.
  EXPECT_FALSE(preset.IsExistItemInPreset(3, 101));
  EXPECT_EQ(preset.GetPresetData(3), nullptr);
}

TEST_F(InventoryPreset, DataFindsItsPresetByIdAndWaitsForItsTitles) {
  int data = 0;
  preset.on_get_preset_data.Wait([&](int) { ++data; });
  // The data before the titles in one message: kept until they come.
  Receive({Pair(MirelInventoryPreset::kDataKey, {{7, 101}, {9, 102}}),
           Pair(MirelInventoryPreset::kTitleKey, {{9, 0}, {7, 0}}, {"nine", "seven"})});
  // The data listener is answered once, when the data pair is handled; applying the kept data
  // again with the titles does not answer it.
  EXPECT_EQ(data, 1);
  // The titles list 9 before 7 while the data has 7 first, so matching by position would swap the
  // two items.
  EXPECT_EQ(preset.GetPresetData(0)->item_instances, std::vector<std::int64_t>{102});
  EXPECT_EQ(preset.GetPresetData(1)->item_instances, std::vector<std::int64_t>{101});
  EXPECT_EQ(Keys(1), (std::vector<int>{50, 11, 12, 21, 22, 23}));

  // Edits stay in memory until sent; the data goes out under the presets' ids.
  preset.AddPresetItem(0, 103, 40);
  preset.RemovePresetItem(0, 102, 30);
  // No preset has index 5, so this edit changes nothing.
  preset.AddPresetItem(5, 1, 1);
  EXPECT_EQ(preset.GetPresetData(0)->item_instances, std::vector<std::int64_t>{103});
  EXPECT_TRUE(Sent().empty());
  preset.SendUpdatePresetData();
  ASSERT_EQ(Sent().size(), 1u);
  const auto& pair = Sent()[0]->datalist(0);
  // Entries follow the order of the presets, so 103 goes out under id 9 and then 101 under id 7.
  ASSERT_EQ(pair.datalist_size(), 2);
  EXPECT_EQ(pair.datalist(0).id(), 9);
  EXPECT_EQ(pair.datalist(0).value(), 103);
  EXPECT_EQ(pair.datalist(1).id(), 7);
}

TEST_F(InventoryPreset, WithoutTheLocalPlayerTheMessageIsIgnored) {
  // With no local player, even an empty title list, which would otherwise create and store a first
  // preset, has no effect.
  faces.actors.controlActorId = -1;
  Receive({Pair(MirelInventoryPreset::kTitleKey, {})});
  EXPECT_EQ(preset.GetNumPresetItem(), 0);
  EXPECT_TRUE(Sent().empty());
  // Registration dates from the constructor and does not depend on the player, so the handler is
  // still found by target, message id, agent and name.
  const void* self = MirelNetworkTarget::Identity(&preset);
  EXPECT_TRUE(MirelNetwork::IsContain(self, KVNF::sc_clientkeyvaluedata_list_res::msgid, AGENTTYPE::FIELD,
                                      "On_sc_clientkeyvaluedata_list_res"));
}

}  // namespace
