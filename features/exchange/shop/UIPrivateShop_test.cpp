// The private shop screens driven frame by frame, with the field server's
// answers handed to them by hand: the own shop's registration, the other
// shop's purchase, the change pushes, the calculation panel, the ticket
// popup and the channel window.
#include "features/exchange/shop/UIPrivateShop.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "data/rows/ActorKlassType.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "data/rows/GamePrivateStoreData.h"
#include "data/rows/GameStorageSlotData.h"
#include "data/rows/GameStorageUIData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/PrivateShopState.h"
#include "features/exchange/shop/UIChangeChannelPrivateShop.h"
#include "features/exchange/shop/UIPrivateShopCalcPanel.h"
#include "features/exchange/shop/UIPrivateShopCashItemPopup.h"
#include "features/exchange/shop/UIPrivateShopNumpad.h"
#include "features/exchange/shop/UIPrivateShopSellPanel.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "services/InvenType.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::Common::PopupWindow::UIPopupButton;
using UI::Common::PopupWindow::UIPopupWindow;

using Mode = UIPrivateShopNumpad::NumpadMode;
using Show = UISellListItem::ShowType;
// SetUp installs this id both as the control actor and as MirelPlayer::instanceId, so requests
// about the own shop are expected to carry it as their aid.
constexpr std::int64_t kMe = 1001;
// Passed as the single argument of Open, this id puts the screen in ShopMode::Other, and the list,
// item and buy requests are then expected to name it.
constexpr std::int64_t kSeller = 2002;

// Fixture for the private shop screens. Recorders stand behind the service faces, so a test reads
// what the screen sent or drew from them and plays the server by calling the On_sc_ handlers with
// messages it builds itself. Nothing answers a request unless the test does. Inventories are
// filled through Hold before Open, and the list rows are looked up after frames have been stepped.
class PrivateShopTest : public widgets_test::WidgetsTestBed {
 protected:
  // Registers a panel type's template under its own kTemplatePath with ".template" added, so that
  // a panel type needs just kTemplatePath, kBuilder and BuildTemplate to be usable here.
  template <class T>
  void AddPanel() {
    AddTemplate(std::string(T::kTemplatePath) + ".template", T::kBuilder, [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }

  // The base bed comes up first, then the templates, then the table rows, and last the player's
  // identity, slots and gold. The tests' expected numbers rest on these values, so changing a row
  // or the gold here changes results far below.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    MirelNetowrkEventReceiver::ClearVariables();
    AddPanel<UIPrivateShop>();
    AddPanel<UIPrivateShopNumpad>();
    AddPanel<UIPrivateShopCashItemPopup>();
    AddPanel<UIChangeChannelPrivateShop>();
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    // The row caches are static and outlive a fixture object, so rows left by an earlier test are
    // dropped before this test's tables are opened.
    ClearRows();
    // Values the tests count on: the 0.05 fee turns a 999 sale into 950, item 600 is a ring that
    // belongs to equip slot 6, item 70 is a ticket worth 3600 per piece, and items 501 to 503
    // differ in klasses alone. The storage rows give three slots at level 1 and a fourth at level
    // 2 for 500 of coin type 101.
    tables.Add("GameSystemValueData", R"([{"id": 111, "keyString": "exchange_fee", "valueFloat": 0.05},
                                          {"id": 900, "keyString": "PrivateStore_single_price_max", "value": 100000}])")
        .Add("GameItemData", R"([{"Key": 500, "stringIdx": "item_500", "sort": "material", "itemtype": "ore"},
                                 {"Key": 70, "stringIdx": "ticket_70", "sort": "consume", "itemtype": "ticket"},
                                 {"Key": 600, "stringIdx": "ring_600", "sort": "accessory", "itemtype": "ring"},
                                 {"Key": 501, "stringIdx": "m_501", "sort": "material", "klasses": "humanM"},
                                 {"Key": 502, "stringIdx": "w_502", "sort": "material", "klasses": "humanW"},
                                 {"Key": 503, "stringIdx": "a_503", "sort": "material", "klasses": "all"}])")
        .Add("GameStorageUIData", R"([{"key": 3, "TabTop": 1, "TabSecond": "accessory", "itemType": "ring"}])")
        .Add("GameItemEquipSlotData", R"([{"slot": 6, "itemtype": "ring", "slot_type": 0}])")
        .Add("GameStorageSlotData", R"([{"id": 1, "dataStoreLoc": 5, "storageLv": 1, "slotCount": 3},
                                        {"id": 2, "dataStoreLoc": 5, "storageLv": 2, "slotCount": 4, "coinType": 101,
                                         "coinAmount": 500}])")
        .Add("GamePrivateStoreData", R"([{"psKey": 1, "actorDuraion": 3600, "ticketItem": 70}])")
        .Open({}, true);
    // ClearRows emptied this table, and it is read again here explicitly, after Open has made the
    // new rows available.
    GamePrivateStoreData::ReadAll();
    actors.SetControlActor(kMe);
    MirelPlayer::instanceId = kMe;
    // Without this flag the search for a free shop slot answers 0, and registering an item would
    // have no slot to name.
    items_.hasItemQueryManager = true;
    // Three slots make the sell panel four rows long, the last being the expansion row, and let
    // three held items fill the shop.
    items_.invenMaxCounts[Define::Inventory::kShopInven] = 3;
    // With 1,000 gold, four pieces at 300 are too dear and three are affordable, which the
    // purchase test relies on.
    MirelPlayer::SetGold(1000);
  }

  // Gold, instance id, receiver variables and row caches are static state, so they are put back by
  // hand; destroying the fixture would not reset them.
  void TearDown() override {
    MirelPlayer::SetGold(0);
    MirelPlayer::instanceId = -1;
    MirelNetowrkEventReceiver::ClearVariables();
    WidgetsTestBed::TearDown();
    ClearRows();
  }

  // Called at both ends of a test, so that it neither starts with another suite's rows nor leaves
  // its own behind.
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GamePrivateStoreData::Clear();
    GameStorageUIData::Clear();
    GameItemEquipSlotData::CachedData.Clear();
  }

  // Builds an item as the server sends it. The price is for one piece: three at 333 are later
  // expected to sell for 999. Shop slots count from 1 while rows count from 0, so a record with
  // slot 2 appears in row 1; slot 0 names no slot.
  static KVNF::InvenItem Record(std::int64_t id, int key, std::int64_t count, std::int64_t price = 0, int slot = 0) {
    KVNF::InvenItem r;
    r.mutable_item()->set_id(id);
    r.mutable_item()->set_key(key);
    r.mutable_item()->set_count(count);
    r.set_price(price);
    r.set_slot(slot);
    return r;
  }
  // Returns the items that the shop's embedded inventory list offers at this moment, after the
  // shop's own filtering. The result follows the selected upper tab, so it is asked for again
  // after a tab change.
  std::vector<InventoryControlSetup::Item> Offered(UIPrivateShop* shop) {
    return items_.InventoryControlItems(*shop->_inventoryControl.Get());
  }
  // Stores its own copy of the record, so a test may go on changing the local one without touching
  // what is held. Order is kept, which matters where one test puts a wrong candidate ahead of the
  // right one.
  void Hold(int inven, const KVNF::InvenItem& record) {
    items_.invenLists[inven].push_back(std::make_shared<KVNF::InvenItem>(record));
  }

  // Shows the screen as the game would and lets one frame pass. No arguments give the own shop, a
  // single actor id gives that actor's shop. The result is null if the screen could not be
  // created.
  UIPrivateShop* Open(std::vector<std::any> args = {}) {
    UIPrivateShop* shop = UIPrivateShop::CreateOrGetDefault();
    if (!shop) return nullptr;
    shop->OnShow(nullptr, args);
    frames.Step();
    return shop;
  }
  // One request type serves listing, buying, collecting, tickets and channels, told apart by its
  // action number, so the sent requests are filtered by that number and kept in sending order. The
  // pointers lead into the connector's records and must not outlive it.
  std::vector<const KVNF::cs_privateshop_item_action_req*> Actions(int action) const {
    std::vector<const KVNF::cs_privateshop_item_action_req*> out;
    for (const auto* req : connector.SentOf<KVNF::cs_privateshop_item_action_req>())
      if (req->action() == action) out.push_back(req);
    return out;
  }
  // Builds the server's answer to an item action. Result 0 is success and other values are
  // refusals; the price is used where an item's information is answered.
  static KVNF::sc_privateshop_item_action_res Reply(int action, int result = 0, std::int64_t price = 0) {
    KVNF::sc_privateshop_item_action_res res;
    res.set_action(action);
    res.set_result(result);
    res.set_price(price);
    return res;
  }
  // Turns a server record into the client's item class, for handing the screen an item that was
  // never put in an inventory.
  static UIPrivateShop::ItemPtr Copy(const KVNF::InvenItem& record) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    return copy;
  }
  // Collects the texts of the message boxes in the order they were opened, so one comparison
  // checks the messages, their number and their sequence.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes) texts.push_back(box.text);
    return texts;
  }

  // Each recorder is declared just before the ScopedFace that holds its address. Members are
  // destroyed in reverse order, so the face is gone before the object it points to; swapping a
  // pair would leave the face pointing at a destroyed recorder.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  tablebuilder::FixtureTables tables;
};

