/*
 * Drives the exchange search screen with recorded services in place of the server and the game.
 * Fixture tables supply the items, categories and settings; OnShow sends the first search, which
 * the connector records, and Answer hands the manager a reply built for the latest request. The
 * tests then read the screen's list, its labels and the next request sent. Bookmarks take a second
 * route: the recorded actors hold each option change until AnswerOptionChange. The filter toggles
 * and the filter popup are tested on the same canvas.
 */
#include "features/exchange/exchange/search/UIExchangeSearch.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameExchangeCategoryData.h"
#include "data/rows/GameExchangeItemData.h"
#include "data/rows/GameExchangeMainFilterData.h"
#include "engine/testing/UiTestScene.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/exchange/search/ExchangeFilterToggles.h"
#include "features/exchange/exchange/search/UIExchangeFilterMainPopup.h"
#include "features/exchange/exchange/search/UIExchangeSearchItem.h"
#include "features/exchange/sell/UIExchangePurchasePopup.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "ui/framework/ScrollViewDragDetector.h"
#include "services/testing/RecordingUIFramework.h"
#include "features/exchange/exchange/testing/ExchangeRecords.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIThrobber.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "util/MirelTimerEvent.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::Exchange::ExchangeManager;
using UI::Exchange::UIExchangeSearch;

// The order indexes give the static order 12, 11, 13, which many expected lists rest on. The bow
// offers rarities 1 and 2 with enchant level 0 only, so it has two variants. "Iron" occurs in the
// names of 11 and 13.
constexpr const char* kItems = R"([
  {"@lang": "Eng", "key": 11, "name": "Iron Sword", "item_type": "sword", "order_index": 2, "display_enchant_max_lv": 1},
  {"@lang": "Eng", "key": 12, "name": "Oak Bow", "item_type": "bow", "order_index": 1, "display_rarity": [1, 2],
   "display_enchant_max_lv": 0},
  {"@lang": "Eng", "key": 13, "name": "Iron Shield", "item_type": "shield", "order_index": 3}
])";

// Sets up everything the screen reads before building it, and builds it last. The recorders and
// the manager are members, so every test starts with no requests sent.
class UIExchangeSearchTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    MirelLanguageSetting::_languageApp = std::string("eng");
    // The item table is held in a static, so a new one is put in place to keep rows of an earlier
    // test out.
    GameExchangeItemData::SingleData = std::make_shared<GameExchangeItemData>();
    GameExchangeCategoryData::Clear();
    GameExchangeMainFilterData::Clear();
    tables.Add("GameExchangeItemData", kItems)
        .Add("GameExchangeCategoryData", R"([{"key": 7, "category_1": "weapons", "category_2": "blades",
                                             "item_type": ["sword"]}])")
        .Add("GameExchangeMainFilterData", R"([{"key": 1, "type": "enchant", "option": 0},
                                               {"key": 2, "type": "enchant", "option": 1}])")
        .Add("GameSystemValueData", R"([{"id": 336, "keyString": "exchange_refresh_delay", "value": 2},
                                        {"id": 326, "keyString": "exchange_use_item", "value": 5}])")
        .Add("GameItemData", R"([{"Key": 5, "sort": "etc", "icon": "UI/Item/coin"}])")
        .Open({}, true);
    // The player's id, the controlled actor and the spawned actor must agree. The same 1001 marks
    // a listing as the player's own in the test for own listings.
    MirelPlayer::instanceId = 1001;
    actors.controlActorId = 1001;
    actors.spawned[1001];
    AddTemplate(std::string(UI::Exchange::UIExchangeFilterMainPopup::kTemplatePath) + ".template",
                "UIExchangeFilterMainPopup",
                [](engine::SceneObject& root) { UI::Exchange::UIExchangeFilterMainPopup::BuildTemplate(root); });
    AddTemplate(std::string(UIExchangePurchasePopup::kTemplatePath) + ".template", UIExchangePurchasePopup::kBuilder,
                [](engine::SceneObject& root) { UIExchangePurchasePopup::BuildTemplate(root); });
    // The end of a chain through the tables: exchange_use_item has the value 5, item 5 names the
    // icon UI/Item/coin, and this is its picture. Without it there is no currency icon to compare.
    AddAsset("UI/Item/coin.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    // Comes after all templates and assets have been added and before the screen is built.
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    search = UIExchangeSearch::Build(canvas->transform());
  }
  void TearDown() override {
    // These values are static and would reach the next test, so they are put back before the base
    // class takes its own parts down.
    MirelPlayer::instanceId = -1;
    MirelLanguageSetting::_languageApp = std::string();
    GameExchangeCategoryData::Clear();
    GameExchangeMainFilterData::Clear();
    WidgetsTestBed::TearDown();
  }
  // Buys a listing: the purchase popup opens over the search and the player
  // answers it.
  void Buy(const ExchangeItemInfo& listing, bool confirmed) {
    search->OnClickBuyExchangeItem(listing, nullptr);
    UIExchangePurchasePopup* popup = UIExchangePurchasePopup::Get();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(popup, nullptr) << "the purchase popup opens";
    ASSERT_TRUE(popup->IsShow());
    popup->Hide(confirmed);
  }
  // Needs at least one search sent, as back() on an empty list is undefined. It names the request
  // that is latest at the time of the call, so call it again after a step that sends another.
  const KVNF::cs_exchange_item_list_req& LastSearch() const {
    return *connector.SentOf<KVNF::cs_exchange_item_list_req>().back();
  }
  // The reply is built from the latest request, so an older one cannot be answered once a newer
  // search has gone out.
  void Answer(const std::vector<KVNF::InvenItemExchangeQueryResult>& results) {
    manager.On_sc_exchange_item_list_res(AGENTTYPE::FIELD, 0, ExchangeRecords::AnswerTo(LastSearch(), results));
  }
  static KVNF::InvenItemExchangeQueryResult Result(std::int64_t index, int key, std::int64_t price) {
    return ExchangeRecords::Result(index, key, price);
  }
  // Reads the screen's entry list, not the row objects drawn from it.
  std::vector<int> ShownKeys() {
    std::vector<int> keys;
    for (const ExchangeItemInfo& e : search->CurExchangeItemList()) keys.push_back(e._itemKey);
    return keys;
  }

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  // Each face follows the recorder it points to, and the manager follows them all. Destruction
  // runs in reverse, so nothing outlives what it uses.
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  ExchangeManager manager;
  UIExchangeSearch* search = nullptr;
};

