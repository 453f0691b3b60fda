/*
 * Runs the storage screen over a test bed with small data tables and recorded services, and checks
 * what it lists, what it sends and how it opens and closes. SetUp builds the screen from its
 * template; a test then typically fills the bag with Fill, opens the screen with OnShow and plays
 * the server with AnswerStorage, which needs the subscription that OnShow sent. Requests are read
 * back from the connector, while answers go through the item manager or straight into the storage
 * control. A second fixture takes the tooltip services away from the grids, so that moves leave
 * the screen as requests that can be checked.
 */
#include "features/items/storage/UIItemStoragePanel.h"
#include "services/testing/RecordingTooltips.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/rows/GameStorageUIData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/InventorySlotPurchase.h"
#include "features/items/inventory/screen/UIInventoryControl.h"
#include "features/items/inventory/screen/UIInventoryPanel.h"
#include "features/items/inventory/screen/testing/ItemScreenTestBed.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/presets/UIEquipPreset.h"
#include "features/items/presets/UIEquipPresetPanel.h"
#include "features/items/storage/UIItemStorageControl.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ChangeAction.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingWorld.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewText.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::InvenType;
using UI::Common::PopupWindow::UIPopupWindow;
using UI::Common::PopupWindow::UIViewText;

constexpr int kDepository = Define::Inventory::kDepositoryInven;
// The subscription id under which the storage is asked for and pushed, separate from its inventory
// number in kDepository.
constexpr int kDepositorySubscription = 6;

