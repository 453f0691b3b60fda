/*
 * Checks which requests the control sends for item actions and how their answers come back. The
 * control works on a query manager whose connector records outgoing messages, so a test reads them
 * through Sent() and plays the server with Reply(). Action and inventory numbers are compared as
 * plain integers, which pins the values that go over the wire. Refusals are seen as a recorded HUD
 * message together with an empty list of requests.
 */
#include "features/items/model/MirelItemChangeControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/items/testing/ItemQueryModel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingHud.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Define::Inventory::InvenType;
using InvenItemRecords::List;
using InvenItemRecords::Record;
using Answer = KVNF::sc_management_item_change_res;

class ItemChangeRequests : public ::testing::Test {
 protected:
  void SetUp() override { MirelNetowrkEventReceiver::ClearVariables(); }
  void TearDown() override { MirelNetowrkEventReceiver::ClearVariables(); }

  // The item stands alone and is not added to the manager's inventories. The control's checks read
  // the item passed to them, so that is enough.
  KVNFCopyClass::InvenItem Item(std::int64_t id, std::int32_t key, int equippedType = 0) {
    KVNF::InvenItem r = Record(id, key);
    r.set_equipped_type(equippedType);
    KVNFCopyClass::InvenItem item;
    item.CopyEx(r);
    return item;
  }
  // The pointers refer to the connector's recorded messages in the order of sending, so Sent()[1]
  // is the second request.
  std::vector<const KVNF::cs_management_item_change_req*> Sent() const {
    return faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  }
  // One record in a bag list whose last argument is 1 fills the bag. Raising the capacity to 10
  // later makes room again.
  void FillTheBag() { manager.SetSubscribeData(List(2, 3, {Record(90, 100)}, 1), false); }
  // The answer carries the context of the request, which is how the manager finds the handler that
  // belongs to it.
  void Reply(const KVNF::cs_management_item_change_req& req, int result, std::int64_t id) {
    KVNF::sc_management_item_change_res res;
    res.set_context(req.context());
    res.set_result(result);
    res.set_id(id);
    manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, res.context(), res);
  }

  // Order matters here: hudFace points at hud, and control keeps a reference to the manager, so
  // each is declared after what it uses and is destroyed before it.
  ItemsTestFaces faces;
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  // Row 101 differs from 100 only in itemtypeValue01, and that makes it a costume. Row 102 has
  // tradeType 2 and counts as tradeable.
  ItemRowTables rows{R"([
      {"Key": 100, "sort": "armor", "itemtype": "body"},
      {"Key": 101, "sort": "armor", "itemtype": "body", "itemtypeValue01": 1},
      {"Key": 102, "sort": "weapon", "itemtype": "sword", "tradeType": 2},
      {"Key": 103, "itemtype": "packageselect"}])"};
  items_test::ItemQueryModel manager;
  // The predicate reads this flag at every call, so a test can switch it after the control has
  // been built.
  bool coolTime = false;
  MirelItemChangeControl control{manager.manager(), [this](const KVNFCopyClass::InvenItem&) { return coolTime; }};
};

TEST_F(ItemChangeRequests, UnequipRefusesAFullBagExceptForCostumesAndPicksTheLookAction) {
  FillTheBag();
  control.NetSendItemUnEquipRequest(Item(1, 100, 1), nullptr);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(item_bagOver_cancel)"));
  EXPECT_TRUE(Sent().empty());
  // Costume 101 passes in spite of the full bag. Its equipped type 2 gives the look take-off,
  // action 16, and its inventory is 12.
  control.NetSendItemUnEquipRequest(Item(2, 101, 2), nullptr);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), 16);
  EXPECT_EQ(Sent()[0]->inven_type(), 12);

  manager.SetItemCapacity(InvenType::CharInven, 10);
  // The same call that was refused above now goes out: equipped type 1 gives action 9, from bag 2.
  control.NetSendItemUnEquipRequest(Item(1, 100, 1), nullptr);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1]->action(), 9);
  EXPECT_EQ(Sent()[1]->inven_type(), 2);
}

