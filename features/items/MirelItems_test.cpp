#include "features/items/MirelItems.h"

#include <gtest/gtest.h>

#include "features/items/drop/MirelDropItem.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkTarget.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/itemicon/InventoryItemEffect.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "services/testing/RecordingSettings.h"
#include "services/InvenType.h"

namespace {

using InvenItemRecords::List;
using InvenItemRecords::Record;

using Define::Inventory::kCharInven;
// The subscription id that goes with kCharInven in the lists and pushes below.
constexpr int kInventory = 3;

// Accepts the global cool time alone and counts how often it is told to play, so a test can see
// that a cool time reached its display.
class CountingTimer : public ItemCoolTimer {
 public:
  bool IsCanPlayCoolTime(const MirelItemCoolTimeData& data) override {
    return data.type == ItemCoolTimeType::GLOBAL_COOLTIME;
  }
  void PlayCoolTime(float, float) override { ++plays; }
  int plays = 0;
};

// Members are built in declaration order and destroyed in reverse. The three references point into
// faces and so must follow it.
class ItemsFaceTest : public ::testing::Test {
 protected:
  ItemsTestFaces faces;
  RecordingClientCore& core = faces.core;
  RecordingConnector& connector = faces.connector;
  RecordingUIFramework& ui = faces.ui;
  // Key 200 has no equipment types, while 210 and 211 are equipment of two different sort types.
  // The worn equipment test depends on that difference.
  ItemRowTables rows{R"([{"Key": 200, "sort": "potion", "itemtype": "potionUse"},
      {"Key": 210, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14},
      {"Key": 211, "sort": "armor", "itemtype": "body", "equipItemSortType": 2, "equipItemType": 2}])"};
  // Last, so that the faces and rows exist before the items are built and outlive them.
  MirelItems items;
};

// The items over a running engine, at a graphics level that plays the
// icons' enchant effect.
class ItemsPlaySceneTest : public engine::testing::EngineTest {
 protected:
  // The order matters here too: settingsFace takes the address of settings, and items comes after
  // every face it may ask for.
  ItemsTestFaces faces;
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  MirelItems items;
};

// Ending the play scene has to drop effects that are still waiting as well as those already
// running, hence the two counts at the end.
TEST_F(ItemsPlaySceneTest, ThePlaySceneEndStopsTheIconEnchantEffects) {
  settings.graphicsLevel = 3;
  SceneLifecycle::Start(LifecycleScene::Play);
  engine::SceneObject* anchor = engine::SceneObject::CreateWith<engine::RectTransform>("enchantEffectParent");
  InventoryItemEffect* effects = InventoryItemEffect::Instance();
  ASSERT_NE(effects, nullptr);
  effects->PlayHighEnchantEffect(anchor->transform(), 1);
  // Proves that an effect was really queued; without it the zeros below would also pass if nothing
  // had ever been asked for.
  ASSERT_EQ(effects->PendingCount(), 1u);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_EQ(effects->PendingCount(), 0u);
  EXPECT_EQ(effects->ActiveCount(), 0u);
}

// Checks what the getters give for known and unknown types and ids, and that single items are
// handed out as copies.
TEST_F(ItemsFaceTest, ListsReachTheFaceAsRecordsAndCopies) {
  // Two stacks of the same item key 200, with instance ids 1 and 2, in an inventory of at most 30.
  items.SetSubscribeData(List(kCharInven, kInventory, {Record(1, 200, 4), Record(2, 200, 6)}, 30), true);
  const auto* list = items.GetInvenItemList(kCharInven);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1]->item().count(), 6);
  EXPECT_EQ(items.GetInvenMaxCount(kCharInven), 30);
  // The count is summed over the stacks of one key: 4 + 6 = 10.
  EXPECT_EQ(items.GetHaveInvenItemCount(200), 10);
  EXPECT_EQ(items.GetInvenTypeByItemId(2), kCharInven);
  auto copy = items.GetItem(kCharInven, 1);
  ASSERT_NE(copy, nullptr);
  copy->mutable_item()->set_count(99);  // a copy: the inventory keeps its own
  EXPECT_EQ(items.GetItem(kCharInven, 1)->item().count(), 4);
  // An unknown id in a known inventory gives null, and so does the list of an inventory type that
  // is not held, rather than an empty list.
  EXPECT_EQ(items.GetItem(kCharInven, 7), nullptr);
  EXPECT_EQ(items.GetInvenItemList(4), nullptr);
}