// Gives the tests a built but unopened screen, plus helpers that play the server's side and read
// back ids, popup texts and pushes.
class StorageScreen : public items_test::ItemScreenTestBed {
 protected:
  void SetUp() override {
    ItemScreenTestBed::SetUp();
    // Key 1 is a weapon, 2 an ore and 3 a potion. The slot steps belong to location 3, the
    // control's kCharStorage: 30 slots, then 40, then 50, whose cost names item 999, a key without
    // a row in GameItemData.
    Prepare(R"([{"key": "popUp_btn_confirm", "text": "OK"}, {"key": "itemUI_slotOpen", "text": "No more slots"},
                {"key": "chStorage_slotBuy", "text": "Open {0} to {1}?"}])",
            {{"GameItemData", R"([
                {"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14},
                {"Key": 2, "sort": "material", "itemtype": "ore", "stackMax": 99},
                {"Key": 3, "sort": "consume", "itemtype": "potion", "stackMax": 99}])"},
            {"GameStorageUIData", R"([
                {"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"},
                {"key": 2, "TabTop": 1, "TabSecond": "material", "itemType": "ore"}])"},
            {"GameStorageSlotData", R"([
                {"id": 1, "dataStoreLoc": 3, "slotCount": 30},
                {"id": 2, "dataStoreLoc": 3, "slotCount": 40, "coinType": 2, "coinAmount": 100},
                {"id": 3, "dataStoreLoc": 3, "slotCount": 50, "coinType": 999, "coinAmount": 100}])"}});
    // These rows are static and outlive the fixture, so TearDown clears them before the next test.
    GameStorageUIData::ReadAll();
    faces.strings.texts["chStorage_slotBuy"] = "Open {0} to {1}?";
    faces.strings.texts["itemUI_slotOpen"] = "No more slots";
    // Has to be set before the screen is wired, because InitControl picks the route of the tooltip
    // events once.
    tooltips.makeGridServices = gridServices;
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIItemStoragePanel");
    panel = UIItemStoragePanel::BuildTemplate(*root);
    // One frame lets Start run, which wires the controls and puts the unopened screen away.
    frames.Step();
  }
  void TearDown() override {
    GameStorageUIData::Clear();
    ItemScreenTestBed::TearDown();
  }
  // Hands the manager a list as a server push would. The tests pass 2 and 3 for the bag's
  // inventory and subscription; the size is the slot count, the 30 in a title such as "2 / 30".
  void Fill(int inven, int subscribe, std::vector<KVNF::InvenItem> records, int size) {
    manager.SetSubscribeData(InvenItemRecords::List(inven, subscribe, std::move(records), size), false);
  }
  // The storage answers the screen's last subscription with `records`.
  void AnswerStorage(std::vector<KVNF::InvenItem> records, int size = 30) {
    const auto sent = faces.connector.SentOf<KVNF::cs_management_item_list_req>();
    // A failed ASSERT leaves this helper only; the calling test goes on and fails at its own
    // checks.
    ASSERT_FALSE(sent.empty());
    KVNF::sc_management_item_list_res res;
    // The answer repeats the context of the request, which ties it to the subscription that is
    // waiting.
    res.set_context(sent.back()->context());
    *res.add_subscribe() = InvenItemRecords::List(kDepository, kDepositorySubscription, std::move(records), size);
    manager.On_sc_management_item_list_res(AGENTTYPE::FIELD, res.context(), res);
  }
  int StorageSubscriptions() const {
    int count = 0;
    for (const auto* req : faces.connector.SentOf<KVNF::cs_management_item_list_req>()) {
      // Counts queries and not requests, as one request can carry several subscriptions. The
      // comparison adds 1 or 0.
      for (const auto& query : req->subscribe()) count += query.subscribe_id() == kDepositorySubscription;
    }
    return count;
  }
  UIItemStorageControl& Storage() { return *panel->uiItemStorageControl; }
  // The shown ids in id order (the grid orders the list as it draws it).
  static std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& item : list) ids.push_back(item->Id());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // A bag without a list yet gives an empty result, the same as a bag whose items are all filtered
  // out.
  std::vector<std::int64_t> BagIds() {
    const auto* shown = panel->uiInventoryControl->Context().FilteringListItem();
    return shown ? Ids(*shown) : std::vector<std::int64_t>{};
  }
  // Contents that are not text views are skipped by the cast. Without an open popup the result is
  // empty.
  static std::vector<std::string> PopupTexts() {
    std::vector<std::string> out;
    if (UIPopupWindow* popup = UIPopupWindow::Get()) {
      for (const auto& ref : popup->Contents()) {
        if (auto* text = dynamic_cast<UIViewText*>(ref.Get())) out.push_back(std::string(text->_label->text()));
      }
    }
    return out;
  }
  // The event types in sending order, 0 for opening and 1 for closing. Pushes under other tags are
  // left out.
  std::vector<int> Pushes() const {
    std::vector<int> events;
    for (const auto* push : faces.connector.SentOf<KVNF::cs_ui_interaction_push>()) {
      if (push->ui_tagid() == "storage") events.push_back(push->event_type());
    }
    return events;
  }
  // The badge is not the lock state itself: 3 makes the item quest-locked, while 2 stands for the
  // player's own lock, which the lists accept.
  static KVNF::InvenItem Badged(std::int64_t id, std::int32_t key, int badge) {
    KVNF::InvenItem record = InvenItemRecords::Record(id, key);
    record.add_icon_badge(badge);
    return record;
  }

  // Belongs to the scene object made in SetUp; once a test destroys that object, the pointer must
  // not be used.
  UIItemStoragePanel* panel = nullptr;
  // The lists' grids get tooltip services.
  bool gridServices = true;
};

// The screen's lists without tooltip services: the screen moves items itself.
class StorageScreenWithoutTooltips : public StorageScreen {
 protected:
  // Set in the constructor because SetUp, which runs after it, already reads the flag.
  StorageScreenWithoutTooltips() { gridServices = false; }
};

// The tooltips and double touches the screen opens itself go to the tooltip
// control of their list: the bag's for the bag and the worn items, the
// storage's for the storage.
TEST_F(StorageScreen, TheScreensOwnTooltipEventsGoToTheirListsTooltipControl) {
  Fill(2, 3, {InvenItemRecords::Record(10, 2, 7)}, 60);
  panel->OnShow(nullptr, {});
  AnswerStorage({InvenItemRecords::Record(30, 2, 4)});
  panel->Context.ItemOnEventItemTooltipEvent.Invoke(UIItemStoragePanel::kEventMove, 10);
  panel->Context.ItemOnEventLeftItemTooltipEvent.Invoke(UIItemStoragePanel::kEventMove, 30);
  UIEquipPresetPanel* presets = panel->uiEquipItemPanel.Get();
  ASSERT_NE(presets, nullptr);
  // Item 11 is in neither inventory here. It still arrives, because the screen passes on the id
  // without looking the item up when a tooltip control takes the event.
  presets->Context.TooltipEvent.Invoke(UIItemStoragePanel::kEventMove, 11);
  // Three events give exactly three calls, so none was routed to both lists or handled twice.
  EXPECT_EQ(tooltips.Count("GridTooltipEvent(5,"), 3);
  EXPECT_TRUE(tooltips.Has("GridTooltipEvent(5,10)"));
  EXPECT_TRUE(tooltips.Has("GridTooltipEvent(5,30)"));
  EXPECT_TRUE(tooltips.Has("GridTooltipEvent(5,11)"));
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_management_item_change_req>().empty())
      << "the tooltip control sends the move";
}