TEST_F(ItemChangeRequests, ARunningCoolTimeStopsEquipAndUnequip) {
  // The unequip checks the bag before the cool time, so there has to be room for it to reach the
  // check under test.
  manager.SetItemCapacity(InvenType::CharInven, 10);
  coolTime = true;
  control.NetSendItemEquipRequest(Item(1, 100), EquipmentMode::NORMAL);
  control.NetSendItemUnEquipRequest(Item(1, 100), nullptr);
  EXPECT_EQ(hud.Count("OpenTopMessageByKey(comn_equipparts_remove)"), 2);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemChangeRequests, EquippingATradeableItemAsksFirstAndStartsOnlyOnConfirm) {
  int started = 0;
  std::vector<std::int64_t> finished;
  control.NetSendItemEquipRequest(Item(5, 102), EquipmentMode::LOOK, [&] { ++started; },
                                  [&](const Answer& res) { finished.push_back(res.id()); });
  // Before the confirmation there is no request, and the start callback has not run.
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(faces.ui.sectionPopups.size(), 1u);
  EXPECT_EQ(started, 0);
  faces.ui.sectionPopups[0].onConfirm();
  EXPECT_EQ(started, 1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action(), 15);
  Reply(*Sent()[0], 0, 5);
  EXPECT_EQ(finished, std::vector<std::int64_t>{5});

  // ORB is not LOOK, so the request carries the normal equip action 8, where the look above had
  // 15.
  control.NetSendItemEquipRequest(Item(6, 100), EquipmentMode::ORB);  // not tradeable: at once
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1]->action(), 8);
}

TEST_F(ItemChangeRequests, TwoUsesInFlightGetTheirOwnResults) {
  std::vector<std::pair<int, bool>> results;
  control.NetSendUseItem(Item(1, 100), [&](bool ok) { results.emplace_back(1, ok); });
  control.NetSendUseItem(Item(2, 100), [&](bool ok) { results.emplace_back(2, ok); });
  int heard = 0;
  // A listener added after sending still hears both answers, since listeners are called when an
  // answer arrives.
  control.OnItemChangeEvent().Add([&](const Answer&) { ++heard; });
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0]->value(), 1);
  // The second request is answered first, and with an error. The results therefore read {2,
  // false}, {1, true}: each answer finds its own callback, whatever the order.
  Reply(*Sent()[1], 3, 2);
  Reply(*Sent()[0], 0, 1);
  EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{2, false}, {1, true}}));
  EXPECT_EQ(heard, 2);
}

TEST_F(ItemChangeRequests, PackagesOpenOnlyWhenTheyOpenAtOnceEachUnderItsOwnContext) {
  // Types 2 and 4 do not open at once, so neither call leaves a request. Types 3 and 1 below do,
  // with the open count as the value.
  control.NetSendUsePackageItem(2, Item(7, 103), 1);
  control.NetSendUsePackageItem(4, Item(7, 103), 1);
  EXPECT_TRUE(Sent().empty());
  control.NetSendUsePackageItem(3, Item(7, 103), 4);
  control.NetSendUsePackageItem(1, Item(8, 103), 2);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0]->value(), 4);
  EXPECT_NE(Sent()[0]->context(), Sent()[1]->context());
  // Result 5 from the server shows the same message as the client's own full bag check.
  Reply(*Sent()[0], 5, 7);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(item_bagOver_cancel)"));
}

TEST_F(ItemChangeRequests, MovesNameTheirInventoriesAndCounts) {
  control.SendItemChangeToStorage(9, 3);
  control.SendItemChangeToInven(9, 2);
  ASSERT_EQ(Sent().size(), 2u);
  // inven_type names the source: 2 for the bag here, and 3 for the storage in the move back.
  const auto& toStorage = *Sent()[0];
  EXPECT_EQ(toStorage.inven_type(), 2);
  EXPECT_EQ(toStorage.action(), 2);
  EXPECT_EQ(toStorage.value(), 3);
  ASSERT_EQ(toStorage.itemidamounts_size(), 1);
  EXPECT_EQ(toStorage.itemidamounts(0).amount(), 3);
  EXPECT_EQ(Sent()[1]->inven_type(), 3);
  EXPECT_EQ(Sent()[1]->value(), 2);
}

}  // namespace