// Covers both kinds of listener, for a changed inventory and for resource amounts, each with one
// push before its removal and one after.
TEST_F(ItemsFaceTest, ChangeListenersHearPushesUntilRemoved) {
  int changes = 0;
  const int handle = items.AddChangedItemEvent(kCharInven, [&] { ++changes; });
  EXPECT_NE(handle, 0);
  // A refused registration answers 0, which is why the handle above must differ from 0.
  EXPECT_EQ(items.AddChangedItemEvent(4, [&] { ++changes; }), 0);  // no such inventory
  KVNF::PCControlUpdateSubscribeItem push;
  push.set_inven_type(kCharInven);
  push.set_subscribe_id(kInventory);
  *push.add_added_items() = Record(3, 200);
  items.UpdateSubscribeData(push);
  EXPECT_EQ(changes, 1);
  items.RemoveChangedItemEvent(handle);
  // The same push once more: the count stays at 1 because the listener is gone, not because no
  // push came.
  items.UpdateSubscribeData(push);
  EXPECT_EQ(changes, 1);

  // The bag's records are resource amounts too.
  std::vector<int> keys;
  // This listener gets the item key with the amount; the test keeps only the key.
  const int resources = items.AddUpdateResourceItemsEvent([&](int key, std::int64_t) { keys.push_back(key); });
  EXPECT_NE(resources, 0);
  *push.mutable_added_items(0) = Record(4, 200);
  // The push now carries instance id 4 with the same key, so the listener hears 200. The push
  // after the removal must add no second entry.
  items.UpdateSubscribeData(push);
  items.RemoveUpdateResourceItemsEvent(resources);
  items.UpdateSubscribeData(push);
  EXPECT_EQ(keys, std::vector<int>{200});
}

// Statuses arrive as plain ints. 3 is the Inventory type, while 4 and -1 lie outside the known
// types and must leave no state behind.
TEST_F(ItemsFaceTest, UnknownSubscriptionStatesAreRefused) {
  items.SetSubscribeStatus(3, true);
  items.SetSubscribeStatus(4, true);
  items.SetSubscribeStatus(-1, true);
  auto& controller = items.QueryManager().SubscribeController();
  EXPECT_TRUE(controller.IsSubScribeType(Define::Inventory::ItemSubscribeType::Inventory));
  EXPECT_FALSE(controller.IsSubScribeType(static_cast<Define::Inventory::ItemSubscribeType>(4)));
  // Clearing the ids also takes back the state that the first call set.
  items.ClearSubscribeID();
  EXPECT_FALSE(controller.IsSubScribeType(Define::Inventory::ItemSubscribeType::Inventory));
}

// The two effects belong to different moments: Unload empties the lists, and End drops the
// registered cool timers.
TEST_F(ItemsFaceTest, ThePlaySceneEmptiesTheInventoriesAndForgetsTheCoolTimeDisplays) {
  items.SetSubscribeData(List(kCharInven, kInventory, {Record(1, 200)}, 30), true);
  CountingTimer timer;
  items.AddItemCoolTimer(timer);
  google::protobuf::RepeatedField<std::int64_t> none;
  // No item ids are given, yet the timer plays once, since a global cool time is offered to the
  // registered timers by its type.
  items.SetGlobalCoolTime(none, 5000, 5000);
  EXPECT_EQ(timer.plays, 1);
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::Unload(LifecycleScene::Play);
  // The list is still there and only its records are gone, so the pointer may be used without a
  // check. The maximum of 30 outlives the unload.
  EXPECT_EQ(items.GetInvenItemList(kCharInven)->size(), 0u);
  EXPECT_EQ(items.GetInvenMaxCount(kCharInven), 30);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_EQ(items.CoolTimeManager().TimerCount(), 0u);
}

// Nothing is sent first: building the items alone must have registered both handlers, under the
// identity of the query manager and for the FIELD agent.
TEST_F(ItemsFaceTest, TheItemAnswersAreHandledOnTheFieldAgent) {
  const void* self = MirelNetworkTarget::Identity(&items.QueryManager());
  EXPECT_TRUE(MirelNetwork::IsContain(self, KVNF::sc_management_item_change_res::msgid, AGENTTYPE::FIELD,
                                      "On_sc_management_item_change_res"));
  EXPECT_TRUE(MirelNetwork::IsContain(self, KVNF::sc_management_item_list_res::msgid, AGENTTYPE::FIELD,
                                      "On_sc_management_item_list_res"));
}

