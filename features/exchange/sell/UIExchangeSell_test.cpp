// The sell tab's requests: a registration through the numpad, taking back
// an expired listing, and the bulk re-registration of the ticked ones.
#include "features/exchange/sell/UIExchangeSell.h"

#include <gtest/gtest.h>

#include "ui/framework/UiParts.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/testing/UiTestScene.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "engine/ui/Text.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "services/InvenType.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using State = SellItemInfo::SellItemState;

class ExchangeSellTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIExchangeNumpad::kTemplatePath) + ".template", UIExchangeNumpad::kBuilder,
                [](engine::SceneObject& r) { UIExchangeNumpad::BuildTemplate(r); });
    Pack();
    items_.hasItemQueryManager = true;
    KVNF::InvenItem sword;
    sword.mutable_item()->set_id(21);
    sword.mutable_item()->set_key(500);
    sword.mutable_item()->set_count(1);
    items_.invenLists[2].push_back(std::make_shared<KVNF::InvenItem>(sword));
    MirelPlayer::SetGold(100);
    root = engine::SceneObject::CreateWith<engine::RectTransform>("root", canvas->transform());
    screen = UIExchangeSell::Build(root->transform())->GetComponent<UIExchangeSell>();
    frames.Step();
  }
  void TearDown() override {
    MirelPlayer::SetGold(0);
    WidgetsTestBed::TearDown();
  }
  static KVNF::sc_management_item_list_res Listings() {
    KVNF::sc_management_item_list_res res;
    res.set_context(ExchangeSellList::kSellContext);
    res.set_timestamp_unix(1000);
    KVNF::InvenItemQueryResult& query = *res.add_query();
    query.set_inven_type(Define::Inventory::kSellInven);
    KVNF::InvenItem& expired = *query.add_item();  // no registration time: expired
    expired.mutable_item()->set_id(31);
    expired.mutable_item()->set_key(500);
    expired.mutable_item()->set_count(1);
    expired.set_price(120);
    return res;
  }

  // The inventory list the screen embeds, as the items' double records it.
  RecordingItems::InventoryControlRecord& Inventory() {
    return items_.inventoryControls[screen->_inventoryControl.Get()];
  }
  std::vector<std::int64_t> OfferedIds() {
    std::vector<std::int64_t> ids;
    for (const auto& item : items_.InventoryControlItems(*screen->_inventoryControl.Get())) ids.push_back(item->Id());
    return ids;
  }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  UI::Exchange::ExchangeManager exchange;
  engine::SceneObject* root = nullptr;
  UIExchangeSell* screen = nullptr;
};

TEST_F(ExchangeSellTest, AnItemIsRegisteredAtThePriceTypedAndAnExpiredListingTakenBackOrRelisted) {
  const auto offered = items_.InventoryControlItems(*screen->_inventoryControl.Get());
  ASSERT_EQ(offered.size(), 1u);
  screen->ShowRegistPopup(UIExchangeNumpad::Mode::Regist, offered[0], nullptr);
  UIExchangeNumpad* pad = UIExchangeNumpad::GetDefault();
  ASSERT_NE(pad, nullptr);
  pad->OnClickClearBtn();
  pad->OnClickDigit(9);
  pad->OnClickApplyBtn();
  ASSERT_EQ(items_.itemChanges.size(), 1u);
  const ItemChangeRequest& regist = items_.lastItemChange;
  EXPECT_EQ(regist.context, 2);
  EXPECT_EQ(regist.invenType, 2);
  EXPECT_EQ(regist.value, Define::Inventory::kSellInven);
  ASSERT_EQ(regist.itemAmounts.size(), 1u);
  EXPECT_EQ(regist.itemAmounts[0].price, 9);
  EXPECT_EQ(UIExchangeNumpad::GetDefault(), nullptr);

  screen->OnListAnswer(Listings());
  ASSERT_EQ(screen->List().Items().size(), 1u);
  screen->OnRowAction(State::Failed, screen->List().Items()[0]);
  EXPECT_EQ(items_.lastItemChange.context, 4);  // taken back after its sale ran out
  EXPECT_EQ(items_.lastItemChange.value, 0);

  screen->OnClickReregistAll();  // nothing ticked: nothing sent
  EXPECT_TRUE(connector.SentOf<KVNF::cs_exchange_item_action_req>().empty());
  screen->OnSelectAll(true);
  screen->OnClickReregistAll();
  ASSERT_EQ(connector.SentOf<KVNF::cs_exchange_item_action_req>().size(), 1u);
  const auto* relist = connector.SentOf<KVNF::cs_exchange_item_action_req>()[0];
  EXPECT_EQ(relist->action(), 2);
  EXPECT_EQ(std::vector<std::int64_t>(relist->item_ids().begin(), relist->item_ids().end()), std::vector<std::int64_t>{31});

  // The select-all box shows its tick, and unticking one listing clears it.
  const auto selectAllMark = [&] { return UiParts::CaptionOf(screen->_selectAllButton.Get())->text(); };
  EXPECT_EQ(selectAllMark(), "v");
  screen->OnCheck(screen->List().Items()[0], false);
  EXPECT_EQ(selectAllMark(), "");
}

