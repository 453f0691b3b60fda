// The exchange tooltip's forms (detailed with or without the worn item,
// single), its buy gate and its closing; and how a search row fetches the
// full item it shows there.
#include "features/exchange/exchange/search/UIExchangeTooltip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/exchange/search/UIExchangeSearchItem.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "services/InvenType.h"

namespace {

using UI::Exchange::ExchangeManager;
using UI::Exchange::UIExchangeSearchItem;
using UI::Exchange::UIExchangeTooltip;

// These match the keys of the item rows that SetUp adds; a key without a row there would have no
// table data.
constexpr int kSword = 500, kBodyArmour = 501, kPotion = 600;
using Define::Inventory::kCharInven;

// Opens the real tooltip from a template while recording fakes stand in for the strings and
// tooltip services. Tests check which panel was asked to show which item, and what the close
// callback was given.
class ExchangeTooltipTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The row caches are static and outlive a test, so they are emptied before the new tables open
    // as well as in TearDown.
    ForgetRows();
    // The sword and the armour each have an equip slot row and the potion has none, which gives
    // the tests both equipment and an item for the single form.
    tables
        .Add("GameItemData", R"([
          {"Key": 500, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1},
          {"Key": 501, "sort": "armor", "itemtype": "body", "equipItemSortType": 2},
          {"Key": 600, "sort": "potion", "itemtype": "hp_potion"}])")
        .Add("GameItemEquipSlotData", R"([
          {"slot": 7, "sort": "weapon", "itemtype": "sword", "slot_type": 0},
          {"slot": 2, "sort": "armor", "itemtype": "body", "slot_type": 0}])")
        .Open({}, true);
    AddTemplate(std::string(UIExchangeTooltip::kTemplatePath) + ".template", UIExchangeTooltip::kBuilder,
                [](engine::SceneObject& root) {
                  // BuildTemplate sets the root's size only when the root has a RectTransform, and
                  // SetPosition needs one as well, so it is put in place first.
                  root.ReplaceTransform<engine::RectTransform>();
                  UIExchangeTooltip::BuildTemplate(root);
                });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    items_.hasItemQueryManager = true;
  }
  void TearDown() override {
    // The player's item counts are static too; setting the currency back to 0 keeps one test's
    // balance from enabling the buy button in the next.
    MirelPlayer::UpdateHaveCommonItems(1, 0);
    ForgetRows();
    WidgetsTestBed::TearDown();
  }
  static void ForgetRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameItemEquipSlotData::CachedData.Clear();
  }
  // A filter of 0 leaves the record outside the weapon filter; tests that need a weapon pass
  // kWeaponFilter themselves.
  static KVNF::InvenItem Record(std::int64_t id, int key, int filter = 0) {
    KVNF::InvenItem r;
    r.mutable_item()->set_id(id);
    r.mutable_item()->set_key(key);
    r.mutable_item()->set_count(1);
    r.set_filter(filter);
    return r;
  }
  // Turns a record into the item class SetData takes, with the same CopyEx call the tooltip uses
  // on the inventory.
  static std::shared_ptr<KVNFCopyClass::InvenItem> Copy(const KVNF::InvenItem& record) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    return copy;
  }
  // The character wears the record.
  void Wear(KVNF::InvenItem record) {
    // The record came by value, so marking it worn does not touch the caller's. It goes into the
    // list FindEquippedItem reads, and a tooltip that is already open takes notice at its next
    // SetData.
    record.set_equipped(true);
    items_.invenLists[kCharInven].push_back(std::make_shared<KVNF::InvenItem>(std::move(record)));
  }
  // An entry with a detail, which makes it a listing that can be priced and bought. Order 77 and
  // owner 500 come back in the checks on the close callback and on the row's request.
  static ExchangeItemInfo Listing(int key, std::int64_t price) {
    ExchangeItemInfo info;
    info._itemKey = key;
    info._detailInfo = std::make_unique<ExchangeItemDetailInfo>();
    info._detailInfo->_orderID = 77;
    // An account number that happens to equal kSword; the two are not related.
    info._detailInfo->_ownerAid = 500;
    info._detailInfo->_price = price;
    info._detailInfo->_count = 1;
    return info;
  }
  // Opens the tooltip with a callback that notes each close. Calling SetData again with a null
  // callback drops this one, and later closes are then no longer noted.
  UIExchangeTooltip* Open(const ExchangeItemInfo& info, const KVNF::InvenItem& record) {
    UIExchangeTooltip* tooltip = UIExchangeTooltip::OpenAndGet();
    if (!tooltip) return nullptr;
    tooltip->SetData(info, Copy(record),
                     [this](bool isBuy, const ExchangeItemInfo& shown, const UIExchangeTooltip::Item& item) {
                       closes.push_back(isBuy);
                       // 0 stands for a listing without a detail here, and for a missing item on
                       // the next line, so neither can pass for order 77 or a real item id.
                       closedOrder = shown._detailInfo ? shown._detailInfo->_orderID : 0;
                       closedItem = item ? item->Id() : 0;
                     });
    frames.Step();
    return tooltip;
  }
  // The panels lie side by side without overlapping, so the centre of one is a point outside the
  // other.
  static engine::Vector2 CentreOf(const engine::Ref<engine::SceneObject>& object) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(object.Get()));
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Declared after the recorder it points to: members are destroyed in reverse order, so the face
  // goes first. The tooltip pair below follows the same order.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  // One entry per callback run, so comparing the whole vector checks the answer and also that it
  // came exactly once.
  std::vector<bool> closes;
  std::int64_t closedOrder = 0;
  std::int64_t closedItem = 0;
};

