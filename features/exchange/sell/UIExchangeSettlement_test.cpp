// The settlement screen's list, its totals and the settle request.
#include "features/exchange/sell/UIExchangeSettlement.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/sell/SettlementItemInfo.h"
#include "features/exchange/sell/UIExchangeSettlementItem.h"
#include "net/connector/records/items.pb.h"
#include "services/InvenType.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class ExchangeSettlementTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    items_.hasItemQueryManager = true;
    root = engine::SceneObject::CreateWith<engine::RectTransform>("root", canvas->transform());
    screen = UIExchangeSettlement::Build(root->transform())->GetComponent<UIExchangeSettlement>();
    // One frame runs before the test body touches the screen.
    frames.Step();
  }
  // Makes a list answer with a single query for the settlement inventory. Each pair in sales is an
  // item id and its sale price; key and count are the same for all. No sale time is set, so the
  // items tie on it and their order has to come from the id.
  static KVNF::sc_management_item_list_res List(std::int64_t context, std::vector<std::pair<std::int64_t, std::int64_t>> sales) {
    KVNF::sc_management_item_list_res res;
    res.set_context(context);
    KVNF::InvenItemQueryResult& query = *res.add_query();
    query.set_inven_type(Define::Inventory::kSettlementInven);
    for (auto [id, price] : sales) {
      KVNF::InvenItem& item = *query.add_item();
      item.mutable_item()->set_id(id);
      item.mutable_item()->set_key(500);
      item.mutable_item()->set_count(1);
      item.set_price(price);
    }
    return res;
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before the object it refers to.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  UI::Exchange::ExchangeManager exchange;
  engine::SceneObject* root = nullptr;
  UIExchangeSettlement* screen = nullptr;
};

// Walks one screen through three stages: nothing to settle, its own list shown while a foreign one
// is ignored, and the settle-all request made from the list that remained.
TEST_F(ExchangeSettlementTest, ItsOwnListIsShownAndSettledAndAnotherScreensListChangesNothing) {
  ASSERT_NE(screen, nullptr);
  // With no list yet the button is disabled, and calling the handler directly must still send no
  // request.
  EXPECT_FALSE(screen->_settleAllButton->interactable());
  screen->OnSettleAll();
  EXPECT_TRUE(items_.itemChanges.empty());

  // Same sale time: the larger id first.
  screen->OnListAnswer(List(UIExchangeSettlement::kSettlementContext, {{7, 100}, {9, 10}}));
  // Asserted, not just expected, because the next lines index into the list. The answer held 7
  // before 9, so finding 9 first shows that the screen sorted it.
  ASSERT_EQ(screen->Items().size(), 2u);
  EXPECT_EQ(screen->Items()[0]->ID, 9);
  EXPECT_EQ(screen->_countText->text(), "2");
  // The sales add up to 100 + 10 = 110, and a fee of 1 on each of the two leaves 108.
  EXPECT_EQ(screen->_sumText->text(), "108");  // no rate loaded: each pays the least fee, 1
  // This answer is empty and carries a context other than kSettlementContext. Had the screen
  // accepted it, the count would fall from 2 to 0.
  screen->OnListAnswer(List(12, {}));
  EXPECT_EQ(screen->Items().size(), 2u);

  screen->OnSettleAll();
  // Both sales travel in one request, so a single recorded change is expected, not one per item.
  ASSERT_EQ(items_.itemChanges.size(), 1u);
  const ItemChangeRequest& settle = items_.lastItemChange;
  EXPECT_EQ(settle.context, 7);
  EXPECT_EQ(static_cast<int>(settle.action), static_cast<int>(Define::Inventory::ChangeAction::Move));
  // Settling is a move: the source is the settlement inventory and the value names the record
  // inventory as the destination.
  EXPECT_EQ(settle.invenType, Define::Inventory::kSettlementInven);
  EXPECT_EQ(settle.value, Define::Inventory::kRecordInven);
  ASSERT_EQ(settle.itemAmounts.size(), 2u);
  // The request follows the displayed order, so the larger id 9 leads here as well.
  EXPECT_EQ(settle.itemAmounts[0].itemId, 9);
  EXPECT_EQ(settle.itemAmounts[0].amount, 0);
}