// The inventory is the items' embedded list: set up for the sell tab
// without its sort button, it starts on the bag's six sub-tabs with the
// first on; the furniture tab gives it the housing bag and its four.
TEST_F(ExchangeSellTest, TheInventoryListIsTheItemsListSetUpForTheSellTab) {
  using T = InventorySubTabType;
  ASSERT_NE(screen->_inventoryControl.Get(), nullptr);
  EXPECT_TRUE(items_.Has("BuildInventoryControl(UIInventoryControl)"));
  const RecordingItems::InventoryControlRecord& list = Inventory();
  ASSERT_TRUE(list.isSetUp);
  EXPECT_EQ(list.setup.type, InventoryControlType::ExchangeSell);
  EXPECT_EQ(list.setup.bagType, InventoryBagType::Inventory);
  EXPECT_FALSE(list.setup.isActiveSortButton);
  EXPECT_EQ(list.subTabs, (std::vector<T>{T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY, T::CONSUME, T::MATERIAL}));
  EXPECT_TRUE(list.isStartToggleOn);
  EXPECT_EQ(list.invenType, Define::Inventory::kCharInven);
  EXPECT_GE(list.refreshes, 2);  // before and after the listing list is made
  screen->OnValueChangedUpperCategoryTab(1);
  EXPECT_EQ(Inventory().setup.bagType, InventoryBagType::Housing);
  EXPECT_EQ(Inventory().subTabs, (std::vector<T>{T::ALL, T::HOUSE, T::FURNITURE, T::LANDSCAPE}));
  EXPECT_EQ(Inventory().invenType, Define::Inventory::kCharInven);
}

// A change of the offered inventory shows in the list: a furniture piece
// that arrives while the furniture tab is up is offered, and one that
// leaves is no longer.
TEST_F(ExchangeSellTest, AnInventoryChangeShowsInTheList) {
  screen->OnValueChangedUpperCategoryTab(1);
  EXPECT_TRUE(OfferedIds().empty());
  KVNF::InvenItem table;
  table.mutable_item()->set_id(81);
  table.mutable_item()->set_key(7001);
  table.mutable_item()->set_count(1);
  auto& housing = items_.invenLists[Define::Inventory::kHousingInven];
  housing.push_back(std::make_shared<KVNF::InvenItem>(table));
  items_.RaiseChangedItems(Define::Inventory::kHousingInven);
  EXPECT_EQ(OfferedIds(), std::vector<std::int64_t>{81});
  housing.clear();
  items_.RaiseChangedItems(Define::Inventory::kHousingInven);
  EXPECT_TRUE(OfferedIds().empty());
}