// The balance starts at exactly the price, 300 against 300, which is the lowest that enables the
// button.
TEST_F(ExchangeTooltipTest, EquipmentShowsBesideTheWornItemOfItsSlotAndBuyNeedsThePrice) {
  MirelPlayer::UpdateHaveCommonItems(1, 300);  // no system value: the currency is item 1
  Wear(Record(9, kBodyArmour));
  UIExchangeTooltip* tooltip = Open(Listing(kBodyArmour, 300), Record(41, kBodyArmour));
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(tooltip->IsDetailForm());
  EXPECT_TRUE(tooltip->IsComparisonShown());
  ASSERT_NE(tooltip->EquippedItem(), nullptr);
  EXPECT_EQ(tooltip->EquippedItem()->Id(), 9);
  // The worn item alone with its buttons off; the listed item compared with it.
  EXPECT_TRUE(tooltips.Has("ShowItemDetailPanel(EquippedPanel,9,0)"));
  // The recorded text gives the panel, the shown item's id and the id it is compared with, where 0
  // means no comparison: item 41 against the worn item 9.
  EXPECT_TRUE(tooltips.Has("ShowItemDetailPanel(DetailPanel,41,9)"));
  ASSERT_TRUE(tooltips.lastDetailPanel.has_value());
  // ShowDetailForm draws the worn item first and the listed one second, so the last request is the
  // listed item's and its buttons are not forced off. Changing that order would break this check.
  EXPECT_FALSE(tooltips.lastDetailPanel->forceDisableButtons);
  EXPECT_FALSE(tooltips.lastDetailPanel->showLockImg);
  EXPECT_EQ(tooltips.lastDetailPanel->lockItemInvenType, 2);
  EXPECT_TRUE(tooltip->IsBuyEnabled());

  MirelPlayer::UpdateHaveCommonItems(1, 299);
  // Setting the data again is what makes the button follow the new balance. 299 is one short of
  // 300.
  tooltip->SetData(Listing(kBodyArmour, 300), Copy(Record(41, kBodyArmour)), nullptr);
  EXPECT_FALSE(tooltip->IsBuyEnabled());
}