TEST_F(PrivateShopTest, TheOwnShopListsItsSlotsTheBuyRowAndWhatMayGoIntoIt) {
  // Slot 2 is filled and slot 1 left free, so row 1 must show the item, row 0 must be empty, and
  // the first free slot must be 1 and not 3.
  Hold(Define::Inventory::kShopInven, Record(11, 500, 2, 100, 2));
  Hold(Define::Inventory::kCharInven, Record(21, 500, 5));
  // This item and the two after it are each unfit for a different reason: a badge of 2, being
  // equipped, and belonging to another actor. Four items are in the bag, but item 21 alone may be
  // offered.
  KVNF::InvenItem locked = Record(22, 500, 1);
  locked.add_icon_badge(2);
  Hold(Define::Inventory::kCharInven, locked);
  KVNF::InvenItem worn = Record(23, 500, 1);
  worn.set_equipped(true);
  Hold(Define::Inventory::kCharInven, worn);
  KVNF::InvenItem owned = Record(24, 500, 1);
  owned.set_owner_actorkey(9);
  Hold(Define::Inventory::kCharInven, owned);
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->GetShopMode(), UIPrivateShop::ShopMode::My);
  // Opening the own shop reports the interaction and also asks for the managed items with the
  // private store flag set; both requests are checked through the last one sent.
  const auto* push = connector.SentOf<KVNF::cs_ui_interaction_push>().back();
  EXPECT_EQ(push->ui_tagid(), "private_store_setup");
  EXPECT_TRUE(connector.SentOf<KVNF::cs_management_item_list_req>().back()->privatestore());

  ASSERT_EQ(Offered(shop).size(), 1u);
  EXPECT_EQ(Offered(shop)[0]->Id(), 21);
  UIPrivateShopSellPanel* sell = shop->_sellPanel.Get();
  EXPECT_EQ(sell->RowCount(), 4);  // three slots and the buy row
  EXPECT_EQ(sell->GetSlotIndexPossibleRegist(), 1);
  // Slots start at 1, so 0 can stand for "no slot". The flag is set back right after, because the
  // rows below need the item model again.
  items_.hasItemQueryManager = false;
  EXPECT_EQ(sell->GetSlotIndexPossibleRegist(), 0) << "no slot to name without the item model";
  items_.hasItemQueryManager = true;
  // The row count was known at once, but the row objects are looked up after another frame.
  frames.Step();
  ASSERT_NE(sell->Row(1), nullptr);
  EXPECT_EQ(sell->Row(0)->GetShowType(), Show::Empty);
  EXPECT_EQ(sell->Row(1)->GetShowType(), Show::Cancel);
  // Index 3 lies just past the three slots, which is where the row for buying another slot stands.
  EXPECT_EQ(sell->Row(3)->GetShowType(), Show::Expend);
  EXPECT_EQ(sell->_registCountText->text(), "W!privateStore_ui_10");

  // In status 1 a registered row loses its cancel button, and in status 0 it gets it back, without
  // the row being built anew by the test.
  sell->SetSellStatus(1);
  EXPECT_FALSE(sell->Row(1)->_cancelButton->sceneObject()->activeSelf());
  sell->SetSellStatus(0);
  EXPECT_TRUE(sell->Row(1)->_cancelButton->sceneObject()->activeSelf());
}

// A registered row's take-back asks first; once confirmed the sell tab moves
// the item with its count and price back to the inventory it came from; an
// announced slot expansion offers the next slot.
TEST_F(PrivateShopTest, ConfirmingARowsTakeBackMovesItsItemBackAndTheExpansionRowOffersTheNextSlot) {
  Hold(Define::Inventory::kShopInven, Record(11, 500, 2, 100, 2));
  UIPrivateShop* shop = Open();
  frames.Step();
  UIPrivateShopSellPanel* sell = shop->_sellPanel.Get();
  ASSERT_NE(sell->Row(1), nullptr);
  ASSERT_EQ(sell->Row(1)->GetShowType(), Show::Cancel);
  // Pressing the row's button opens a box and must leave the item list untouched; the request is
  // made from the box's onConfirm, which the test calls in place of the player.
  sell->Row(1)->OnClickActionBtn();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_TRUE(items_.itemChanges.empty()) << "nothing moves before the answer";
  ui.boxes.back().onConfirm();
  ASSERT_EQ(items_.itemChanges.size(), 1u);
  // A reference into the recorder, not a copy: the next item change overwrites it, so these checks
  // must stay ahead of the slot expansion below.
  const ItemChangeRequest& move = items_.lastItemChange;
  EXPECT_EQ(move.action, Define::Inventory::ChangeAction::Move);
  // For a move, invenType is the inventory the item leaves and value the one it enters. Taking
  // back therefore runs from shop to bag, the reverse of registering.
  EXPECT_EQ(move.invenType, Define::Inventory::kShopInven);
  EXPECT_EQ(move.value, Define::Inventory::kCharInven);
  ASSERT_EQ(move.itemAmounts.size(), 1u);
  EXPECT_EQ(move.itemAmounts[0].itemId, 11);
  EXPECT_EQ(move.itemAmounts[0].amount, 2);
  EXPECT_EQ(move.itemAmounts[0].price, 100);
  // No slot is named for the way back into the bag, while registering has to name a free shop
  // slot.
  EXPECT_EQ(move.itemAmounts[0].slot, 0);

  ASSERT_EQ(sell->Row(3)->GetShowType(), Show::Expend);
  // The preloaded popup count is taken before the request and must be unchanged after it; the
  // question itself is reached through UIPopupWindow::Get.
  const std::size_t popups = UIPopupManager::PreLoad().size();
  PrivateShopState::getDefault()->SlotExpandRequested.Invoke();  // what the expansion row's button announces
  ASSERT_EQ(UIPopupManager::PreLoad().size(), popups);
  UIPopupWindow* question = UIPopupWindow::Get();
  ASSERT_NE(question, nullptr);
  ASSERT_EQ(question->Buttons().size(), 2u);
  // The second of the two buttons is the one that buys the slot, and so the one that carries the
  // cost.
  UIPopupButton* add = question->Buttons()[1].Get();
  EXPECT_TRUE(add->_itemCostGroup->activeSelf()) << "the price shows with the item that pays it";
  // Still the earlier move, which proves that showing the question alone requests nothing.
  EXPECT_EQ(items_.lastItemChange.action, Define::Inventory::ChangeAction::Move);
  add->_button->onClick.Invoke();
  EXPECT_EQ(items_.lastItemChange.action, Define::Inventory::ChangeAction::IncreaseCapacity);
  EXPECT_EQ(items_.lastItemChange.invenType, Define::Inventory::kShopInven);
}