// The upper tabs pick the inventory offered for sale: the bag, then the
// furniture; any other tab the bag again.
TEST_F(ExchangeSellTest, TheUpperTabsOfferTheBagOrTheFurniture) {
  KVNF::InvenItem table;
  table.mutable_item()->set_id(81);
  table.mutable_item()->set_key(7001);
  table.mutable_item()->set_count(1);
  items_.invenLists[Define::Inventory::kHousingInven].push_back(std::make_shared<KVNF::InvenItem>(table));
  const struct {
    int tab;
    int invenType;
    std::int64_t firstId;
  } cases[] = {{1, Define::Inventory::kHousingInven, 81}, {0, Define::Inventory::kCharInven, 21}, {5, Define::Inventory::kCharInven, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    screen->OnValueChangedUpperCategoryTab(c.tab);
    EXPECT_EQ(screen->CurInvenType(), c.invenType);
    ASSERT_EQ(OfferedIds().size(), 1u);
    EXPECT_EQ(OfferedIds()[0], c.firstId);
  }
}

// What the list offers: held by an actor, untradeable, locked or worn
// whole stays out; a stack worn only in part stays in.
TEST_F(ExchangeSellTest, TheSellFilterKeepsOnlyWhatCanBeListed) {
  const struct {
    const char* what;
    std::int64_t owner;
    int badge;
    bool equipped;
    std::int64_t count, equippedCount;
    bool kept;
  } cases[] = {{"plain", 0, 0, false, 1, 0, true},
               {"held by an actor", 5, 0, false, 1, 0, false},
               {"untradeable", 0, 6, false, 1, 0, false},
               {"locked", 0, 2, false, 1, 0, false},
               {"worn", 0, 0, true, 1, 0, false},
               {"worn whole stack", 0, 0, true, 3, 3, false},
               {"worn part of a stack", 0, 0, true, 3, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KVNF::InvenItem record;
    record.mutable_item()->set_id(40);
    record.mutable_item()->set_key(500);
    record.mutable_item()->set_count(c.count);
    record.set_owner_actorkey(c.owner);
    if (c.badge) record.add_icon_badge(c.badge);
    record.set_equipped(c.equipped);
    record.set_equipped_count(c.equippedCount);
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    EXPECT_EQ(UIExchangeSell::FilterInExchangeSell({copy, nullptr}).size(), c.kept ? 1u : 0u);
  }
}

// The column titles, the empty-list text, the sum's title and its 0 and
// the count line of no listings in no slots before any list arrives.
TEST_F(ExchangeSellTest, TheScreenStartsWithItsTitlesAndAnEmptySum) {
  strings.texts = {{"comn_item_name_text", "Item"}, {"exchange_sale_price", "Price"}, {"comn_state", "State"},
                                           {"exchange_sale_list_null_desc", "Nothing listed"}, {"exchange_sale_sum", "Total"},
                                           {"exchange_sale_register", "{0}/{1}"}};
  engine::SceneObject* other = engine::SceneObject::CreateWith<engine::RectTransform>("other", canvas->transform());
  UIExchangeSell* fresh = UIExchangeSell::Build(other->transform())->GetComponent<UIExchangeSell>();
  frames.Step();
  const struct {
    engine::Text* label;
    const char* text;
  } cases[] = {{fresh->_itemNameTitle.Get(), "Item"},  {fresh->_priceTitle.Get(), "Price"},
               {fresh->_stateTitle.Get(), "State"},    {fresh->_emptyText.Get(), "Nothing listed"},
               {fresh->_sumTitle.Get(), "Total"},      {fresh->_sumText.Get(), "0"},
               {fresh->_countText.Get(), "0/0"}};
  for (const auto& c : cases) {
    ASSERT_NE(c.label, nullptr) << c.text;
    EXPECT_EQ(c.label->text(), c.text);
  }
}

// A row marks its listing on sale or expired, warns in the state text of
// an expired one, offers the price edit only then, and keeps the first
// currency icon it is given.
TEST_F(ExchangeSellTest, ARowMarksItsStateAndShowsTheCurrencyBesideItsPrices) {
  strings.texts = {{"comn_ea", "each"}};
  // Built inactive, as the list's row template is, so that it wakes built.
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("rows", root->transform());
  holder->SetActive(false);
  engine::SceneObject* cell = UIExchangeSellItem::Build(holder->transform());
  UIExchangeSellItem* row = cell->GetComponent<UIExchangeSellItem>();
  holder->SetActive(true);
  frames.Step();
  EXPECT_EQ(row->_eachPriceTitle->text(), "each");
  EXPECT_EQ(row->_moneyIcon->sprite(), nullptr);
  auto coin = std::make_shared<engine::Sprite>("coin", 8, 8);
  auto other = std::make_shared<engine::Sprite>("other", 8, 8);
  KVNF::InvenItem record;
  record.mutable_item()->set_id(41);
  record.mutable_item()->set_key(500);
  record.mutable_item()->set_count(1);
  record.set_price(50);
  const struct {
    std::int64_t remain;
    bool failed;
  } cases[] = {{120, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remain);
    auto info = std::make_shared<SellItemInfo>(&record, 1000, 0);
    info->SellRemainTime = c.remain;
    row->SetData(0, info, c.failed ? other.get() : coin.get());
    EXPECT_EQ(row->_stateMarkOnSale->activeSelf(), !c.failed);
    EXPECT_EQ(row->_stateMarkFailed->activeSelf(), c.failed);
    EXPECT_EQ(row->_editButton->sceneObject()->activeSelf(), c.failed);
    EXPECT_EQ(row->_stateText->color(), c.failed ? UITheme::kWarning : UITheme::kText);
    EXPECT_EQ(row->_moneyIcon->sprite(), coin.get()) << "the first icon given stays";
  }
}

// Every part of the screen and of a listing row has a place of its own: no
// two of them lie over each other, and a press on each of a row's buttons
// reaches that button.
TEST_F(ExchangeSellTest, TheScreensPartsAndARowsPartsEachStandInTheirOwnPlace) {
  using engine::testing::UiTestScene;
  auto object = [](auto* part) { return part->sceneObject(); };
  EXPECT_EQ(UiTestScene::OverlappingParts({{"bag", screen->_inventoryControl.Get()},
                                           {"upper tabs", object(screen->_upperInvenTab.Get())},
                                           {"listings", object(screen->_listScroll.Get())},
                                           {"select all", object(screen->_selectAllButton.Get())},
                                           {"name title", object(screen->_itemNameTitle.Get())},
                                           {"price title", object(screen->_priceTitle.Get())},
                                           {"state title", object(screen->_stateTitle.Get())},
                                           {"count", object(screen->_countText.Get())},
                                           {"commission", object(screen->_commissionText.Get())},
                                           {"sum title", object(screen->_sumTitle.Get())},
                                           {"sum", object(screen->_sumText.Get())},
                                           {"cancel all", object(screen->_cancelAllButton.Get())},
                                           {"collect all", object(screen->_collectAllButton.Get())},
                                           {"re-register all", object(screen->_reregistAllButton.Get())}}),
            "");

  engine::SceneObject* cell = UIExchangeSellItem::Build(root->transform());
  UIExchangeSellItem* row = cell->GetComponent<UIExchangeSellItem>();
  EXPECT_EQ(UiTestScene::OverlappingParts({{"check", object(row->_checkButton.Get())},
                                           {"icon", row->_icon.Get()},
                                           {"name", object(row->_nameText.Get())},
                                           {"state", object(row->_stateText.Get())},
                                           {"state mark", row->_stateMarkOnSale.Get()},
                                           {"total", object(row->_totalPriceText.Get())},
                                           {"money", object(row->_moneyIcon.Get())},
                                           {"each title", object(row->_eachPriceTitle.Get())},
                                           {"each", object(row->_eachPriceText.Get())},
                                           {"action", object(row->_actionButton.Get())},
                                           {"edit", object(row->_editButton.Get())}}),
            "");
  frames.Step();
  for (engine::Button* button : {row->_checkButton.Get(), row->_actionButton.Get(), row->_editButton.Get()}) {
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(button->sceneObject()), button->sceneObject()) << button->sceneObject()->name();
  }
}

}  // namespace