TEST_F(ExchangeTooltipTest, AWeaponWithNothingOfItsFilterWornShowsAloneAndOtherItemsInTheSingleTooltip) {
  MirelPlayer::UpdateHaveCommonItems(1, 1000);
  // The worn armour has filter 0, so the search by weapon filter passes it over and the sword gets
  // no comparison, although something is worn.
  Wear(Record(9, kBodyArmour));
  UIExchangeTooltip* tooltip = Open(Listing(kSword, 100), Record(42, kSword, UIExchangeTooltip::kWeaponFilter));
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(tooltip->IsDetailForm());
  EXPECT_FALSE(tooltip->IsComparisonShown());
  EXPECT_TRUE(tooltips.Has("ShowItemDetailPanel(DetailPanel,42,0)"));

  // A worn weapon of the same filter is the one compared with.
  Wear(Record(8, kSword, UIExchangeTooltip::kWeaponFilter));
  // The inventory is read anew on each SetData, so the sword just put on is found without
  // reopening the tooltip.
  tooltip->SetData(Listing(kSword, 100), Copy(Record(42, kSword, UIExchangeTooltip::kWeaponFilter)), nullptr);
  EXPECT_TRUE(tooltip->IsComparisonShown());
  EXPECT_TRUE(tooltips.Has("ShowItemDetailPanel(DetailPanel,42,8)"));

  // A potion shows in the single tooltip; a listing without its detail
  // cannot be bought.
  ExchangeItemInfo noDetail = Listing(kPotion, 10);
  // The balance of 1000 would cover the price of 10, so the missing detail is the one thing left
  // that can disable the button.
  noDetail._detailInfo.reset();
  tooltip->SetData(noDetail, Copy(Record(43, kPotion)), nullptr);
  EXPECT_FALSE(tooltip->IsDetailForm());
  // The comparison was showing a moment ago; this checks that SetData hides it when the form
  // changes.
  EXPECT_FALSE(tooltip->IsComparisonShown());
  EXPECT_TRUE(tooltips.Has("ShowItemSinglePanel(SingleTooltip,43)"));
  EXPECT_FALSE(tooltip->IsBuyEnabled());
}

TEST_F(ExchangeTooltipTest, AReleaseInsideEitherPanelKeepsItOpenOutsideBothClosesItUnbought) {
  Wear(Record(9, kBodyArmour));
  UIExchangeTooltip* tooltip = Open(Listing(kBodyArmour, 300), Record(41, kBodyArmour));
  ASSERT_NE(tooltip, nullptr);
  ASSERT_TRUE(tooltip->IsComparisonShown());
  // This point is outside the main panel, so Update gets past its first check and the comparison
  // panel alone keeps the tooltip open. The next tap is stopped by the first check.
  input.Tap(CentreOf(tooltip->_secondRootPanel));
  input.Tap(CentreOf(tooltip->_rootPanel));
  EXPECT_TRUE(closes.empty());
  EXPECT_TRUE(UIExchangeTooltip::IsOpened());

  const engine::Vector2 inside = CentreOf(tooltip->_rootPanel);
  // The panels are 700 high, so 2000 above the centre is far beyond the edge at 350 for both of
  // them.
  input.Tap({inside.x, inside.y + 2000});
  EXPECT_EQ(closes, std::vector<bool>{false});
  // The callback receives the listing and the item that were on show, not just the answer.
  EXPECT_EQ(closedOrder, 77);
  EXPECT_EQ(closedItem, 41);
  EXPECT_FALSE(UIExchangeTooltip::IsOpened());
}

TEST_F(ExchangeTooltipTest, BuyClosesItOnceWithTheAnswerTrue) {
  MirelPlayer::UpdateHaveCommonItems(1, 300);
  UIExchangeTooltip* tooltip = Open(Listing(kPotion, 300), Record(43, kPotion));
  ASSERT_NE(tooltip, nullptr);
  // Invoking the event runs the listener directly, with no pointer release for Update to see.
  tooltip->_buyButton->onClick.Invoke();
  // The click has already taken the callback, so this second close has none to run and cannot add
  // a false to the list.
  tooltip->Hide(false);
  EXPECT_EQ(closes, std::vector<bool>{true});
}

// ---- the search row's fetch ----