// A registered item of the player's own class, or of no class, is drawn
// active; one of the other class is dimmed with that class's mark.
TEST_F(PrivateShopTest, ARowsIconIsDimmedWithTheClassMarkOfAnotherClassesItem) {
  // The player is humanW. Item 501 is for humanM and must be dimmed with that mark, 502 is for
  // humanW, and 503 is for "all"; the last two are drawn active without a mark.
  actors.klassTypes[kMe] = static_cast<int>(ActorKlassType::humanW);
  Hold(Define::Inventory::kShopInven, Record(11, 501, 1, 100, 1));
  Hold(Define::Inventory::kShopInven, Record(12, 502, 1, 100, 2));
  Hold(Define::Inventory::kShopInven, Record(13, 503, 1, 100, 3));
  UIPrivateShop* shop = Open();
  frames.Step();
  UIPrivateShopSellPanel* sell = shop->_sellPanel.Get();
  struct Case {
    int row;
    bool active;
    ActorKlassType mark;
  };
  for (const Case& c : {Case{0, false, ActorKlassType::humanM}, Case{1, true, ActorKlassType::None},
                        Case{2, true, ActorKlassType::None}}) {
    ASSERT_NE(sell->Row(c.row), nullptr) << c.row;
    const RecordingItems::Icon& drawn = items_.icons[sell->Row(c.row)->_icon.Get()];
    EXPECT_EQ(drawn.uiActive, c.active) << c.row;
    EXPECT_EQ(drawn.klassMark, c.mark) << c.row;
  }
}

// The inventory is the items' embedded list, set up for the shop without
// its sort button on the bag; its bag and sub-tabs follow the upper tab
// (the bag's six, ALL for the materials, the furniture's four), the first
// on each time; it shows and hides with the screen.
TEST_F(PrivateShopTest, TheInventoryListIsTheItemsListAndFollowsTheUpperTab) {
  using T = InventorySubTabType;
  // One item goes in the bag and one in the raw materials, with different ids, so the offered ids
  // show which inventory the tab really reads. Key 700 has no item row in the tables, and the item
  // must be offered all the same.
  Hold(Define::Inventory::kCharInven, Record(21, 500, 5));
  Hold(Define::Inventory::kRawMaterialInven, Record(31, 700, 3));
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  // Held by reference, so the checks in the loop see the record as it stands after each tab
  // change.
  const RecordingItems::InventoryControlRecord& list = items_.inventoryControls[shop->_inventoryControl.Get()];
  ASSERT_TRUE(list.isSetUp);
  EXPECT_EQ(list.setup.type, InventoryControlType::PrivateShop);
  EXPECT_FALSE(list.setup.isActiveSortButton);
  EXPECT_NE(list.setup.toggleGroup, nullptr);
  EXPECT_TRUE(list.shown);
  // The order matters: starting at tab 1 makes the first case a real change, and tab 0 after the
  // furniture shows that the bag's six sub-tabs come back. Tab 3 has no inventory of its own and
  // gives the same result as tab 0.
  const struct {
    int upperTab;
    InventoryBagType bag;
    int invenType;
    std::vector<T> types;
    std::vector<std::int64_t> ids;
  } cases[] = {
      {1, InventoryBagType::ContentsMaterial, Define::Inventory::kRawMaterialInven, {T::ALL}, {31}},
      {2, InventoryBagType::Housing, Define::Inventory::kHousingInven, {T::ALL, T::HOUSE, T::FURNITURE, T::LANDSCAPE}, {}},
      {0,
       InventoryBagType::Inventory,
       Define::Inventory::kCharInven,
       {T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY, T::CONSUME, T::MATERIAL},
       {21}},
      {3,
       InventoryBagType::Inventory,
       Define::Inventory::kCharInven,
       {T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY, T::CONSUME, T::MATERIAL},
       {21}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upperTab);
    shop->OnValueChangedUpperCategoryTab(c.upperTab);
    EXPECT_EQ(list.setup.bagType, c.bag);
    EXPECT_EQ(shop->CurInvenType(), c.invenType);
    EXPECT_EQ(list.subTabs, c.types);
    EXPECT_TRUE(list.isStartToggleOn);
    // The list's own inventory number stays at the bag throughout; the tab is carried by
    // setup.bagType and by the shop's CurInvenType.
    EXPECT_EQ(list.invenType, Define::Inventory::kCharInven);
    std::vector<std::int64_t> ids;
    for (const auto& item : Offered(shop)) ids.push_back(item->Id());
    EXPECT_EQ(ids, c.ids);
  }
  shop->OnHide(nullptr);
  EXPECT_FALSE(list.shown);
}

// Follows a registration from end to end: choosing an item sends an information request, the
// answer opens the numpad, and applying the numpad sends the move. The numpad must not be expected
// before the answer has been handed over.
TEST_F(PrivateShopTest, RegisteringAsksForTheItemThenMovesItIntoAFreeSlotAtThePriceTyped) {
  Hold(Define::Inventory::kCharInven, Record(21, 500, 5));
  UIPrivateShop* shop = Open();
  shop->ShowRegisterWnd(Offered(shop)[0], Mode::Sell, nullptr);
  ASSERT_EQ(Actions(UIPrivateShop::kItemInfo).size(), 1u);
  const auto* ask = Actions(UIPrivateShop::kItemInfo)[0];
  EXPECT_EQ(ask->aid(), kMe);
  EXPECT_EQ(ask->item_id(), 21);
  // For the own shop the request names the inventory the item lies in; for another's shop the same
  // field is 0.
  EXPECT_EQ(ask->inven_type(), Define::Inventory::kCharInven);

  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(UIPrivateShop::kItemInfo));
  UIPrivateShopNumpad* pad = shop->Numpad();
  ASSERT_NE(pad, nullptr);
  // When selling, the price field is selected first, so the digits 2, 5 and 0 make a price of 250
  // without choosing a field. The count has to be chosen.
  EXPECT_EQ(pad->SelectIndex(), UIPrivateShopNumpad::kPriceField);
  EXPECT_EQ(pad->FieldMax(UIPrivateShopNumpad::kCountField), 5);
  pad->OnClickDigit(2);
  pad->OnClickDigit(5);
  pad->OnClickDigit(0);
  pad->OnClickInputField(UIPrivateShopNumpad::kCountField);
  pad->OnClickDigit(9);  // the count stops at the five held
  EXPECT_EQ(pad->FieldValue(UIPrivateShopNumpad::kCountField), 5);
  pad->OnClickApplyBtn();
  // Applying closes the numpad, so the pad pointer must not be used from here on.
  EXPECT_EQ(shop->Numpad(), nullptr);
  ASSERT_EQ(items_.itemChanges.size(), 1u);
  const ItemChangeRequest& move = items_.lastItemChange;
  EXPECT_EQ(static_cast<int>(move.action), 2);
  EXPECT_EQ(move.invenType, Define::Inventory::kCharInven);
  EXPECT_EQ(move.value, Define::Inventory::kShopInven);
  ASSERT_EQ(move.itemAmounts.size(), 1u);
  EXPECT_EQ(move.itemAmounts[0].itemId, 21);
  EXPECT_EQ(move.itemAmounts[0].amount, 5);
  EXPECT_EQ(move.itemAmounts[0].price, 250);
  // The shop is empty, so the first free slot is 1.
  EXPECT_EQ(move.itemAmounts[0].slot, 1);
}