TEST_F(StorageScreen, ShowingSubscribesTheStorageAndListsItOnTheFirstTabWithItsCapacity) {
  panel->OnShow(nullptr, {});
  EXPECT_TRUE(panel->IsShow());
  EXPECT_EQ(Pushes(), (std::vector<int>{0}));
  EXPECT_EQ(StorageSubscriptions(), 1);
  EXPECT_EQ(Storage().InvenItemList(), nullptr);  // nothing before the answer
  std::vector<KVNF::InvenItem> records;
  // Ids 100 to 111: the first three are weapons, the other nine ore.
  for (int i = 0; i < 12; ++i) records.push_back(InvenItemRecords::Record(100 + i, i < 3 ? 1 : 2));
  AnswerStorage(records, 30);
  EXPECT_EQ(Storage().FilteringListItem().size(), 12u);
  EXPECT_EQ(Storage().OpenSlotCount(), 30);
  // The maximum comes from the last slot step in the table, not from the answer, which says 30.
  EXPECT_EQ(Storage().SlotMaxCount(), 50);
  EXPECT_TRUE(Storage().acWeightLimtBar->activeSelf());
  EXPECT_EQ(Storage().acTitleText->text(), "12 / 30");

  Storage().OnValueChangedInvenTab(1);  // "weapon"
  EXPECT_EQ(Ids(Storage().FilteringListItem()), (std::vector<std::int64_t>{100, 101, 102}));
  // On the weapon tab the maximum is the number of weapons shown, and the capacity bar is hidden.
  EXPECT_EQ(Storage().SlotMaxCount(), 3);
  EXPECT_FALSE(Storage().acWeightLimtBar->activeSelf());
}

// Worn equipment, other actors' items and quest-locked items stay out of
// both lists; a potion on a quick slot and a player-locked item stay in.
TEST_F(StorageScreen, BothListsLeaveOutWornEquipmentActorsItemsAndQuestLockedItems) {
  KVNF::InvenItem worn = InvenItemRecords::Record(11, 1);
  worn.set_equipped(true);
  KVNF::InvenItem potion = InvenItemRecords::Record(12, 3);
  potion.set_equipped(true);
  KVNF::InvenItem servants = InvenItemRecords::Record(13, 2);
  servants.set_owner_actorkey(5);
  // Item 11 goes as worn equipment, 13 for its owner 5 and 14 for its quest lock. Item 12 is
  // equipped as well but is a potion, and 15 has the player's lock, so both stay beside the plain
  // weapon 10.
  Fill(2, 3, {InvenItemRecords::Record(10, 1), worn, potion, servants, Badged(14, 2, 3), Badged(15, 2, 2)}, 60);
  panel->OnShow(nullptr, {});
  EXPECT_EQ(BagIds(), (std::vector<std::int64_t>{10, 12, 15}));
  // The same rules on the storage side: 20 is quest-locked and goes, 21 and 22 stay.
  AnswerStorage({Badged(20, 2, 3), Badged(21, 2, 2), InvenItemRecords::Record(22, 1)});
  EXPECT_EQ(Ids(Storage().FilteringListItem()), (std::vector<std::int64_t>{21, 22}));
}

TEST_F(StorageScreen, BuyingASlotStepAsksWithTheCountsAndSendsTheStorageRequest) {
  panel->OnShow(nullptr, {});
  // With 30 slots open, the next step in the table is 40.
  AnswerStorage({}, 30);
  Storage().OnClickedExtendButton();
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"Open 30 to 40?"}));
  // The question alone must not send anything; the request waits for the button.
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_management_item_change_req>().empty());
  // The second button is the one that confirms.
  UIPopupWindow::Get()->Buttons()[1].Get()->_button->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->inven_type(), kDepository);
  EXPECT_EQ(sent[0]->action(), static_cast<int>(Define::Inventory::ChangeAction::IncreaseCapacity));
  KVNF::sc_management_item_change_res res;
  res.set_context(sent[0]->context());
  res.set_action(static_cast<int>(Define::Inventory::ChangeAction::IncreaseCapacity));
  res.set_inven_type(kDepository);
  res.set_inven_size(40);
  // Goes through the manager, so this covers the whole way from the answer to the stored capacity
  // and the redrawn title, without a new item list.
  manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, res.context(), res);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::Depository), 40);
  EXPECT_EQ(Storage().acTitleText->text(), "0 / 40");
}