// An entry the server returns leads the list, and static items fill in behind it without repeating
// it. Choosing a category then narrows both the request and the static items.
TEST_F(UIExchangeSearchTest, TheFirstDepthShowsTheServersEntriesThenTheStaticOnesAndNarrowsByCategory) {
  search->OnShow({});
  EXPECT_EQ(search->CurDepth(), ExchangeDepth::Depth1);
  ASSERT_EQ(connector.SentOf<KVNF::cs_exchange_item_list_req>().size(), 1u);
  EXPECT_EQ(LastSearch().filter(), 0);
  Answer({Result(1, 13, 40)});
  // 13 leads because the server returned it, although its order index is the last; 12 and 11
  // follow with indexes 1 and 2.
  EXPECT_EQ(ShownKeys(), (std::vector<int>{13, 12, 11}));  // then by static order
  EXPECT_EQ(search->AnswerCount(), 1);
  // The category tree: All, Favourites, the weapons group with its blades.
  ASSERT_EQ(search->VisibleCategories().size(), 4u);
  CategoryData blades = search->VisibleCategories()[3];
  EXPECT_EQ(blades._key, 7);
  search->OnClickCategory(blades);
  // The category's key travels as the filter, where All sent 0.
  EXPECT_EQ(LastSearch().filter(), 7);
  Answer({});
  // The server returned nothing, so this is the static part alone: category 7 takes the type
  // "sword", which only item 11 has.
  EXPECT_EQ(ShownKeys(), (std::vector<int>{11}));
  // Main filters were built from the rows, one group per kind.
  ASSERT_EQ(search->MainFilters().size(), 1u);
  // Both fixture rows are of the type "enchant", so they fall into one group with the options 0
  // and 1.
  EXPECT_EQ(search->MainFilters()[0]._optionList, (std::vector<int>{0, 1}));
}

TEST_F(UIExchangeSearchTest, TheCurrencysIconStandsBesideTheHoldingsAndEveryRowsPrices) {
  search->OnShow({});
  Answer({Result(1, 13, 40)});
  ASSERT_NE(search->MoneyIcon(), nullptr);
  EXPECT_EQ(search->_moneyIcon->sprite(), search->MoneyIcon());
  const std::vector<UI::Exchange::UIExchangeSearchItem*> rows =
      search->_searchScrollRect->content()->sceneObject()->GetComponentsInChildren<UI::Exchange::UIExchangeSearchItem>();
  // Without this check an empty list would pass the loop below unseen.
  ASSERT_FALSE(rows.empty());
  for (const UI::Exchange::UIExchangeSearchItem* row : rows) {
    EXPECT_EQ(row->_iconTotalPrice->sprite(), search->MoneyIcon());
    EXPECT_EQ(row->_iconEachPrice->sprite(), search->MoneyIcon());
  }
}