// A registered row's icon shows its own tooltip: equipment beside the
// player's own equipped item of the same slot, anything else alone; the
// tooltip closing by itself turns the icon off.
TEST_F(PrivateShopTest, ARowsIconShowsEquipmentBesideTheEquippedItemOfItsSlot) {
  // Item 500 is a material and item 600 a ring, one for each kind of tooltip.
  Hold(Define::Inventory::kShopInven, Record(11, 500, 2, 100, 1));
  Hold(Define::Inventory::kShopInven, Record(12, 600, 1, 300, 2));
  KVNF::InvenItem worn = Record(31, 600, 1);
  worn.set_equipped(true);
  worn.set_equipped_type(1);
  // A second equipped ring of the same kind, but owned by actor 9. It is held ahead of the
  // player's own, so a search that took the first equipped ring and ignored the owner would
  // compare with 32 and not 31.
  KVNF::InvenItem servants = worn;
  servants.mutable_item()->set_id(32);
  servants.set_owner_actorkey(9);
  Hold(Define::Inventory::kCharInven, servants);
  Hold(Define::Inventory::kCharInven, worn);
  UIPrivateShop* shop = Open();
  frames.Step();
  UIPrivateShopSellPanel* sell = shop->_sellPanel.Get();
  struct Case {
    int row;
    std::string shown;
  };
  // The numbers in the expected calls are item ids: row 0 shows item 11 alone, row 1 shows shop
  // item 12 beside the worn item 31.
  for (const Case& c : {Case{0, "ShowItemIconSingleTooltip(11,0)"}, Case{1, "ShowItemIconTwinTooltip(12,31)"}}) {
    ASSERT_NE(sell->Row(c.row), nullptr);
    engine::SceneObject* icon = sell->Row(c.row)->_icon.Get();
    const RecordingItems::Icon& drawn = items_.icons[icon];
    ASSERT_TRUE(drawn.listener) << c.row;
    EXPECT_FALSE(drawn.useTooltip) << "not the icon's own tooltip";
    tooltips.calls.clear();
    // The listener shows the tooltip itself and answers false, as the icon's built-in tooltip is
    // not in use.
    EXPECT_FALSE(drawn.listener(true));
    EXPECT_EQ(tooltips.calls, std::vector<std::string>{c.shown});
    // The recorder's toggle is switched on by hand, standing for a pressed icon, so that the close
    // callback has something to turn off.
    items_.icons[icon].toggle = true;
    ASSERT_TRUE(tooltips.lastIconTooltip && tooltips.lastIconTooltip->onClose);
    tooltips.lastIconTooltip->onClose();
    EXPECT_FALSE(items_.icons[icon].toggle) << "closing turns the icon off";
    tooltips.calls.clear();
    // Switching off hides both tooltips whichever was open, so the listener need not remember
    // which kind it showed.
    drawn.listener(false);
    EXPECT_EQ(tooltips.calls, (std::vector<std::string>{"HideTwinTooltip()", "HideSingleTooltip()"}));
  }
}

TEST_F(PrivateShopTest, TheScreenShowsTheBlurredGameAndItsTooltipsOpenAtItsAnchor) {
  engine::Texture2D blurred("blurred", 4, 4);
  // A game camera has to exist for the blurred picture to be used; without one the background
  // keeps no texture even if a picture is at hand.
  camera.gameCamera = engine::Vector3(0, 0, 0);
  camera.blurBackTexture = &blurred;
  Hold(Define::Inventory::kCharInven, Record(21, 500, 5));
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->_blurBackground.Get(), nullptr);
  EXPECT_TRUE(shop->_blurBackground->sceneObject()->activeSelf());
  EXPECT_EQ(shop->_blurBackground->texture(), &blurred);
  const engine::Vector3 anchor = shop->_tooltipAnchor->position();
  // The recorded calls are matched by how they begin, so the x coordinate is enough to tell that
  // the anchor was used.
  const std::string at = fmt::format("{}", anchor.x);
  EXPECT_GE(tooltips.Count("SetTooltipPosition(" + at), 1) << "the shared tooltips open at the anchor";

  shop->OnClickRegisterItemInfoButton();
  EXPECT_EQ(tooltips.Count("ShowTwinTooltipAt"), 0) << "no item being registered";
  // The item counts as being registered from this call on, before the server has answered, so the
  // information button already works for it.
  shop->ShowRegisterWnd(Offered(shop)[0], Mode::Sell, nullptr);
  shop->OnClickRegisterItemInfoButton();
  EXPECT_EQ(tooltips.Count("ShowTwinTooltipAt(21," + at), 1) << "the item on the right, at the anchor";

  shop->OnHide(nullptr);
  EXPECT_TRUE(tooltips.Has("HideTwinTooltip()"));
}

TEST_F(PrivateShopTest, TheMiddleAreaNarrowsBesideTheInventoryOnlyForTheOwnShopsSellTab) {
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  // A recognisable offset for the sell tab: its width must come out as 800 - 440 + 100 = 460,
  // while the calculation tab keeps the full 800.
  shop->MiddleSizeOffset[0] = 100.0f;
  const auto width = [shop] { return engine::RectTransform::Of(shop->_middleArea.Get())->sizeDelta().x; };
  shop->OnChangeprivateShopCatagoryTab(0);
  EXPECT_FLOAT_EQ(width(), 800.0f - 440.0f + 100.0f);
  shop->OnChangeprivateShopCatagoryTab(1);
  EXPECT_FLOAT_EQ(width(), 800.0f) << "the calculation panel's own width";
}

// The own shop's lists and the inventory stand side by side, the category
// strip above the lists and the upper inventory tabs above the bag.
TEST_F(PrivateShopTest, TheShopsListsAndTheInventoryStandSideBySide) {
  using engine::testing::UiTestScene;
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  shop->OnChangeprivateShopCatagoryTab(0);
  // The overlap check reads the present rectangles, so the layout is settled first. The rebuild
  // starts from the middle area's parent, which places that area together with its neighbours.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
      engine::RectTransform::Of(shop->_middleArea->transform()->parent()->sceneObject()));
  ASSERT_TRUE(shop->_inventoryPanel->activeInHierarchy());
  // OverlappingParts names the parts that overlap, so an empty string means that they stand apart
  // and a failure tells which ones do not.
  EXPECT_EQ(UiTestScene::OverlappingParts({{"lists", shop->_middleArea.Get()},
                                           {"inventory", shop->_inventoryPanel.Get()},
                                           {"channel button", shop->_channelListButton->sceneObject()}}),
            "");
  EXPECT_EQ(UiTestScene::OverlappingParts({{"category strip", shop->_catagoryTab->sceneObject()},
                                           {"channel button", shop->_channelListButton->sceneObject()},
                                           {"lists", shop->_middleArea.Get()},
                                           {"inventory", shop->_inventoryPanel.Get()}}),
            "");
  EXPECT_EQ(UiTestScene::OverlappingParts({{"upper tabs", shop->_upperInvenTab->sceneObject()},
                                           {"bag", shop->_inventoryControl.Get()}}),
            "");
}