// The step after 40 costs an item without a row: nothing happens; after the
// last step the popup only says so.
TEST_F(StorageScreen, SlotPurchaseRefusals) {
  panel->OnShow(nullptr, {});
  // With 40 slots open the next step is 50, whose cost item 999 cannot be found, so not even a
  // popup opens.
  AnswerStorage({}, 40);
  Storage().OnClickedExtendButton();
  EXPECT_EQ(UIPopupWindow::Get(), nullptr);
  // Sets the capacity in the model directly; the redraw after it makes the control take over the
  // 50 before the button is pressed.
  manager.SetItemCapacity(InvenType::Depository, 50);
  Storage().UpdateInventoryItemList(false);
  Storage().OnClickedExtendButton();
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"No more slots"}));
  // A single button, as there is nothing to confirm.
  EXPECT_EQ(UIPopupWindow::Get()->Buttons().size(), 1u);
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_management_item_change_req>().empty());
}

// A full storage says so and leaves the list; a bag answer's size is not
// taken as the storage's, nor a negative one; changed items show in one
// popup.
TEST_F(StorageScreen, ItemChangeAnswers) {
  panel->OnShow(nullptr, {});
  AnswerStorage({InvenItemRecords::Record(30, 2)}, 30);
  KVNF::sc_management_item_change_res full;
  full.set_result(UIItemStorageControl::kResultOverSlot);
  full.set_inven_type(kDepository);
  // A size that differs from the present 30, so that taking it over from a refused change would
  // show in the check below.
  full.set_inven_size(45);
  Storage().OnResponseChangeItemList(full);
  EXPECT_TRUE(faces.hud.Has("OpenTopMessageByKey(chStorage_overslot_storage)"));
  EXPECT_EQ(manager.GetItemCapacity(InvenType::Depository), 30);

  KVNF::sc_management_item_change_res bag;
  // Inventory 2 is the bag: its 70 must not end up as the storage's capacity.
  bag.set_inven_type(2);
  bag.set_inven_size(70);
  Storage().OnResponseChangeItemList(bag);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::Depository), 30);
  KVNF::sc_management_item_change_res negative;
  negative.set_inven_type(kDepository);
  negative.set_inven_size(-1);
  Storage().OnResponseChangeItemList(negative);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::Depository), 30);
  // None of the three answers opened a popup, so the one found at the end comes from the gained
  // items.
  EXPECT_EQ(UIPopupWindow::Get(), nullptr);

  KVNF::sc_management_item_change_res gained;
  // Two rows with the same key stay two entries with counts 2 and 5; they are not added up to one
  // entry of 7.
  for (int count : {2, 5}) {
    KVNF::ItemChange* row = gained.add_item_update_list();
    row->set_key(2);
    row->set_count(count);
  }
  Storage().OnResponseChangeItemList(gained);
  ASSERT_EQ(Storage().itemChangeList.size(), 2u);
  EXPECT_NE(UIPopupWindow::Get(), nullptr);
}