// The started callback runs with the sending, the finished one only with the answer.
TEST_F(ItemsFaceTest, EquippingThroughTheFaceSendsTheRequestAndFinishesWithItsAnswer) {
  KVNF::InvenItem potion = Record(5, 200);
  int started = 0;
  int finished = 0;
  items.NetSendItemEquipRequest(potion, 0, [&] { ++started; }, [&] { ++finished; });
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 8);
  EXPECT_EQ(sent[0]->id(), 5);
  EXPECT_EQ(started, 1);
  KVNF::sc_management_item_change_res res;
  // The answer carries the context of the request, which ties it to the callbacks kept for that
  // request.
  res.set_context(sent[0]->context());
  items.QueryManager().On_sc_management_item_change_res(AGENTTYPE::FIELD, res.context(), res);
  EXPECT_EQ(finished, 1);
}

// The callback waits for the list answer: it stands at 0 after the sending and at 1 once the
// handler has run.
TEST_F(ItemsFaceTest, AScreensSubscriptionThroughTheFaceHearsItsListAnswer) {
  int answers = 0;
  items.SendSubscribeReq(ItemsFace::kSubscribeInventory, [&] { ++answers; });
  const auto sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->subscribe_size(), 3) << "the inventory's three lists";
  EXPECT_FALSE(sent[0]->towercheck());
  EXPECT_FALSE(sent[0]->privatestore());
  EXPECT_EQ(answers, 0);
  KVNF::sc_management_item_list_res res;
  res.set_context(sent[0]->context());
  items.QueryManager().On_sc_management_item_list_res(AGENTTYPE::FIELD, res.context(), res);
  EXPECT_EQ(answers, 1);
  // Group 9 is unknown, so the number of sent requests stays at 1.
  items.SendSubscribeReq(9, [&] { ++answers; });
  EXPECT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u) << "an unknown group sends nothing";
}

// Unsubscribing is local: it clears the subscribed state but neither sends a message nor changes
// the kept request, which still names list 10.
TEST_F(ItemsFaceTest, TheHousingListsAreSubscribedAndUnsubscribedThroughTheFace) {
  // A null callback is allowed when the caller does not wait for the answer.
  items.SendSubscribeReq(ItemsFace::kSubscribeHousing, nullptr);
  items.SendUnSubScribeReq(ItemsFace::kSubscribeHousing);
  items.SendUnSubScribeReq(9);
  const auto sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  ASSERT_EQ(sent.size(), 1u) << "an unsubscribe sends nothing";
  ASSERT_EQ(sent[0]->subscribe_size(), 1);
  EXPECT_EQ(sent[0]->subscribe(0).subscribe_id(), 10) << "the housing list";
  const auto& controller = items.QueryManager().SubscribeController();
  EXPECT_FALSE(controller.IsSubScribeType(Define::Inventory::ItemSubscribeType::Housing));
  ASSERT_EQ(controller.CurrentRequest().subscribe_size(), 1) << "the unknown group left the kept request alone";
  EXPECT_EQ(controller.CurrentRequest().subscribe(0).subscribe_id(), 10);
  EXPECT_FALSE(controller.CurrentRequest().pcstat());
}

TEST_F(ItemsFaceTest, WithoutTheInventoryScreenItIsNotShown) { EXPECT_FALSE(items.IsInventoryPanelShown()); }

// The control actor's class and worn face give the model's defaults.
TEST(ItemsFaceModel, TheInventoryModelFollowsTheControlActorAtEachInit) {
  ItemsTestFaces faces;
  // The row cache is static and would carry rows from one test into the next, so it is cleared
  // before the fixture tables open and again at the end.
  GameItemData::CachedData.clear();
  tablebuilder::FixtureTables tables;
  tables.Add("GameActorData", R"([{"key": 1, "klass": "knight"}])")
      .Add("GameItemData", R"([{"Key": 11, "itemtype": "face", "equipItemType": 9},
                               {"Key": 21, "itemtype": "body", "equipItemType": 2},
                               {"Key": 30, "itemtype": "body", "equipItemType": 2}])")
      .Add("GameFaceType", R"([{"key": 1, "Type": "body", "klass": "knight", "itemkey": 901}])")
      .Add("GameFixRewardItem", R"([{"fixstat": 901, "itemkey": 21}])")
      .Open();
  MirelItems items;
  items.InitInventoryModel();  // no control actor: nothing to take
  // Without an actor there are no defaults, so only the key that was passed in comes back.
  EXPECT_EQ(items.GetDefaultItemKeysExcludingTypeOf(7), std::vector<int>{7});

  faces.actors.SetControlActor(40);
  MirelDummyActor look;
  // The actor wears body 30 and face 11; actor data key 1 makes it a knight.
  look.itemKeys = {30, 11};
  look.actorDataKey = 1;
  faces.actors.looks[40] = look;
  items.InitInventoryModel();
  // 11 is the worn face. 21 is the knight's default body, found through the face type row (item
  // key 901) and the reward row that maps 901 to 21. The worn body 30 is no default, and the asked
  // key 7 goes last.
  EXPECT_EQ(items.GetDefaultItemKeysExcludingTypeOf(7), (std::vector<int>{11, 21, 7}));
  // 30 is a body like the default 21, so 21 is left out and 30 takes its place.
  EXPECT_EQ(items.GetDefaultItemKeysExcludingTypeOf(30), (std::vector<int>{11, 30}));
  GameItemData::CachedData.clear();
}

}  // namespace