// The sell and calculation panels' totals, titles, lists and buttons, and a
// filled slot's icon, texts and button, each stand in a place of their own.
TEST_F(PrivateShopTest, TheShopsPanelsAndASlotRowsPartsStandApart) {
  using engine::testing::UiTestScene;
  using Parts = std::vector<std::pair<std::string, const engine::SceneObject*>>;
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  UIPrivateShopSellPanel* sell = shop->_sellPanel.Get();
  UIPrivateShopCalcPanel* calc = shop->_calcPanel.Get();
  ASSERT_TRUE(sell && calc);
  auto object = [](auto* part) -> const engine::SceneObject* { return part->sceneObject(); };
  // Takes the parts by value because it adds the column titles to them, named by their index. The
  // slot row has no titles and passes an empty set.
  auto apart = [&object](Parts parts, const UITheme::Titles& titles) {
    for (std::size_t i = 0; i < titles.size(); ++i) parts.emplace_back("column " + std::to_string(i), object(titles[i].Get()));
    return UiTestScene::OverlappingParts(parts);
  };
  EXPECT_EQ(apart({{"commission title", object(sell->_commissionTitle.Get())},
                   {"commission", object(sell->_commissionText.Get())},
                   {"registered", object(sell->_registCountText.Get())},
                   {"time title", object(sell->_remainTimeTitle.Get())},
                   {"time", object(sell->_remainTimeText.Get())},
                   {"list", sell->_listObject.Get()},
                   {"open or stop", object(sell->_sellActionButton.Get())},
                   {"chat", object(sell->_chattingButton.Get())},
                   {"slots", object(sell->_addSlotButton.Get())}},
                  sell->_columnTitles),
            "");
  EXPECT_EQ(apart({{"list", object(calc->_scrollRect.Get())},
                   {"sold title", object(calc->_soldCountTitle.Get())},
                   {"sold", object(calc->_soldCountText.Get())},
                   {"total title", object(calc->_totalTitle.Get())},
                   {"total", object(calc->_totalText.Get())},
                   {"collect all", object(calc->_collectAllButton.Get())}},
                  calc->_columnTitles),
            "");

  // The row is built straight on the canvas, without a panel around it or an item set, so this
  // checks the positions its template gives.
  UISellListItem* row = UISellListItem::Build(canvas->transform())->GetComponent<UISellListItem>();
  EXPECT_EQ(apart({{"icon", row->_icon.Get()},
                   {"name", object(row->_nameText.Get())},
                   {"count", object(row->_countText.Get())},
                   {"each", object(row->_unitPriceText.Get())},
                   {"total", object(row->_totalPriceText.Get())},
                   {"button", object(row->_actionButton.Get())}},
                  {}),
            "");
}

TEST_F(PrivateShopTest, AnotherShopsListReachesTheRightEdgeAndItsTabSpansIt) {
  // Another's shop has no inventory beside it, so the list may reach the right edge: offsetMax.x
  // is measured from the right anchor and 0 means no gap.
  UIPrivateShop* shop = Open({std::any(kSeller)});
  ASSERT_EQ(shop->GetShopMode(), UIPrivateShop::ShopMode::Other);
  const engine::RectTransform* list = engine::RectTransform::Of(shop->_sellPanel->sceneObject());
  EXPECT_FLOAT_EQ(list->offsetMax().x, 0.0f) << "no inventory beside the list";
  const engine::RectTransform* strip = engine::RectTransform::Of(shop->_catagoryTab->sceneObject());
  EXPECT_FLOAT_EQ(strip->sizeDelta().x, list->sizeDelta().x);
}

TEST_F(PrivateShopTest, WithoutAGameCameraTheBackgroundShowsNoCapture) {
  engine::Texture2D blurred("blurred", 4, 4);
  camera.gameCamera.reset();
  // The picture is available on purpose: the missing camera alone must keep it from being shown,
  // while the background object itself stays active.
  camera.blurBackTexture = &blurred;
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->_blurBackground->sceneObject()->activeSelf());
  EXPECT_EQ(shop->_blurBackground->texture(), nullptr);
}

TEST_F(PrivateShopTest, AStackWhoseEveryPieceIsWornStillHasACountLimit) {
  UIPrivateShop* shop = Open();
  // Three held and three equipped leave nothing free to sell. The limit must then be 1, because
  // the numpad treats a limit of 0 as none.
  KVNF::InvenItem worn = Record(25, 500, 3);
  worn.set_equipped_count(3);
  // The item is handed over directly, since equipped items are not offered by the inventory list.
  shop->ShowRegisterWnd(Copy(worn), Mode::Sell, nullptr);
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(UIPrivateShop::kItemInfo));
  UIPrivateShopNumpad* pad = shop->Numpad();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->FieldMax(UIPrivateShopNumpad::kCountField), 1);  // 0 would mean no limit at all
  pad->OnClickInputField(UIPrivateShopNumpad::kCountField);
  // Five nines would make 99,999 without a limit, so a value of 1 shows that the limit holds on
  // each press.
  for (int i = 0; i < 5; ++i) pad->OnClickDigit(9);
  EXPECT_EQ(pad->FieldValue(UIPrivateShopNumpad::kCountField), 1);
}

TEST_F(PrivateShopTest, AFullShopOrAZeroPriceKeepsTheNumpadOpenAndSendsNothing) {
  // Items 11 to 13 take slots 1 to 3, which leaves no free slot.
  for (int slot = 1; slot <= 3; ++slot) Hold(Define::Inventory::kShopInven, Record(10 + slot, 500, 1, 10, slot));
  Hold(Define::Inventory::kCharInven, Record(21, 500, 5));
  UIPrivateShop* shop = Open();
  shop->ShowRegisterWnd(Offered(shop)[0], Mode::Sell, nullptr);
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(UIPrivateShop::kItemInfo));
  UIPrivateShopNumpad* pad = shop->Numpad();
  ASSERT_NE(pad, nullptr);
  // The price is still 0 here and gives the first message. After the 7 the price is valid and the
  // full shop gives the second, so the price is checked before the free slot.
  pad->OnClickApplyBtn();
  pad->OnClickDigit(7);
  pad->OnClickApplyBtn();
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"W!privateStore_ui_42", "W!privateStore_ui_43"}));
  // The very same numpad must still be open, so the player can correct the entry or leave.
  EXPECT_EQ(shop->Numpad(), pad);
  EXPECT_TRUE(items_.itemChanges.empty());
}