// The open storage list follows the storage's pushes; an answer that moved
// items draws nothing itself (its push follows), one with the storage's size
// draws the new capacity.
TEST_F(StorageScreen, TheOpenStorageListFollowsItsPushesAndAnAnswerDrawsOnlyASize) {
  panel->OnShow(nullptr, {});
  AnswerStorage({InvenItemRecords::Record(30, 2)}, 30);
  ASSERT_EQ(Ids(Storage().FilteringListItem()), (std::vector<std::int64_t>{30}));
  // A push without any request before it: the open list has to pick up item 31 by itself.
  Fill(kDepository, kDepositorySubscription, {InvenItemRecords::Record(30, 2), InvenItemRecords::Record(31, 2)}, 30);
  EXPECT_EQ(Ids(Storage().FilteringListItem()), (std::vector<std::int64_t>{30, 31}));
  EXPECT_EQ(Storage().acTitleText->text(), "2 / 30");

  KVNF::sc_management_item_change_res moved;
  // No size is set, so the field reads as 0, which must not be taken for a capacity: the title
  // keeps its 30.
  moved.set_inven_type(kDepository);
  Storage().OnResponseChangeItemList(moved);
  EXPECT_EQ(Storage().acTitleText->text(), "2 / 30");
  KVNF::sc_management_item_change_res bought;
  bought.set_inven_type(kDepository);
  bought.set_inven_size(40);
  Storage().OnResponseChangeItemList(bought);
  EXPECT_EQ(Storage().acTitleText->text(), "2 / 40");

  Storage().Hide();  // a closed list is not drawn
  // Had the closed list been drawn, the title would read "1 / 40" for the single item 32.
  Fill(kDepository, kDepositorySubscription, {InvenItemRecords::Record(32, 2)}, 40);
  EXPECT_EQ(Storage().acTitleText->text(), "2 / 40");
}

TEST_F(StorageScreen, ReopeningReturnsToTheFirstTabAndSubscribesAgain) {
  panel->OnShow(nullptr, {});
  AnswerStorage({InvenItemRecords::Record(30, 1)});
  // Leaves the first tab, so that the return to index 0 on closing can be seen.
  Storage().OnValueChangedInvenTab(1);
  panel->OnHide(nullptr);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(Pushes(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(world.Has("EnableFocusSpotLight(true)"));
  EXPECT_FALSE(world.Has("SetMainLightActive(true)"));  // no light setting: nothing to show
  // Closing the storage list brings the field's skill bar back in, once.
  EXPECT_EQ(combat.Count("PlayAnimationActiveSkillSlot"), 1);
  EXPECT_EQ(Storage().CurrentCategoryIndex(), 0);
  // The subscription ends on the client only: the server keeps it.
  EXPECT_FALSE(manager.manager().SubscribeController().IsSubScribeType(
      static_cast<Define::Inventory::ItemSubscribeType>(kDepositorySubscription)));
  for (const auto& sent : faces.connector.SentOf<KVNF::cs_management_item_list_req>()) {
    EXPECT_EQ(sent->unsubscribe_size(), 0);
  }
  panel->OnShow(nullptr, {});
  // The client dropped its subscription on closing, so opening again has to send a second one.
  EXPECT_EQ(StorageSubscriptions(), 2);
  // "all" is the name of the first tab, so the reopened list starts there.
  EXPECT_EQ(Storage().GetSecondTabName(), "all");
}

// While open, a move from either side asks to move the whole stack across;
// a closed screen or an unknown item asks nothing.
TEST_F(StorageScreenWithoutTooltips, MovesGoAcrossWhileOpen) {
  Fill(2, 3, {InvenItemRecords::Record(10, 2, 7)}, 60);
  panel->OnShow(nullptr, {});
  AnswerStorage({InvenItemRecords::Record(30, 2, 4)});
  panel->Context.ItemOnEventItemTooltipEvent.Invoke(UIItemStoragePanel::kEventMove, 10);
  panel->Context.ItemOnEventLeftItemTooltipEvent.Invoke(UIItemStoragePanel::kEventMove, 30);
  panel->Context.ItemOnEventLeftItemTooltipEvent.Invoke(UIItemStoragePanel::kEventMove, 10);  // not in storage
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  // Three events, two requests: bag item 10 is not found in storage, so the last event asks
  // nothing.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->inven_type(), 2);
  // For a move, the value field names the inventory the item goes to, and the inventory type the
  // one it leaves.
  EXPECT_EQ(sent[0]->value(), kDepository);
  // The whole stack of 7 goes, although the event carried no count.
  EXPECT_EQ(sent[0]->itemidamounts(0).amount(), 7);
  EXPECT_EQ(sent[1]->inven_type(), kDepository);
  EXPECT_EQ(sent[1]->itemidamounts(0).itemids(), 30);
  EXPECT_EQ(sent[1]->itemidamounts(0).amount(), 4);
}

TEST_F(StorageScreenWithoutTooltips, TheWornEquipmentStandsBesideTheListsAndADoubleTouchMovesAWornItemIntoStorage) {
  KVNF::InvenItem worn = InvenItemRecords::Record(11, 1);
  worn.set_equipped(true);
  Fill(2, 3, {worn, InvenItemRecords::Record(10, 2, 7)}, 60);
  panel->OnShow(nullptr, {});
  UIEquipPresetPanel* presets = panel->uiEquipItemPanel.Get();
  ASSERT_NE(presets, nullptr);
  EXPECT_EQ(presets->UseType(), UIEquipPresetPanel::PresetType::STORAGE);
  panel->OnChangeLookToggle(EquipmentMode::LOOK, nullptr);
  EXPECT_EQ(presets->EquipMode, EquipmentMode::LOOK);
  // The handler reads the item from the icon it is given, so an icon built apart from the screen
  // is enough.
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Cell");
  UIInvenItem* icon = UIInvenItem::GetOrBuild(*cell);
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  // A separate object with the same record: the move goes by its id 11, which the model finds
  // among the bag's items.
  item->CopyEx(worn);
  icon->SetData(item, InvenItemIconPreset::InventoryEquipped, false, false);
  presets->Context.SlotDoubleClicked.Invoke(icon, 0);
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->inven_type(), 2);
  EXPECT_EQ(sent[0]->value(), kDepository);
  EXPECT_EQ(sent[0]->itemidamounts(0).itemids(), 11);
  panel->OnDoubleClickMoveStorageItemEvent(nullptr, 0);  // an empty slot moves nothing
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_management_item_change_req>().size(), 1u);
  // The cell is not below the screen's root, so it has to be destroyed here.
  engine::SceneObject::Destroy(cell);
}