// The holdings' title and the paid-crystal line, the previous depth's
// caption and no holdings before the first count arrives.
TEST_F(UIExchangeSearchTest, TheHoldingsAndThePreviousDepthAreTitled) {
  search->OnShow({});
  const struct {
    engine::RichTextLabel* label;
    const char* key;
  } cases[] = {{search->_textMoneyTitle.Get(), "exchange_paid_crystal_count"},
               {search->_textMoneyDesc.Get(), "exchange_only_paid_crystal_desc"},
               {search->_textPrevDepth.Get(), "comn_previous_step"}};
  // The expected text comes from the same lookup as the label's, so the test fixes which key each
  // label uses and not a wording.
  for (const auto& c : cases) {
    ASSERT_NE(c.label, nullptr) << c.key;
    EXPECT_EQ(c.label->text(), StringsFace::TextByCache(c.key)) << c.key;
  }
}

// Each part's left and right edges along the row.
std::pair<float, float> Span(const engine::Component* part) {
  // Corner 0 gives the left edge and corner 2, diagonally opposite, the right one.
  const std::array<engine::Vector3, 4> corners = engine::RectTransform::Of(part->sceneObject())->GetWorldCorners();
  return {corners[0].x, corners[2].x};
}

// Compares each part with its right neighbour only, which is enough as the list is in order from
// left to right.
TEST_F(UIExchangeSearchTest, ARowsPartsStandSideBySideWithEachPriceRightOfItsIcon) {
  search->OnShow({});
  Answer({Result(1, 13, 40)});
  const std::vector<UI::Exchange::UIExchangeSearchItem*> rows =
      search->_searchScrollRect->content()->sceneObject()->GetComponentsInChildren<UI::Exchange::UIExchangeSearchItem>();
  ASSERT_FALSE(rows.empty());
  const UI::Exchange::UIExchangeSearchItem& row = *rows.front();
  // Left to right; the detail and buy buttons share the last place.
  const std::vector<std::pair<const char*, const engine::Component*>> order = {
      {"name", row._textName.Get()},
      {"remaining time", row._textRemainTime.Get()},
      {"total price icon", row._iconTotalPrice.Get()},
      {"total price", row._textTotalPrice.Get()},
      {"each price icon", row._iconEachPrice.Get()},
      {"each price", row._textEachPrice.Get()},
      {"detail button", row._buttonDetail.Get()},
  };
  for (std::size_t i = 1; i < order.size(); ++i) {
    // Touching edges are allowed: the name is 220 wide around -200 and ends at -90, just where the
    // remaining time, 120 wide around -30, begins.
    EXPECT_LE(Span(order[i - 1].second).second, Span(order[i].second).first)
        << order[i - 1].first << " reaches over " << order[i].first;
  }
  EXPECT_EQ(Span(row._buttonTooltip.Get()), Span(row._buttonDetail.Get()));
  EXPECT_LE(Span(row._buttonTooltip.Get()).second, Span(&row).second) << "the buy button stays inside the row";
}