class ExchangeSearchRowTest : public ExchangeTooltipTest {
 protected:
  UIExchangeSearchItem* Row() {
    UIExchangeSearchItem* row = UIExchangeSearchItem::Build(canvas->transform());
    rows.push_back(row);
    return row;
  }
  // An entry without a detail, so it is no listing: there is no order to name, and the request
  // describes the item by key, rarity and enchant level instead.
  static ExchangeItemInfo Variant(int key) {
    ExchangeItemInfo info;
    info._itemKey = key;
    info._rarity = 2;
    info._enchantLv = 3;
    info._sellCount = 1;
    return info;
  }
  static KVNF::sc_management_item_info_res Answer(std::vector<KVNF::InvenItem> records) {
    KVNF::sc_management_item_info_res res;
    // The result is added even when there are no records, so Answer({}) is a successful answer
    // with an empty item list and not one without a result.
    KVNF::InvenItemInfoQueryResult& result = *res.add_result();
    for (KVNF::InvenItem& record : records) *result.add_item() = std::move(record);
    return res;
  }
  RecordingItems::Icon& IconOf(UIExchangeSearchItem* row) { return items_.icons[row->_itemIcon.Get()]; }

  ExchangeManager manager;
  std::vector<UIExchangeSearchItem*> rows;
};

// Follows one listing from the row's button through the request, the answer and the tooltip to the
// purchase, then taps again to see that the fetched item is reused.
TEST_F(ExchangeSearchRowTest, AListingsTooltipButtonFetchesItsItemShowsItAndBuysItFromTheTooltip) {
  MirelPlayer::UpdateHaveCommonItems(1, 300);
  UIExchangeSearchItem* row = Row();
  std::vector<std::int64_t> bought;
  ExchangeItemInfo listing = Listing(kBodyArmour, 300);
  // Listing sets a count of 1; 2 shows that the icon's text comes from the listing's count.
  listing._detailInfo->_count = 2;
  row->SetDataSearchDepth3(listing, nullptr, [&](const ExchangeItemInfo& info, const KVNFCopyClass::InvenItem* item) {
    bought.push_back(info._detailInfo->_orderID);
    bought.push_back(item ? item->Id() : 0);
  });
  EXPECT_EQ(IconOf(row).key, kBodyArmour);
  EXPECT_EQ(IconOf(row).countText, "2");
  EXPECT_TRUE(IconOf(row).useTooltip);

  row->_buttonTooltip->onClick.Invoke();
  // The click sends a request and nothing more yet; the tooltip has to wait for the item in the
  // answer.
  ASSERT_EQ(items_.itemInfos.size(), 1u);
  // A listing is asked for by its owner and order, 500 and 77 from Listing.
  EXPECT_EQ(items_.itemInfos[0].req.query(0).exhange_owner_aid(), 500);
  EXPECT_EQ(items_.itemInfos[0].req.query(0).exhange_order_id(), 77);
  // The first item of the listing's key is the one shown.
  items_.itemInfos[0].onAnswer(Answer({Record(40, kPotion), Record(41, kBodyArmour)}));
  ASSERT_NE(IconOf(row).record, nullptr);
  EXPECT_EQ(IconOf(row).record->Id(), 41);
  EXPECT_TRUE(IconOf(row).toggle);
  UIExchangeTooltip* tooltip = UIExchangeTooltip::Get();
  ASSERT_NE(tooltip, nullptr);
  // Nothing is worn in this test, so the id compared with is 0.
  EXPECT_TRUE(tooltips.Has("ShowItemDetailPanel(DetailPanel,41,0)"));
  EXPECT_TRUE(tooltip->IsBuyEnabled());

  tooltip->_buyButton->onClick.Invoke();
  // Exactly two entries, so the buy callback ran once, with the order from the listing and the id
  // of the fetched item.
  EXPECT_EQ(bought, (std::vector<std::int64_t>{77, 41}));
  // Closing the tooltip also switches the icon off again, ready for the next tap.
  EXPECT_FALSE(IconOf(row).toggle);
  // The icon holds the item: the next tap shows it without a new request,
  // and the release of that tap does not close it again.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(row->_buttonTooltip.Get())));
  EXPECT_EQ(items_.itemInfos.size(), 1u);
  EXPECT_NE(UIExchangeTooltip::Get(), nullptr);
  EXPECT_TRUE(IconOf(row).toggle);
}