namespace {

// A request without a template creates nothing and is reported to the skip listeners as the pair
// of type 0 and drop actor id 9.
TEST_F(ItemsFaceTest, ADropWithoutItsTemplateIsSkippedToTheFacesListenersUntilRemoved) {
  std::vector<std::pair<int, std::int64_t>> skips;
  const int handle = items.AddSkipDropItemEvent([&](int type, std::int64_t id) { skips.emplace_back(type, id); });
  const int trail = items.AddDropItemTrailEvent([](int, const engine::Vector3&, engine::Transform*) {});
  EXPECT_NE(handle, 0);
  // Skip and trail listeners are removed through the same call, so their handles must not
  // coincide.
  EXPECT_NE(trail, handle);
  MirelDropItemRequest request;
  request.dropActorId = 9;
  EXPECT_FALSE(items.CreateDropItem(request));
  items.RemoveDropItemEvent(handle);
  items.RemoveDropItemEvent(trail);
  EXPECT_FALSE(items.CreateDropItem(request));
  // Two requests failed but only one was heard: the second came after the removal.
  EXPECT_EQ(skips, (std::vector<std::pair<int, std::int64_t>>{{0, 9}}));
  EXPECT_EQ(items.AddSkipDropItemEvent(nullptr), 0);
  {
    // A face that goes takes its listeners with it.
    MirelItems other;
    other.AddSkipDropItemEvent([](int, std::int64_t) {});
  }
  // The event is static and outlives each face. The handles above are removed and the null
  // listener was refused, so it is empty only if the destroyed face took its own listener along.
  EXPECT_TRUE(MirelDropItem::EventSkipDropItem().Empty());
}

}  // namespace

namespace {

// Of the four records only the sword counts as worn: the potion is equipped but is no equipment,
// the vest is not equipped, and the last belongs to actor 7.
TEST_F(ItemsFaceTest, TheLocalPlayerWearsTheBagsWornEquipmentAsItChanges) {
  RecordingActors& actors = faces.actors;
  KVNF::InvenItem sword = Record(1, 210);
  sword.set_equipped(true);
  sword.mutable_item()->add_color(0xff0000ff);
  KVNF::InvenItem potion = Record(2, 200, 5);
  potion.set_equipped(true);  // on a quick slot
  KVNF::InvenItem vest = Record(3, 211);
  KVNF::InvenItem lent = Record(4, 211);
  lent.set_equipped(true);
  lent.set_owner_actorkey(7);  // worn by another actor
  items.SetSubscribeData(List(kCharInven, kInventory, {sword, potion, vest, lent}, 30), true);
  ASSERT_EQ(actors.worn.size(), 1u);
  EXPECT_EQ(actors.worn[0].id, 1);
  EXPECT_EQ(actors.worn[0].key, 210);
  EXPECT_EQ(actors.worn[0].colors, std::vector<std::uint32_t>{0xff0000ff});

  // The vest goes on, the sword comes off.
  KVNF::PCControlUpdateSubscribeItem push;
  push.set_inven_type(kCharInven);
  push.set_subscribe_id(kInventory);
  vest.set_equipped(true);
  sword.set_equipped(false);
  *push.add_update_items() = vest;
  *push.add_update_items() = sword;
  // One push changes both records, and the actor must end with the vest alone, not with both
  // pieces or none.
  items.UpdateSubscribeData(push);
  ASSERT_EQ(actors.worn.size(), 1u);
  EXPECT_EQ(actors.worn[0].id, 3);
  // The items' own view of the worn equipment has to agree with what the actors were given.
  EXPECT_EQ(items.WornEquipment().GetItemList().size(), 1u);
}

}  // namespace