// Follows one item through all three depths, buys a listing, has the purchase refused and goes
// back up. Each depth needs its own Answer before its entries can be read.
TEST_F(UIExchangeSearchTest, GoingDownFillsTheVariantsThenTheListingsAndAListingIsBoughtOnce) {
  search->OnShow({});
  Answer({});
  const ExchangeItemInfo bow = search->CurExchangeItemList()[0];
  ASSERT_EQ(bow._itemKey, 12);
  search->OnClickNextDepth(bow);
  EXPECT_EQ(search->CurDepth(), ExchangeDepth::Depth2);
  // Going down sends a search for the chosen item by itself.
  EXPECT_EQ(LastSearch().item_key(), 12);
  Answer({});
  // Rarities from the last offered to the first, enchant levels 0 to 0.
  ASSERT_EQ(search->CurExchangeItemList().size(), 2u);
  EXPECT_EQ(search->CurExchangeItemList()[0]._rarity, 2);
  EXPECT_EQ(search->CurExchangeItemList()[1]._rarity, 1);
  search->OnClickNextDepth(search->CurExchangeItemList()[1]);
  // The step in the request is the depth counted from 1, so 3 stands for the listings.
  EXPECT_EQ(LastSearch().step(), 3);
  EXPECT_EQ(LastSearch().rarity(), 1);
  KVNF::InvenItemExchangeQueryResult listing = Result(1, 12, 90);
  listing.mutable_item()->set_order_id(77);
  // The seller must differ from the player's 1001, or the purchase is refused before anything is
  // sent.
  listing.mutable_item()->set_onwer_aid(500);
  listing.mutable_item()->set_price(90);
  listing.mutable_item()->set_count(3);
  Answer({listing});
  ASSERT_EQ(search->CurExchangeItemList().size(), 1u);

  Buy(search->CurExchangeItemList()[0], true);
  const auto bought = connector.SentOf<KVNF::cs_exchange_item_action_req>();
  ASSERT_EQ(bought.size(), 1u);
  // The request repeats the listing's own values: order 77, seller 500, price 90 and the whole
  // count of 3.
  EXPECT_EQ(bought[0]->item_id(), 77);
  EXPECT_EQ(bought[0]->aid(), 500);
  EXPECT_EQ(bought[0]->price(), 90);
  EXPECT_EQ(bought[0]->value(), 3);
  KVNF::sc_exchange_item_action_res res;
  // The reply carries the context of the request it answers.
  res.set_context(bought[0]->context());
  res.set_action(0);
  // With result 1 the purchase counts as failed, which the message below shows.
  res.set_result(1);
  manager.On_sc_exchange_item_action_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(hud.calls.back(), "OpenTopMessageByKey(exchange_buy_failed_msg1)");
  EXPECT_EQ(LastSearch().step(), 3);  // the listings again, from the first page
  EXPECT_EQ(LastSearch().start_idx(), 0);

  search->OnClickPrevDepth();
  EXPECT_EQ(search->CurDepth(), ExchangeDepth::Depth2);
  // The two variants are back without another Answer.
  EXPECT_EQ(search->CurExchangeItemList().size(), 2u);
}

// Both refusals happen on the client: a message appears and the number of requests stays as it
// was.
TEST_F(UIExchangeSearchTest, OwnListingsAndShortKeywordsSendNothing) {
  search->OnShow({});
  Answer({});
  ExchangeItemInfo own(1, 11, 0, 0, 10, 1, 0, {});
  own._detailInfo = std::make_unique<ExchangeItemDetailInfo>();
  // The same id as the player's, which makes the listing the player's own.
  own._detailInfo->_ownerAid = 1001;
  own._detailInfo->_orderID = 5;
  search->OnClickBuyExchangeItem(own, nullptr);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_exchange_item_action_req>().empty());
  EXPECT_EQ(hud.calls.back(), "OpenTopMessageByKey(exchange_error_buy_myself)");
  const std::size_t searches = connector.SentOf<KVNF::cs_exchange_item_list_req>().size();
  // Three characters long but only one letter: the spaces around it do not count towards the
  // minimum.
  search->OnKeywordSearch(" I ");
  EXPECT_EQ(hud.calls.back(), "OpenTopMessageByKey(exchange_search_error_min_letter)");
  EXPECT_EQ(connector.SentOf<KVNF::cs_exchange_item_list_req>().size(), searches);
  // A keyword goes out as the keys of the items whose name holds it.
  search->OnKeywordSearch("Iron");
  const auto& byName = LastSearch();
  EXPECT_EQ(std::vector<int>(byName.query().item_key().begin(), byName.query().item_key().end()),
            (std::vector<int>{11, 13}));
}

// The texts are set before OnShow because the labels are written then. With no bookmarks stored
// the count reads 0 of 50.
TEST_F(UIExchangeSearchTest, TheKeywordHintAndTheFavouriteCountAreWrittenAtSetUp) {
  strings.texts = {{"collection_search_default_desc", "Item name"}, {"comn_favorites", "Favourites"}};
  search->OnShow({});
  auto* hint = dynamic_cast<engine::RichTextLabel*>(search->_inputKeyword->placeholder());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "Item name");
  EXPECT_EQ(search->_textFavoriteCount->text(), "Favourites(0/50)");
}