TEST_F(PrivateShopTest, BuyingACountAboveTheListedOneShowsItButCannotBeApplied) {
  UIPrivateShop* shop = Open({std::any(kSeller)});
  // Four pieces at 10 gold each. Even nine would cost 90 of the 1,000 gold held, so a refusal can
  // come from the listed count alone.
  KVNF::sc_privateshop_item_list_res list;
  *list.add_items() = Record(31, 500, 4, 10, 1);
  shop->On_sc_privateshop_item_list_res(AGENTTYPE::FIELD, 0, list);
  frames.Step();
  UIPrivateShopSellPanel* sell = shop->_sellPanel.Get();
  ASSERT_NE(sell->Row(0), nullptr);
  sell->Row(0)->OnClickActionBtn();
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(UIPrivateShop::kItemInfo, 0, 10));
  UIPrivateShopNumpad* pad = shop->Numpad();
  ASSERT_NE(pad, nullptr);
  EXPECT_FALSE(items_.icons[pad->_icon.Get()].toggleInteractable) << "the item icon takes no presses";
  // When buying, the count is the field that takes digits first, unlike when selling, where it is
  // the price.
  pad->OnClickDigit(9);
  EXPECT_EQ(pad->FieldValue(UIPrivateShopNumpad::kCountField), 9) << "digits stop only at the pad's ceiling";
  EXPECT_FALSE(pad->IsPurchasePossible()) << "four are listed";
  EXPECT_FALSE(pad->_keypad.keys.apply->interactable());
  // The maximum button goes to the listed count of 4 and not to the pad's ceiling, which makes the
  // purchase possible again.
  pad->OnClickMaxBtn();
  EXPECT_EQ(pad->FieldValue(UIPrivateShopNumpad::kCountField), 4);
  EXPECT_TRUE(pad->IsPurchasePossible());
}

TEST_F(PrivateShopTest, AnotherShopIsBoughtFromAtItsPriceWhenTheGoldCoversTheTotal) {
  UIPrivateShop* shop = Open({std::any(kSeller)});
  ASSERT_EQ(shop->GetShopMode(), UIPrivateShop::ShopMode::Other);
  EXPECT_EQ(connector.SentOf<KVNF::cs_privateshop_item_list_req>().back()->aid(), kSeller);
  // The records are added with slot 2 ahead of slot 1, so finding item 32 in row 0 proves that the
  // list is ordered by slot.
  KVNF::sc_privateshop_item_list_res list;
  *list.add_items() = Record(31, 500, 4, 300, 2);
  *list.add_items() = Record(32, 500, 1, 50, 1);
  shop->On_sc_privateshop_item_list_res(AGENTTYPE::FIELD, 0, list);
  frames.Step();
  UIPrivateShopSellPanel* sell = shop->_sellPanel.Get();
  ASSERT_NE(sell->Row(1), nullptr);
  EXPECT_EQ(sell->Row(0)->Item()->Id(), 32);  // slot order
  EXPECT_EQ(sell->Row(1)->GetShowType(), Show::Buy);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(shop->_catagoryTab->sceneObject())->sizeDelta().x,
                  engine::RectTransform::Of(sell->sceneObject())->sizeDelta().x)
      << "the one tab spans the shop's list";

  sell->Row(1)->OnClickActionBtn();
  const auto* ask = Actions(UIPrivateShop::kItemInfo).back();
  EXPECT_EQ(ask->aid(), kSeller);
  // No inventory is named, since the item lies in someone else's shop and not in one of the
  // player's inventories.
  EXPECT_EQ(ask->inven_type(), 0);
  // The answer carries 280 while the list said 300. The numpad and the buy request are both
  // expected to keep the listed 300.
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(UIPrivateShop::kItemInfo, 0, 280));
  UIPrivateShopNumpad* pad = shop->Numpad();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->Mode(), Mode::Purchase);
  EXPECT_EQ(pad->FieldValue(UIPrivateShopNumpad::kPriceField), 300);
  pad->OnClickDigit(4);
  EXPECT_FALSE(pad->IsPurchasePossible());  // 1,200 gold asked, 1,000 held
  EXPECT_FALSE(pad->_keypad.keys.apply->interactable());
  // One piece fewer makes 3 x 300 = 900 gold, which the 1,000 held covers, so the apply key works
  // again.
  pad->OnClickMinusBtn();
  EXPECT_TRUE(pad->IsPurchasePossible());
  pad->OnClickApplyBtn();
  ASSERT_EQ(Actions(UIPrivateShop::kBuy).size(), 1u);
  const auto* buy = Actions(UIPrivateShop::kBuy)[0];
  // The count travels in value and the price is that of one piece, not the total of 900.
  EXPECT_EQ(buy->value(), 3);
  EXPECT_EQ(buy->aid(), kSeller);
  EXPECT_EQ(buy->item_id(), 31);
  EXPECT_EQ(buy->price(), 300);

  // Counted before the answer, to show that a successful purchase asks for the shop's list once
  // more.
  const std::size_t lists = connector.SentOf<KVNF::cs_privateshop_item_list_req>().size();
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(UIPrivateShop::kBuy));
  EXPECT_EQ(BoxTexts().back(), "W!privateStore_ui_63");
  EXPECT_EQ(connector.SentOf<KVNF::cs_privateshop_item_list_req>().size(), lists + 1);

  // The second list leaves out the item that was bought. It must replace the first and not be
  // merged with it, or item 31 would remain on sale.
  KVNF::sc_privateshop_item_list_res after;
  *after.add_items() = Record(32, 500, 1, 50, 1);
  shop->On_sc_privateshop_item_list_res(AGENTTYPE::FIELD, 0, after);
  ASSERT_EQ(shop->GetShopItemList().size(), 1u);
  EXPECT_EQ(shop->GetShopItemList()[0]->Id(), 32);
}

TEST_F(PrivateShopTest, RefusalsShowTheirMessagesAndChangeNothing) {
  UIPrivateShop* shop = Open();
  // These three results are passed over without a message box; the two that follow each have a
  // message of their own.
  for (int result : {7, 9, 11}) shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(1, result));
  EXPECT_TRUE(ui.boxes.empty());
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(1, 524291));
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(1, 8));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"W!privateStore_ui_56", "W!item_bagOver_cancel"}));
  // The refusals must not have started the sale. The same action with result 0 then changes the
  // status to Sell, which shows that the result makes the difference.
  EXPECT_EQ(shop->GetSellStatus(), UIPrivateShopSellPanel::SellStatus::Ready);
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(1));
  EXPECT_EQ(shop->GetSellStatus(), UIPrivateShopSellPanel::SellStatus::Sell);
}

TEST_F(PrivateShopTest, ShopPushesCountOnlyForTheShownShop) {
  UIPrivateShop* shop = Open();
  // The shop is first brought to Sell, because closing a shop that was never open would leave
  // nothing to observe.
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(1));
  KVNF::sc_privateshop_item_update_push other;
  other.set_owner_aid(555);
  other.set_actor_aid(555);
  other.set_is_closed(1);
  shop->On_sc_privateshop_item_update_push(AGENTTYPE::FIELD, 0, other);
  EXPECT_EQ(shop->GetSellStatus(), UIPrivateShopSellPanel::SellStatus::Sell);
  // A copy of the ignored push in which the owner is changed and the actor stays 555, so it is the
  // owner's id that decides whether a push concerns the shown shop. The closed flag comes along
  // with the copy.
  KVNF::sc_privateshop_item_update_push mine = other;
  mine.set_owner_aid(kMe);
  mine.set_is_sold_out(1);
  shop->On_sc_privateshop_item_update_push(AGENTTYPE::FIELD, 0, mine);
  EXPECT_TRUE(ui.boxes.empty());  // sold out shows nothing in the own shop
  EXPECT_EQ(shop->GetSellStatus(), UIPrivateShopSellPanel::SellStatus::Ready);
  EXPECT_EQ(shop->_sellPanel->_remainTimeTitle->sceneObject()->activeSelf(), false);
}