// The worn equipment's slots share the screen's toggle group, and their
// tooltip's move button moves the worn item into storage.
TEST_F(StorageScreenWithoutTooltips, TheWornSlotsShareTheScreensToggleGroupAndTheirTooltipMovesIntoStorage) {
  KVNF::InvenItem worn = InvenItemRecords::Record(11, 1);
  worn.set_equipped(true);
  Fill(2, 3, {worn}, 60);
  panel->OnShow(nullptr, {});
  UIEquipPresetPanel* presets = panel->uiEquipItemPanel.Get();
  ASSERT_NE(presets, nullptr);
  engine::ToggleGroup* shared = panel->invenItemControlToggleGroup.Get();
  ASSERT_NE(shared, nullptr);
  for (auto& view : presets->uiEquipPresetArray) {
    ASSERT_NE(view.Get(), nullptr);
    // Passing true takes in inactive slots too, so the group is also checked on those not shown at
    // the moment.
    for (UIInvenItem* slot : view->sceneObject()->GetComponentsInChildren<UIInvenItem>(true)) {
      ASSERT_NE(slot->Toggle(), nullptr);
      EXPECT_EQ(slot->Toggle()->group(), shared) << slot->sceneObject()->name();
    }
  }
  // Makes sure the screen has attached its handler before the event is raised.
  ASSERT_FALSE(presets->Context.TooltipEvent.Empty());
  presets->Context.TooltipEvent.Invoke(UIItemStoragePanel::kEventMove, 11);
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->value(), kDepository);
  EXPECT_EQ(sent[0]->itemidamounts(0).itemids(), 11);
}

TEST_F(StorageScreen, AStorageListAnswerAfterTheControlIsGoneIsIgnored) {
  panel->OnShow(nullptr, {});
  // The subscription sent by OnShow is still unanswered here. The frame after it completes the
  // destruction, so the answer finds no control left.
  engine::SceneObject::Destroy(panel->sceneObject());
  frames.Step();
  AnswerStorage({InvenItemRecords::Record(30, 1)});
  // Getting this far is the check: the late answer must not reach the destroyed control.
  SUCCEED();
}

// Closing shows the main light again where the field has a light setting.
TEST_F(StorageScreen, ClosingShowsTheMainLightAgain) {
  // The case with a light setting; the reopening test covers the one without, where the light is
  // left alone.
  world.hasMainLightSetting = true;
  panel->OnShow(nullptr, {});
  // Opening by itself must not switch the light on, so the call found at the end comes from
  // closing.
  EXPECT_FALSE(world.Has("SetMainLightActive(true)"));
  panel->OnHide(nullptr);
  EXPECT_TRUE(world.Has("SetMainLightActive(true)"));
}

}  // namespace