// Leaves the screen at depth 2 before hiding it, so a depth kept from the last visit would show up
// in the second OnShow.
TEST_F(UIExchangeSearchTest, ShowingTheTabAgainStartsAtTheFirstDepth) {
  search->OnShow({});
  Answer({});
  search->OnClickNextDepth(search->CurExchangeItemList()[0]);
  ASSERT_EQ(search->CurDepth(), ExchangeDepth::Depth2);
  EXPECT_FALSE(search->_buttonSortEach->sceneObject()->activeSelf()) << "sorting is for the listings alone";
  search->OnHide();
  search->OnShow({});
  EXPECT_EQ(search->CurDepth(), ExchangeDepth::Depth1);
  // The new visit also sends its own first search, from the first page.
  EXPECT_EQ(LastSearch().step(), 1);
  EXPECT_EQ(LastSearch().start_idx(), 0);
}

TEST_F(UIExchangeSearchTest, ADragHoldsPagingBackAndThePurchaseGivesTheTooltipPositionBack) {
  search->OnShow({});
  std::vector<KVNF::InvenItemExchangeQueryResult> page;
  // A full page, which tells the screen that more may follow; a shorter one would leave nothing to
  // page for.
  for (int i = 1; i <= UIExchangeSearch::PAGE_COUNT; ++i) page.push_back(Result(i, 100 + i, i));
  Answer(page);
  const std::size_t sent = connector.SentOf<KVNF::cs_exchange_item_list_req>().size();
  auto* detector = search->_searchScrollRect->sceneObject()->GetComponent<UI::Common::ScrollViewDragDetector>();
  ASSERT_NE(detector, nullptr);
  engine::PointerEventData drag;
  detector->OnBeginDrag(drag);
  // The list reaches its end during the drag, and the unchanged request count proves that paging
  // waits.
  search->OnScrollBottom();
  EXPECT_EQ(connector.SentOf<KVNF::cs_exchange_item_list_req>().size(), sent) << "no paging while dragged";
  detector->OnEndDrag(drag);
  search->OnScrollBottom();
  ASSERT_EQ(connector.SentOf<KVNF::cs_exchange_item_list_req>().size(), sent + 1);
  // The next page starts after the 30 entries already received.
  EXPECT_EQ(LastSearch().start_idx(), 30);

  search->_toolTipTarget = engine::SceneObject::Create("ToolTipTarget", canvas->transform());
  search->_toolTipTarget->transform()->SetPosition({-300, 20, 0});
  ExchangeItemInfo listing(1, 11, 0, 0, 10, 1, 0, {});
  listing._detailInfo = std::make_unique<ExchangeItemDetailInfo>();
  listing._detailInfo->_ownerAid = 500;
  // The tooltip position has to come back whether the player buys or cancels.
  for (const bool confirmed : {false, true}) {
    // Cleared before each round, so the position read afterwards was set by this purchase and not
    // left by the one before.
    tooltips.ClearTooltipPosition();
    Buy(listing, confirmed);
    EXPECT_EQ(tooltips.TooltipPosition(), engine::Vector3(-300, 20, 0)) << confirmed;
  }
}

TEST_F(UIExchangeSearchTest, TheHoldingsFollowTheOwnedAmountWhileTheScreenIsShown) {
  search->OnShow({});
  // Item 5 is the currency named by exchange_use_item, and 1234 is written with a thousands
  // separator.
  MirelPlayer::SetObserverItemCount(5, 1234);
  EXPECT_EQ(search->_textMoney->text(), "1,234");
  search->OnHide();
  MirelPlayer::SetObserverItemCount(5, 9);
  EXPECT_EQ(search->_textMoney->text(), "1,234") << "a hidden screen no longer listens";
}

// Uses a keyword search, where entries from the server and items found by name share one list, to
// check that the second page is added and does not replace the first.
TEST_F(UIExchangeSearchTest, TheNextPageOfAKeywordSearchKeepsTheFirst) {
  search->OnShow({});
  Answer({});
  search->OnKeywordSearch("Iron");
  std::vector<KVNF::InvenItemExchangeQueryResult> page;
  for (int i = 1; i <= UIExchangeSearch::PAGE_COUNT; ++i) page.push_back(Result(i, 100 + i, i));
  Answer(page);  // a full page: more may follow
  EXPECT_TRUE(search->ExistReqSearchItem(ExchangeDepth::Depth1));
  ASSERT_EQ(search->CurExchangeItemList().size(), 30u);
  search->SetSearchItemData(false, false);  // the next page
  EXPECT_EQ(LastSearch().start_idx(), 30);
  Answer({Result(31, 200, 5)});
  // The first page stays, the second adds to it, the items named so follow.
  std::vector<int> keys = ShownKeys();
  // 30 entries of the first page, 1 of the second and the two items whose names hold "Iron" make
  // 33.
  ASSERT_EQ(keys.size(), 33u);
  EXPECT_EQ(keys.front(), 101);
  // Index 30 is the first place after the first page, so the second page comes before the items
  // found by name.
  EXPECT_EQ(keys[30], 200);
}

}  // namespace