// Both screens title their columns, their bottom line and their empty list;
// amounts are in the exchange currency.
TEST_F(ExchangeSettlementTest, BothScreensTitleTheirColumnsTotalsAndEmptyList) {
  struct Case {
    bool isRecord;
    std::string lastColumn, countTitle, emptyText;
  };
  // The expected texts are string keys with "W!" in front, so the test pins which key each label
  // asks for and does not depend on any translation.
  const Case cases[] = {{false, "W!privateStore_ui_03", "W!exchange_payout_count", "W!exchange_payout_list_null_desc"},
                        {true, "W!exchange_sale_time", "W!exchange_payout_history", "W!exchange_payout_null_desc"}};
  for (const Case& c : cases) {
    // The settlement case reuses the fixture's screen, while the record case builds a second one
    // under the same root by passing true.
    UIExchangeSettlement* shown =
        c.isRecord ? UIExchangeSettlement::Build(root->transform(), true)->GetComponent<UIExchangeSettlement>() : screen;
    // The titles are read only after OnShow, so the test covers what showing the screen writes.
    shown->OnShow({});
    EXPECT_EQ(shown->_itemNameTitle->text(), "W!comn_item_name_text");
    EXPECT_EQ(shown->_sellPriceTitle->text(), "W!exchange_sale_price");
    EXPECT_EQ(shown->_settlementPriceTitle->text(), "W!exchange_payout_price");
    EXPECT_EQ(shown->_lastColumnTitle->text(), c.lastColumn);
    EXPECT_EQ(shown->_countTitle->text(), c.countTitle);
    EXPECT_EQ(shown->_sumTitle->text(), "W!exchange_payout_price_sum");
    EXPECT_EQ(shown->_emptyText->text(), c.emptyText);
    EXPECT_EQ(shown->CurrencyKey(), 1) << "no system value: the currency is item 1";
    ASSERT_NE(shown->_sumMoneyIcon.Get(), nullptr);
  }
  frames.Step();
  screen->OnListAnswer(List(UIExchangeSettlement::kSettlementContext, {{7, 100}}));
  // The row has to exist before its icons are counted, so a missing row ends the test here instead
  // of dereferencing null.
  ASSERT_NE(screen->Row(0), nullptr);
  EXPECT_EQ(screen->Row(0)->_moneyIcons.size(), 2u) << "one beside each price";
}

// The screen's titles, totals and settle-all button and a row's icon, name,
// prices and settle button each have a place of their own; a press on the
// row's settle button reaches it.
TEST_F(ExchangeSettlementTest, TheScreensPartsAndARowsPartsEachStandInTheirOwnPlace) {
  using engine::testing::UiTestScene;
  // Lets texts, buttons, images and the scroll view be listed alike by reducing each to its scene
  // object. The part must not be null, since it is dereferenced.
  auto object = [](auto* part) -> const engine::SceneObject* { return part->sceneObject(); };
  EXPECT_EQ(UiTestScene::OverlappingParts({{"list", object(screen->_scrollRect.Get())},
                                           {"name title", object(screen->_itemNameTitle.Get())},
                                           {"sale price title", object(screen->_sellPriceTitle.Get())},
                                           {"payout title", object(screen->_settlementPriceTitle.Get())},
                                           {"settle title", object(screen->_lastColumnTitle.Get())},
                                           {"count title", object(screen->_countTitle.Get())},
                                           {"count", object(screen->_countText.Get())},
                                           {"sum title", object(screen->_sumTitle.Get())},
                                           {"sum", object(screen->_sumText.Get())},
                                           {"sum currency", object(screen->_sumMoneyIcon.Get())},
                                           {"settle all", object(screen->_settleAllButton.Get())}}),
            "");
  // The row is built on its own and never given data, so the positions checked are those that
  // Build and the layout text produce.
  engine::SceneObject* cell = UIExchangeSettlementItem::Build(root->transform());
  UIExchangeSettlementItem* row = cell->GetComponent<UIExchangeSettlementItem>();
  // The sale time and the settle button occupy the same place by design, so each pass checks just
  // one of them against the other parts. Listing both together would count as an overlap.
  for (const bool record : {false, true}) {
    SCOPED_TRACE(record);
    const engine::SceneObject* last = record ? object(row->_timeText.Get()) : object(row->_settleButton.Get());
    EXPECT_EQ(UiTestScene::OverlappingParts({{"notice", row->_noticeMark.Get()},
                                             {"icon", row->_icon.Get()},
                                             {"name", object(row->_nameText.Get())},
                                             {"sale price", object(row->_sellPriceText.Get())},
                                             {"sale currency", object(row->_moneyIcons[0].Get())},
                                             {"payout", object(row->_settlementPriceText.Get())},
                                             {"payout currency", object(row->_moneyIcons[1].Get())},
                                             {record ? "sale time" : "settle", last}}),
              "");
  }
  frames.Step();
  // SetData has not run, so the time label has not been hidden and still shares the button's
  // place. The button itself must nevertheless be what takes a press at its centre.
  EXPECT_EQ(UiTestScene::TakerAtCentreOf(row->_settleButton->sceneObject()), row->_settleButton->sceneObject());
}

}  // namespace