TEST_F(PrivateShopTest, TheCalculationPanelTotalsTheProceedsAndCollectsThemAll) {
  // Three pieces at 333 sell for 999; the 5% fee is 49.95, of which 49 is taken, leaving 950. One
  // at 100 loses 5 and leaves 95, so the total is 1,045.
  Hold(Define::Inventory::kCalcInven, Record(41, 500, 3, 333));
  Hold(Define::Inventory::kCalcInven, Record(42, 500, 1, 100));
  UIPrivateShop* shop = Open();
  shop->OnChangeprivateShopCatagoryTab(1);
  frames.Step();
  UIPrivateShopCalcPanel* calc = shop->_calcPanel.Get();
  EXPECT_EQ(calc->_soldCountText->text(), "2");
  EXPECT_EQ(calc->_totalText->text(), "1,045");  // 950 + 95
  ASSERT_NE(calc->Row(0), nullptr);
  // On this panel the unit price text holds the whole sale before the fee, here 3 x 333, and the
  // total text holds the proceeds after it.
  EXPECT_EQ(calc->Row(0)->_unitPriceText->text(), "999");
  EXPECT_EQ(calc->Row(0)->_totalPriceText->text(), "950");
  calc->OnClickCalcTotalActionBtn();
  const auto* collect = Actions(UIPrivateShop::kCollect).back();
  // A single request carries the ids of both sold items, so collecting all does not send one
  // request per row.
  EXPECT_EQ(collect->aid(), kMe);
  EXPECT_EQ(std::vector<std::int64_t>(collect->item_ids().begin(), collect->item_ids().end()),
            (std::vector<std::int64_t>{41, 42}));

  // The inventory is emptied behind the panel's back, and SetCalcItems has to read it anew. With
  // nothing left to collect the button must refuse presses.
  items_.invenLists[Define::Inventory::kCalcInven].clear();
  calc->SetCalcItems();
  EXPECT_EQ(calc->_soldCountText->text(), "0");
  EXPECT_EQ(calc->_totalText->text(), "0");
  EXPECT_FALSE(calc->_collectAllButton->interactable());
}

// The sell and calculation panels title their columns.
TEST_F(PrivateShopTest, TheSellAndCalculationPanelsTitleTheirColumns) {
  // The texts are set before Open, as the panels take their titles while the screen is being
  // shown. Both share the first two keys and differ in the last two.
  strings.texts = {{"privateStore_ui_31", "Item"},      {"privateStore_ui_15", "Quantity"},
                   {"privateStore_ui_16", "Unit price"}, {"privateStore_ui_17", "Total"},
                   {"privateStore_ui_32", "Sale price"}, {"privateStore_ui_33", "Proceeds"}};
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  shop->OnChangeprivateShopCatagoryTab(1);
  frames.Step();
  // A missing title becomes an empty string, so it shows up as a difference in the comparison and
  // does not end in a null access.
  const auto texts = [](const UITheme::Titles& titles) {
    std::vector<std::string> out;
    for (const auto& title : titles) out.push_back(title ? title->text() : "");
    return out;
  };
  EXPECT_EQ(texts(shop->_sellPanel->_columnTitles),
            (std::vector<std::string>{"Item", "Quantity", "Unit price", "Total"}));
  EXPECT_EQ(texts(shop->_calcPanel->_columnTitles),
            (std::vector<std::string>{"Item", "Quantity", "Sale price", "Proceeds"}));
}

TEST_F(PrivateShopTest, TheTicketPopupListsTicketsWithTheirTimeAndPadsToFiveRows) {
  UIPrivateShop* shop = Open();
  // The ticket request is expected to carry this shop title as its msg, so it is set before the
  // popup opens.
  shop->SellTitleText = "Cheap";
  KVNF::sc_privateshop_item_action_res res = Reply(UIPrivateShop::kOpenTicket);
  KVNF::PayPrivateStoreItem* ticket = res.add_remain_list();
  ticket->set_item_key(70);
  ticket->set_count(2);
  ticket->set_remained_time(90000);
  // Key 77 has no item row. Such a ticket is still listed, as "NoName" with a count of -1, and
  // takes up a row like the others.
  KVNF::PayPrivateStoreItem* unknown = res.add_remain_list();
  unknown->set_item_key(77);
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, res);
  UIPrivateShopCashItemPopup* popup = UIPrivateShopCashItemPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  // Two tickets were sent and three empty entries fill the list up to five; those carry
  // kEmptyCount, not the -1 of an unknown ticket.
  ASSERT_EQ(popup->Records().size(), 5u);
  // Two tickets of 3,600 give 7,200, and the remaining time of 90,000 is divided by 1,000 to add
  // 90, which makes 7,290.
  EXPECT_FLOAT_EQ(popup->Records()[0].duration, 7290.0f);
  EXPECT_EQ(popup->Records()[1].name, "NoName");
  EXPECT_EQ(popup->Records()[1].count, -1);
  EXPECT_EQ(popup->Records()[4].count, UIPrivateShopCashItem::kEmptyCount);
  frames.Step();
  UIPrivateShopCashItem* unknownRow = popup->Row(1);
  ASSERT_NE(unknownRow, nullptr);
  EXPECT_EQ(unknownRow->State(), UIPrivateShopCashItem::ButtonState::Buy);
  EXPECT_EQ(items_.icons[popup->Row(0)->_icon.Get()].countText, "2");
  EXPECT_EQ(items_.icons[unknownRow->_icon.Get()].countText, "");
  // The unknown ticket cannot be applied: pressing its button gives a message at the top of the
  // screen and sends no request.
  unknownRow->OnClickBtn();
  EXPECT_TRUE(Actions(UIPrivateShopCashItem::kApplyAction).empty());
  EXPECT_EQ(hud.Count("OpenTopMessage"), 1);

  popup->Row(0)->OnClickBtn();
  ASSERT_EQ(Actions(UIPrivateShopCashItem::kApplyAction).size(), 1u);
  EXPECT_EQ(Actions(UIPrivateShopCashItem::kApplyAction)[0]->item_key(), 70);
  EXPECT_EQ(Actions(UIPrivateShopCashItem::kApplyAction)[0]->msg(), "Cheap");
  // Applying a ticket closes the popup at once, without waiting for an answer.
  EXPECT_EQ(UIPrivateShopCashItemPopup::GetDefault(), nullptr);
}

// The ticket popup's title, close button and list, and a ticket row's icon,
// name, time line and button, each stand apart.
TEST_F(PrivateShopTest, TheTicketPopupsPartsAndATicketRowsPartsStandApart) {
  using engine::testing::UiTestScene;
  UIPrivateShop* shop = Open();
  KVNF::sc_privateshop_item_action_res res = Reply(UIPrivateShop::kOpenTicket);
  // One known ticket is enough here, as the padding fills the list and row 0 is the one measured.
  res.add_remain_list()->set_item_key(70);
  shop->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, res);
  UIPrivateShopCashItemPopup* popup = UIPrivateShopCashItemPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  frames.Step();
  UIPrivateShopCashItem* row = popup->Row(0);
  ASSERT_NE(row, nullptr);
  auto object = [](auto* part) -> const engine::SceneObject* { return part->sceneObject(); };
  EXPECT_EQ(UiTestScene::OverlappingParts({{"title", object(popup->_titleText.Get())},
                                           {"close", object(popup->_closeButton.Get())},
                                           {"list", object(popup->_scrollRect.Get())}}),
            "");
  EXPECT_EQ(UiTestScene::OverlappingParts({{"icon", row->_icon.Get()},
                                           {"name", object(row->_nameText.Get())},
                                           {"time", object(row->_descText.Get())},
                                           {"button", object(row->_buyButton.Get())}}),
            "");
}