namespace {

using UI::Exchange::ExchangeFilterToggles;
using UI::Exchange::UIExchangeFilterMainPopup;

// Toggle 0 is All and the options start at toggle 1, while Chosen counts the options from 0:
// toggle 2 is the second option, "+1".
TEST_F(UIExchangeSearchTest, TheAllToggleIsOnExactlyWhenNothingIsChosen) {
  ExchangeFilterToggles toggles;
  engine::SceneObject* area = engine::SceneObject::CreateWith<engine::RectTransform>("Area", canvas->transform());
  toggles.Build(area->transform(), "comn_all", {"+0", "+1"}, {false, true});
  // The group starts with "+1" chosen, so All must be off from the beginning.
  EXPECT_FALSE(toggles.IsOn(0));
  toggles.OnToggle(1, true);
  EXPECT_EQ(toggles.Chosen(), (std::vector<bool>{true, true}));
  toggles.OnToggle(1, false);
  toggles.OnToggle(2, false);  // the last one off: All again
  EXPECT_TRUE(toggles.IsOn(0));
  toggles.OnToggle(2, true);
  toggles.OnToggle(0, false);  // All cannot be tapped off: it clears the choice
  EXPECT_TRUE(toggles.IsOn(0));
  EXPECT_EQ(toggles.Chosen(), (std::vector<bool>{false, false}));

  // A reset sounds like the tap that changes the toggles, once; with
  // nothing chosen nothing changes and nothing sounds.
  toggles.OnToggle(1, true);
  toggles.OnToggle(2, true);
  // The taps above have sounded too; clearing the record leaves only what Reset plays.
  platform.played.clear();
  toggles.Reset();
  EXPECT_TRUE(toggles.IsOn(0));
  EXPECT_EQ(toggles.Chosen(), (std::vector<bool>{false, false}));
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/se2d/ui/ui_select"}));
  toggles.Reset();
  EXPECT_EQ(platform.played.size(), 1u);
}

// Makes the same choice twice, first closing the popup without confirming and then confirming, so
// only the way of closing differs.
TEST_F(UIExchangeSearchTest, TheMainFilterPopupWritesBackOnlyOnConfirm) {
  search->OnShow({});
  Answer({});
  search->OnClickMainFilterPopup();
  UIExchangeFilterMainPopup* popup = UIExchangeFilterMainPopup::Get();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->Group(0), nullptr);
  // Toggle 2 is the second option, whose value is 1; toggle 0 belongs to All.
  popup->Group(0)->OnToggle(2, true);
  popup->Hide(false);
  EXPECT_TRUE(search->MainFilters()[0]._optionValues.empty());
  EXPECT_FALSE(search->IsFilteredMainOptions());

  search->OnClickMainFilterPopup();
  // Asked for again after reopening, so the test does not rely on the pointer from the first
  // opening.
  popup = UIExchangeFilterMainPopup::Get();
  ASSERT_NE(popup, nullptr);
  popup->Group(0)->OnToggle(2, true);
  popup->Hide(true);
  EXPECT_EQ(search->MainFilters()[0]._optionValues, (std::vector<int>{1}));
  EXPECT_TRUE(search->IsFilteredMainOptions());
  // Confirming also sends a new search, and the chosen enchant level 1 travels in its query.
  EXPECT_EQ(std::vector<int>(LastSearch().query().elv().begin(), LastSearch().query().elv().end()),
            (std::vector<int>{1}));
}