// Holds the answers back and delivers them out of order, to check that a row takes an answer only
// while its own request is the latest and it has not been bound again since.
TEST_F(ExchangeSearchRowTest, AnAnswerForAnEarlierRequestOrAnEarlierBindIsDropped) {
  UIExchangeSearchItem* first = Row();
  UIExchangeSearchItem* second = Row();
  first->SetDataSearchDepth2(Variant(kBodyArmour), nullptr, nullptr);
  second->SetDataSearchDepth2(Variant(kSword), nullptr, nullptr);
  EXPECT_EQ(IconOf(first).rarity, 2);
  EXPECT_EQ(IconOf(first).enchantLv, 3);
  // The icon switched on asks for the made item and tells the icon to wait.
  EXPECT_FALSE(items_.Press(*first->_itemIcon.Get(), true));
  EXPECT_FALSE(items_.Press(*second->_itemIcon.Get(), true));
  // The second request goes out while the first is still unanswered, which makes the first one
  // outdated.
  ASSERT_EQ(items_.itemInfos.size(), 2u);
  EXPECT_EQ(items_.itemInfos[0].req.query(0).make_info().item_key(), kBodyArmour);
  EXPECT_EQ(items_.itemInfos[0].req.query(0).make_info().rarity(), 2);
  EXPECT_EQ(items_.itemInfos[0].req.query(0).make_info().elv(), 3);
  // The first row's answer comes late: the second request is the latest.
  items_.itemInfos[0].onAnswer(Answer({Record(41, kBodyArmour)}));
  EXPECT_EQ(IconOf(first).record, nullptr);
  EXPECT_FALSE(items_.Has("OpenInvenItemTooltip(true)"));

  // The second row is bound to another variant of the same item before
  // its answer comes: the answer is not the new entry's.
  second->SetDataSearchDepth2(Variant(kSword), nullptr, nullptr);
  items_.itemInfos[1].onAnswer(Answer({Record(42, kSword)}));
  EXPECT_EQ(IconOf(second).record, nullptr);
  EXPECT_FALSE(items_.Has("OpenInvenItemTooltip(true)"));

  // Asked again, the answer reaches it: the icon opens its own tooltip.
  EXPECT_FALSE(items_.Press(*second->_itemIcon.Get(), true));
  // The third request, made after the new bind, carries the same item 42 that was dropped before,
  // so the difference lies in the request and not in the answer.
  items_.itemInfos.back().onAnswer(Answer({Record(42, kSword)}));
  ASSERT_NE(IconOf(second).record, nullptr);
  EXPECT_EQ(IconOf(second).record->Id(), 42);
  EXPECT_TRUE(items_.Has("OpenInvenItemTooltip(true)"));
  // A made item opens the icon's own tooltip; the exchange tooltip with its buy button is for
  // listings.
  EXPECT_EQ(UIExchangeTooltip::Get(), nullptr);
  // Switched off, the icon closes its own tooltip.
  EXPECT_TRUE(items_.Press(*second->_itemIcon.Get(), false));
}

TEST_F(ExchangeSearchRowTest, BothPricesShowTheFirstCurrencyIconTheRowIsGiven) {
  engine::Sprite gold("gold", 1, 1);
  engine::Sprite silver("silver", 1, 1);
  UIExchangeSearchItem* given = Row();
  UIExchangeSearchItem* bare = Row();
  // Neither row has a sprite before it is bound, so what is found later came from a bind.
  for (UIExchangeSearchItem* row : {given, bare}) {
    EXPECT_EQ(row->_iconTotalPrice->sprite(), nullptr);
    EXPECT_EQ(row->_iconEachPrice->sprite(), nullptr);
  }
  given->SetDataSearchDepth1(Variant(kSword), false, &gold, nullptr, nullptr);
  // This bind passes no currency icon, so the row stays open to the one the next bind brings.
  bare->SetDataSearchDepth2(Variant(kSword), nullptr, nullptr);
  // A recycled row keeps its icon; a row bound without one takes the next.
  given->SetDataSearchDepth3(Variant(kSword), &silver, nullptr);
  bare->SetDataSearchDepth3(Variant(kSword), &silver, nullptr);
  // Compared by address, so the row must hold the very sprite it was given: gold stays although
  // silver was offered later.
  EXPECT_EQ(given->_iconTotalPrice->sprite(), &gold);
  EXPECT_EQ(given->_iconEachPrice->sprite(), &gold);
  EXPECT_EQ(bare->_iconTotalPrice->sprite(), &silver);
  EXPECT_EQ(bare->_iconEachPrice->sprite(), &silver);
}