// The channel window's title, close button and list stand apart; a row's
// name, shop count and mark stand apart over its move button, which a press
// on the name reaches.
TEST_F(PrivateShopTest, TheChannelWindowsPartsAndAChannelRowsPartsStandApart) {
  using engine::testing::UiTestScene;
  UIChangeChannelPrivateShop* window = UIChangeChannelPrivateShop::CreateOrGetDefault();
  ASSERT_NE(window, nullptr);
  auto object = [](auto* part) -> const engine::SceneObject* { return part->sceneObject(); };
  EXPECT_EQ(UiTestScene::OverlappingParts({{"title", object(window->_titleText.Get())},
                                           {"close", object(window->_closeButton.Get())},
                                           {"list", window->_listArea.Get()}}),
            "");
  UIChannelListItem* row = UIChannelListItem::Build(canvas->transform())->GetComponent<UIChannelListItem>();
  KVNF::ChannelMove_Info channel;
  // The row is given a channel with a shop count before it is measured, so its name and count have
  // been through SetData.
  channel.set_privatestore_count(3);
  row->SetData(0, channel);
  EXPECT_EQ(UiTestScene::OverlappingParts({{"name", object(row->_channelText.Get())},
                                           {"count", object(row->_countText.Get())},
                                           {"mark", row->_currentChannelMark.Get()}}),
            "");
  frames.Step();
  // The name lies over the move button, so the press at the name's centre must fall through to the
  // button; a text that took presses would block it.
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(object(row->_channelText.Get())), row->_moveButton->sceneObject());
  // The window is kept as a shared default instance, so it is released here and the next
  // CreateOrGetDefault starts with a new one.
  UIChangeChannelPrivateShop::ReleaseDefault();
}

TEST_F(PrivateShopTest, TheChannelWindowListsMarksAndMovesThenCloses) {
  UIChangeChannelPrivateShop* window = UIChangeChannelPrivateShop::CreateOrGetDefault();
  ASSERT_NE(window, nullptr);
  bool closed = false;
  // The third argument is called when the window closes. Showing the list also sends the request
  // for the channels, which the test answers below.
  window->DisplayChannelList(true, nullptr, [&] { closed = true; });
  ASSERT_EQ(Actions(UIChangeChannelPrivateShop::kListAction).size(), 1u);
  KVNF::sc_privateshop_item_action_res res = Reply(UIChangeChannelPrivateShop::kListAction);
  // The counts lie on both sides of the limit at 99. Each is used as the room id too, so a row can
  // be recognised by its count, and the middle channel is the player's own.
  for (int count : {98, 99, 150}) {
    KVNF::ChannelMove_Info* channel = res.add_channels();
    channel->set_server_sid(7);
    channel->set_room_id(static_cast<std::uint32_t>(count));
    channel->set_privatestore_count(count);
    channel->set_is_my_channel(count == 99 ? 1 : 0);
  }
  window->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, res);
  // Three channels are filled up to seven entries, so row 5 is an empty one.
  EXPECT_EQ(window->ChannelInfoList().size(), 7u);
  ASSERT_TRUE(window->CurrentChannelInfo().has_value());
  EXPECT_EQ(window->CurrentChannelInfo()->room_id(), 99u);
  frames.Step();
  ASSERT_NE(window->Row(2), nullptr);
  // The player's own channel keeps its button but cannot be pressed, while an empty row does not
  // show a button at all.
  EXPECT_FALSE(window->Row(1)->_moveButton->interactable());
  EXPECT_FALSE(window->Row(5)->_moveButton->sceneObject()->activeSelf());
  EXPECT_EQ(UIChangeChannelPrivateShop::GetPrivateStoreCount(98), "98");
  // The limit itself already reads "99+"; 98 is the highest count shown as it is.
  EXPECT_EQ(UIChangeChannelPrivateShop::GetPrivateStoreCount(99), "99+");
  EXPECT_EQ(UIChangeChannelPrivateShop::GetPrivateStoreCount(150), "99+");

  window->Row(2)->OnClickMove();
  const auto* move = Actions(UIChangeChannelPrivateShop::kMoveAction).back();
  EXPECT_EQ(move->room_id(), 150u);
  // Result 14 is a refusal. The message must appear, and the window still closes and calls its
  // callback, as the player would otherwise be left with a list that had failed.
  window->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, Reply(UIChangeChannelPrivateShop::kMoveAction, 14));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"W!privateStore_ch_err03"}));
  EXPECT_TRUE(closed);
  EXPECT_EQ(UIChangeChannelPrivateShop::GetDefault(), nullptr);
}

// The phone's taps are touches: a touch beside the channel window closes
// it as a mouse press does, one on it keeps it.
TEST_F(PrivateShopTest, TheChannelWindowClosesOnATouchOutside) {
  UIChangeChannelPrivateShop* window = UIChangeChannelPrivateShop::CreateOrGetDefault();
  ASSERT_NE(window, nullptr);
  bool closed = false;
  window->DisplayChannelList(true, nullptr, [&] { closed = true; });
  frames.Step();
  // Read after a frame has passed, so the tap is aimed at where the title really stands.
  const engine::Vector2 title =
      engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(window->_titleText->sceneObject()));
  input.Tap(title);
  EXPECT_FALSE(closed) << "a touch on its title";
  // 2,000 units away in both directions lies well outside the window, whatever its exact size. A
  // frame follows before the closing is checked.
  input.Tap({title.x + 2000.0f, title.y + 2000.0f});
  frames.Step();
  EXPECT_TRUE(closed);
  EXPECT_EQ(UIChangeChannelPrivateShop::GetDefault(), nullptr);
}

// The shop's channel list button stays hidden where no channel change is
// allowed, and opens the channel window, which asks for the list.
TEST_F(PrivateShopTest, TheChannelListButtonOpensTheChannelWindow) {
  UIPrivateShop* shop = Open();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->_channelListButton);
  EXPECT_FALSE(shop->_channelListButton->sceneObject()->activeSelf()) << "no capsule here allows a channel change";
  // The click is invoked on the button directly, so the handler is tested although the button is
  // hidden here. Opening the window must send exactly one list request.
  shop->_channelListButton->onClick.Invoke();
  ASSERT_NE(UIChangeChannelPrivateShop::GetDefault(), nullptr);
  EXPECT_EQ(Actions(UIChangeChannelPrivateShop::kListAction).size(), 1u);
}

TEST_F(PrivateShopTest, TheShopTitleLosesItsSpacesAndStopsAtTwentyCharacters) {
  // Spaces and tabs go wherever they stand, at the ends, doubled or between words, so the words
  // run together.
  EXPECT_EQ(UIPrivateShopSellPanel::CleanTitle(" Cheap  ore\there "), "Cheaporehere");
  // 26 letters are cut after the twentieth, t.
  EXPECT_EQ(UIPrivateShopSellPanel::CleanTitle("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrst");
  // Two characters of two bytes each in UTF-8 must come through whole; removing spaces byte by
  // byte must not damage them.
  EXPECT_EQ(UIPrivateShopSellPanel::CleanTitle("\xC3\xA9\xC3\xA9"), "\xC3\xA9\xC3\xA9");
}

}  // namespace