// Five kinds of main filter are more than the window holds at once: they
// stand one under the other in a list that scrolls, none over another or
// over the popup's buttons.
TEST_F(UIExchangeSearchTest, TheMainFilterGroupsStandApartInAScrollingListAboveTheButtons) {
  using engine::testing::UiTestScene;
  // Built straight from its template under the canvas, because only the layout matters here.
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Popup", canvas->transform());
  UIExchangeFilterMainPopup::BuildTemplate(*root);
  auto* popup = root->GetComponent<UIExchangeFilterMainPopup>();
  std::vector<FilterGroupMainOption> groups;
  // Five groups of six options each make the content taller than the window, which the height
  // check below depends on.
  for (const char* kind : {"tier", "rarity", "enchant", "attribute", "skill"}) {
    FilterGroupMainOption& group = groups.emplace_back(kind);
    for (int option = 0; option < 6; ++option) {
      group._optionList.push_back(option);
      group._optionStringList.push_back("+" + std::to_string(option));
    }
  }
  popup->SetFilterData(groups, nullptr);
  std::vector<std::pair<std::string, const engine::SceneObject*>> parts;
  const engine::Transform* content = popup->_groupRoot->transform();
  for (int i = 0; i < content->childCount(); ++i) parts.emplace_back("group " + std::to_string(i), content->GetChild(i)->sceneObject());
  ASSERT_EQ(parts.size(), groups.size());
  // An empty result means that no two groups overlap.
  EXPECT_EQ(UiTestScene::OverlappingParts(parts), "");
  // The visible window of the list, as against its whole content, measured further down. The
  // buttons must keep clear of the window.
  const engine::Rect list = UiTestScene::ScreenRectOf(popup->_groupList->sceneObject());
  for (engine::Button* button : {popup->_buttonReset.Get(), popup->_buttonCancel.Get(), popup->_buttonConfirm.Get()}) {
    EXPECT_FALSE(list.Overlaps(UiTestScene::ScreenRectOf(button->sceneObject()))) << button->sceneObject()->name();
  }
  const engine::Rect all = UiTestScene::ScreenRectOf(popup->_groupRoot.Get());
  EXPECT_GT(all.height, list.height) << "the list scrolls to its last groups";
  for (const auto& [name, group] : parts) {
    const engine::Rect at = UiTestScene::ScreenRectOf(group);
    // Half a unit of slack on both sides absorbs rounding in the computed positions.
    EXPECT_TRUE(at.yMin() >= all.yMin() - 0.5f && at.yMax() <= all.yMax() + 0.5f) << name << " lies within the list's content";
  }
}

// The option type under which the recorded actors keep the bookmarked item keys.
constexpr int kBookmarks = 9;

// Replaces the stored bookmarks as a whole. A screen already shown learns of it only through
// UpdateFavoriteList.
void Bookmark(RecordingActors& actors, std::vector<int> keys) {
  std::vector<KVNF::Param>& stored = actors.storedOptions[kBookmarks];
  stored.clear();
  for (int key : keys) stored.emplace_back().set_id(key);
}

// Every click on a star is a change that waits in optionChanges until AnswerOptionChange, and the
// favourites are checked only after that answer. Answered changes leave the list, so each click
// expects exactly one entry.
TEST_F(UIExchangeSearchTest, TheStarAddsOrRemovesABookmarkOptionUpToTheMaximum) {
  Bookmark(actors, {12});
  search->OnShow({});
  ASSERT_EQ(actors.optionChanges.size(), 1u);  // the bookmarks asked for, nothing changed
  EXPECT_EQ(actors.optionChanges[0].type, kBookmarks);
  EXPECT_TRUE(actors.optionChanges[0].updates.empty());
  EXPECT_TRUE(actors.optionChanges[0].deletes.empty());
  actors.AnswerOptionChange();
  EXPECT_EQ(search->FavoriteItemKeys(), (std::vector<std::int32_t>{12}));
  Answer({});
  ASSERT_EQ(ShownKeys(), (std::vector<int>{12, 11, 13}));

  search->OnClickFavorite(search->CurExchangeItemList()[1]);  // 11: not a favourite
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  ASSERT_EQ(actors.optionChanges[0].updates.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].updates[0].id(), 11);
  EXPECT_TRUE(actors.optionChanges[0].deletes.empty());
  actors.AnswerOptionChange();
  // A new favourite goes to the end of the keys.
  EXPECT_EQ(search->FavoriteItemKeys(), (std::vector<std::int32_t>{12, 11}));

  search->OnClickFavorite(search->CurExchangeItemList()[0]);  // 12: a favourite
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_TRUE(actors.optionChanges[0].updates.empty());
  EXPECT_EQ(actors.optionChanges[0].deletes, (std::vector<int>{12}));
  actors.AnswerOptionChange();
  EXPECT_EQ(search->FavoriteItemKeys(), (std::vector<std::int32_t>{11}));
  EXPECT_EQ(ShownKeys(), (std::vector<int>{12, 11, 13}));  // the All category keeps its rows

  // At the maximum a new star does nothing; a favourite's star still removes.
  std::vector<int> full;
  // 50 keys from 100 to 149 plus 11 make 51, so the maximum of 50 is reached and item 11 is still
  // among them.
  for (int key = 100; key < 150; ++key) full.push_back(key);
  full.push_back(11);
  Bookmark(actors, full);
  // Reads the bookmarks stored behind the screen's back; without it the screen would still count
  // only one.
  search->UpdateFavoriteList();
  search->OnClickFavorite(search->CurExchangeItemList()[2]);  // 13
  // The list is 12, 11, 13, so this was the star of 13, which is not bookmarked and would be one
  // more.
  EXPECT_TRUE(actors.optionChanges.empty());
  search->OnClickFavorite(search->CurExchangeItemList()[1]);  // 11
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].deletes, (std::vector<int>{11}));
}