// One minute is taken off before the unit is chosen: 61 becomes 60 and reads 1h, while 60 becomes
// 59 and reads 59m.
TEST_F(ExchangeSearchRowTest, TheRemainingSaleTimeReadsInItsLargestWholeUnitFromTheMinuteBefore) {
  strings.texts["comn_RemainingTime_Day"] = "{0}d";
  strings.texts["comn_RemainingTime_OnlyHour"] = "{0}h";
  strings.texts["comn_RemainingTime_MinuteOnly"] = "{0}m";
  struct Case {
    std::int64_t minutes;
    const char* text;
  };
  // The pairs sit on each side of a unit's edge: 1440 less one is 1439, or 23 whole hours, and
  // 1441 gives 1440, one day. 4321 gives 4320, three days. A remainder of 1 would drop to 0 but
  // still reads 1m, and 0 or less reads as a dash.
  const Case cases[] = {{0, "-"},   {-5, "-"},    {1, "1m"},    {2, "1m"},    {60, "59m"},
                        {61, "1h"}, {1440, "23h"}, {1441, "1d"}, {4321, "3d"}};
  for (const Case& c : cases) EXPECT_EQ(UIExchangeSearchItem::RemainTimeText(c.minutes), c.text) << c.minutes;

  // A listing's row shows its time; a row without a listing shows "-".
  UIExchangeSearchItem* row = Row();
  // This bind is the one used for listings, but the entry has no detail and so no time to show.
  row->SetDataSearchDepth3(Variant(kSword), nullptr, nullptr);
  EXPECT_EQ(row->_textRemainTime->text(), "-");
  // The dash is shown as text; the label is not hidden.
  EXPECT_TRUE(row->_textRemainTime->sceneObject()->activeSelf());
}

TEST_F(ExchangeSearchRowTest, AFailedOrEmptyAnswerShowsNothing) {
  UIExchangeSearchItem* row = Row();
  std::vector<int> failures;
  row->SetDataSearchDepth1(Variant(kSword), false, nullptr, nullptr, nullptr);
  row->SetOnChangeItemInvenEvent([&](const KVNF::sc_management_item_info_res& res) { failures.push_back(res.error_code()); });
  // Variant has rarity 2, but a row bound at this depth does not pass it on to the icon.
  EXPECT_EQ(IconOf(row).rarity, 0);
  row->RequestTooltipInfo();
  KVNF::sc_management_item_info_res refused;
  refused.set_error_code(5);
  items_.itemInfos.back().onAnswer(refused);
  // A refused answer goes to the row's handler with its error code, once.
  EXPECT_EQ(failures, std::vector<int>{5});

  // The first answer has no items; the second has armour, while the row is bound to the sword.
  // Neither holds an item of the row's key.
  for (const KVNF::sc_management_item_info_res& res : {Answer({}), Answer({Record(41, kBodyArmour)})}) {
    // Switched on beforehand, so that finding it off below shows the row did that in response to
    // the answer.
    items_.SetInvenItemToggle(*row->_itemIcon.Get(), true);
    row->RequestTooltipInfo();
    items_.itemInfos.back().onAnswer(res);
    EXPECT_EQ(IconOf(row).record, nullptr);
    EXPECT_FALSE(IconOf(row).toggle);
  }
  // Covers all three answers above: the refused one, the empty one and the one with another item.
  EXPECT_FALSE(items_.Has("OpenInvenItemTooltip(true)"));
}

}  // namespace