// Under the Favourites category the list itself depends on the bookmarks, so a removal has to take
// the row away without asking the server again.
TEST_F(UIExchangeSearchTest, ARemovedFavouriteLeavesTheFavouriteListAtOnceAndAReAddedOneStays) {
  Bookmark(actors, {11, 12});
  search->OnShow({});
  actors.AnswerOptionChange();
  Answer({});
  CategoryData favorites = search->VisibleCategories()[1];
  ASSERT_EQ(favorites._categoryType, CategoryType::Favorite);
  search->OnClickCategory(favorites);
  Answer({});
  // The rows follow the static order, 12 before 11, and not the order in which the bookmarks were
  // stored.
  ASSERT_EQ(ShownKeys(), (std::vector<int>{12, 11}));
  const std::size_t searches = connector.SentOf<KVNF::cs_exchange_item_list_req>().size();

  search->OnClickFavorite(search->CurExchangeItemList()[0]);  // 12 goes
  actors.AnswerOptionChange();
  EXPECT_EQ(ShownKeys(), (std::vector<int>{11}));
  EXPECT_EQ(connector.SentOf<KVNF::cs_exchange_item_list_req>().size(), searches);  // no new search

  // Shown again (say, by a search that found it) and bookmarked again: it stays.
  search->CurExchangeItemList().insert(search->CurExchangeItemList().begin(), ExchangeItemInfo());
  // Only the key is filled in, as it is what ties an entry to its bookmark.
  search->CurExchangeItemList()[0]._itemKey = 12;
  search->OnClickFavorite(search->CurExchangeItemList()[0]);
  actors.AnswerOptionChange();
  EXPECT_EQ(ShownKeys(), (std::vector<int>{12, 11}));
  // The keys keep the order of adding, so 12 now stands last while its row stays first.
  EXPECT_EQ(search->FavoriteItemKeys(), (std::vector<std::int32_t>{11, 12}));
}

// The indicator is watched through its timer event. An ordinary page answer ends it, but after a
// refresh it runs for the two seconds that exchange_refresh_delay sets in the fixture.
TEST_F(UIExchangeSearchTest, ARefreshKeepsTheBusyIndicatorForTheTablesDelayAndAPageAnswerStopsItAtOnce) {
  search->OnShow({});
  Answer({});
  const std::string& busy = UIThrobber::MaxShowTimeHash();
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(busy)) << "the first page's answer stops the indicator";
  search->OnClickSellInfoRefresh();
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(busy));
  Answer({});
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(busy)) << "the refresh's answer leaves it for the delay";
  frames.StepSeconds(1.5);
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(busy)) << "1.5 s of the table's 2";
  // 1.5 and 0.6 seconds make 2.1, just past the delay of 2.
  frames.StepSeconds(0.6);
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(busy));

  // Hidden while the delay runs, the screen stops the indicator with it.
  search->OnClickSellInfoRefresh();
  // Answered first, so only the delay keeps the indicator going when the screen is hidden.
  Answer({});
  search->OnHide();
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(busy));
}

// The position is set directly on the list's content and must survive the trip through depth 2,
// whose entries use the same scroll list.
TEST_F(UIExchangeSearchTest, GoingBackUpGivesTheListItsEarlierScrollPosition) {
  search->OnShow({});
  Answer({});
  engine::ScrollRect* list = search->_searchScrollRect.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->content(), nullptr);
  const engine::Vector3 scrolled(0, 37, 0);
  // Must come before the step down; a position other than zero tells a restored list from one
  // merely reset to the top.
  list->content()->SetLocalPosition(scrolled);
  search->OnClickNextDepth(search->CurExchangeItemList()[0]);
  Answer({});
  EXPECT_EQ(search->CurDepth(), ExchangeDepth::Depth2);
  search->OnClickPrevDepth();
  EXPECT_EQ(search->CurDepth(), ExchangeDepth::Depth1);
  // Checked right after the step back, without another Answer.
  EXPECT_FLOAT_EQ(list->content()->localPosition().y, 37.0f);
}

}  // namespace
