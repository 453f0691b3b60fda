/*
 * Runs a market search screen with three levels: items, then the variants of one item, then single
 * listings. Build lays out the controls, and OnShow wires them once through InitControl before it
 * starts the first load. A load goes through SetSearchItemData, which picks a request; its answer
 * ends in UpdateExchangeInfo, which copies the manager's cache for the level into the shown list
 * and redraws the rows. Lists, page starts, selected entries and scroll positions are kept per
 * level, so stepping back needs no new request. When the server returns less than a full page, the
 * first two levels are filled up from static tables.
 */
#include "features/exchange/exchange/search/UIExchangeSearch.h"

#include <algorithm>
#include <optional>

#include "core/MirelPlayer.h"
#include "data/rows/GameExchangeItemData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/exchange/search/UIExchangeSearchCategory.h"
#include "features/exchange/exchange/search/UIExchangeSearchItem.h"
#include "features/exchange/sell/UIExchangePurchasePopup.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/ScrollViewDragDetector.h"
#include "ui/framework/UIIcon.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/StringHelpers.h"
#include "util/UISoundType.h"

namespace UI::Exchange {

namespace {

constexpr const char* kTag = "Exchange";
// These numbers are row ids for GameSystemValueData, not the limits themselves. InitControl looks
// the values up.
constexpr int kFavoriteCountMaxValue = 325;
constexpr int kCurrencyValue = 326;
constexpr int kRefreshDelayValue = 336;
// Held as int so that OnChangeItemInven can compare it directly with the action number in the
// server's answer.
constexpr int kPurchase = static_cast<int>(ExchangeManager::CS_EXCHANGE_ITEM_ACTION_TYPE::Purchase);

// Both helpers step by the enum's number, so Depth1, Depth2 and Depth3 must stay consecutive. They
// check no range: OnClickNextDepth stops at Depth3 and OnClickPrevDepth at Depth1 before calling
// them.
ExchangeDepth Next(ExchangeDepth d) { return static_cast<ExchangeDepth>(static_cast<int>(d) + 1); }
ExchangeDepth Prev(ExchangeDepth d) { return static_cast<ExchangeDepth>(static_cast<int>(d) - 1); }

// The table searches by item type take NullableString, so the plain texts are converted one by one
// with their order kept.
std::vector<NullableString> Nullable(const std::vector<std::string>& texts) {
  return std::vector<NullableString>(texts.begin(), texts.end());
}

void Show(engine::Button* button, bool active) { UiParts::Show(button ? button->sceneObject() : nullptr, active); }

}  // namespace

// Creates the whole screen in code under the parent and returns its component. No listeners are
// added here; that waits for InitControl at the first OnShow. The category row and search row made
// here become the template rows that BuildLists hands to the recycling lists.
UIExchangeSearch* UIExchangeSearch::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIExchangeSearch", {1280, 600}, {0, -40});
  auto* search = root->AddComponent<UIExchangeSearch>();
  engine::Transform* t = root->transform();
  engine::Transform* categories = nullptr;
  search->_categoryScrollRect = UiParts::ClampedScrollArea(t, "CategoryList", {250, 560}, {-500, -10}, &categories);
  search->_categoryRow = UIExchangeSearchCategory::Build(categories);
  engine::Image* keywordBack = UiParts::Panel(t, "KeywordInput", {300, 50}, {-200, 265}, UITheme::IndigoPanel(0.1f));
  search->_inputKeyword = keywordBack->sceneObject()->AddComponent<engine::InputField>();
  search->_inputKeyword->SetTextComponent(UiParts::WithoutMarkup(
      UiParts::RichLabel(keywordBack->transform(), "Text", {300, 50}, {0, 0}, UITheme::kFontBody)));
  search->_inputKeyword->SetPlaceholder(UiParts::WithoutMarkup(
      UiParts::RichLabel(keywordBack->transform(), "Placeholder", {300, 50}, {0, 0}, UITheme::kFontBody)));
  search->_buttonSearch = UiParts::CaptionButton(t, "SearchButton", {100, 50}, {10, 265}, UITheme::kIndigoButton,
                                                 "SearchButtonText", UITheme::kFontBody);
  search->_buttonReset = UiParts::CaptionButton(t, "ResetButton", {100, 50}, {120, 265}, UITheme::kIndigoButton,
                                                "ResetButtonText", UITheme::kFontBody);
  // One variable serves several buttons: each CaptionButton call that is given &label overwrites
  // it. A caption needed later must go into its own field before the next such call, as
  // _textTotalTitle does.
  engine::RichTextLabel* label = nullptr;
  search->_buttonMainFilter =
      UiParts::CaptionButton(t, "MainFilterButton", {140, 50}, {260, 265}, UITheme::kIndigoButton,
                             "MainFilterButtonText", UITheme::kFontBody, &label);
  UiParts::WithoutMarkup(label);
  UiParts::SetText(label, std::string(StringsFace::TextByCache("exchange_search_filter")));
  search->_buttonSubFilter =
      UiParts::CaptionButton(t, "SubFilterButton", {140, 50}, {410, 265}, UITheme::kIndigoButton,
                             "SubFilterButtonText", UITheme::kFontBody, &label);
  UiParts::WithoutMarkup(label);
  UiParts::SetText(label, std::string(StringsFace::TextByCache("exchange_sub_option_filter")));
  search->_markMainFilter =
      UiParts::Panel(t, "MainFilterMark", {12, 12}, {200, 285}, UITheme::IndigoPanel(0.9f))->sceneObject();
  search->_markSubFilter =
      UiParts::Panel(t, "SubFilterMark", {12, 12}, {330, 285}, UITheme::IndigoPanel(0.9f))->sceneObject();
  search->_textFavoriteCount = UiParts::WithoutMarkup(
      UiParts::RichLabel(t, "FavoriteCountText", {160, 40}, {500, 265}, UITheme::kFontBody));
  search->_textRemainTimeTitle =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "RemainTimeTitle", {140, 36}, {10, 215}, UITheme::kFontBody));
  search->_buttonSortTotal =
      UiParts::CaptionButton(t, "SortTotalButton", {150, 36}, {160, 215}, UITheme::kIndigoButton,
                             "SortTotalButtonText", UITheme::kFontBody, &label);
  UiParts::WithoutMarkup(label);
  search->_textTotalTitle = label;
  search->_markSortTotal =
      UiParts::Panel(t, "SortTotalMark", {10, 10}, {230, 215}, UITheme::IndigoPanel(0.9f))->sceneObject();
  search->_buttonSortEach =
      UiParts::CaptionButton(t, "SortEachButton", {150, 36}, {320, 215}, UITheme::kIndigoButton,
                             "SortEachButtonText", UITheme::kFontBody, &label);
  UiParts::WithoutMarkup(label);
  search->_textEachTitle = label;
  search->_markSortEach =
      UiParts::Panel(t, "SortEachMark", {10, 10}, {390, 215}, UITheme::IndigoPanel(0.9f))->sceneObject();
  engine::Transform* rows = nullptr;
  search->_searchScrollRect = UiParts::ClampedScrollArea(t, "SearchList", {880, 440}, {110, -20}, &rows);
  search->_searchRow = UIExchangeSearchItem::Build(rows);
  search->_emptyPanel = UiParts::Rect(t, "EmptyPanel", {880, 440}, {110, -20});
  search->_emptyText = UiParts::WithoutMarkup(
      UiParts::RichLabel(search->_emptyPanel->transform(), "EmptyText", {600, 60}, {0, 0}, UITheme::kFontBody));
  search->_buttonPrevDepth =
      UiParts::CaptionButton(t, "PrevDepthButton", {160, 50}, {-250, -270}, UITheme::kIndigoButton,
                             "PrevDepthButtonText", UITheme::kFontBody, &label);
  UiParts::WithoutMarkup(label);
  search->_textPrevDepth = label;
  // This caption gets no field of its own. InitControl finds it by the child name
  // RefreshButtonText, so the name must stay the same in both places.
  search->_buttonRefresh =
      UiParts::CaptionButton(t, "RefreshButton", {160, 50}, {-80, -270}, UITheme::kIndigoButton,
                             "RefreshButtonText", UITheme::kFontBody, &label);
  UiParts::WithoutMarkup(label);
  search->_textMoney =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "MoneyText", {260, 40}, {420, -270}, UITheme::kFontBody));
  search->_moneyIcon = UiParts::Rect(t, "MoneyIcon", {32, 32}, {270, -270})->AddComponent<engine::Image>();
  search->_textMoneyTitle =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "MoneyTitle", {160, 40}, {150, -270}, UITheme::kFontBody));
  search->_textMoneyDesc =
      UiParts::WithoutMarkup(UiParts::RichLabel(t, "MoneyDesc", {420, 30}, {300, -305}, UITheme::kFontBody));
  return search;
}

// The body runs once, however often the screen is shown, since a second pass would add the click
// listeners again. It has to come before anything that reads USE_ITEM_KEY, the limits or the
// lists, which is why OnShow calls it ahead of the money and search steps.
void UIExchangeSearch::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // A value of zero or less becomes 1, so the item lookups and the money subscription use a
  // positive key.
  USE_ITEM_KEY = std::max(GameSystemValueData::GetValueById(kCurrencyValue), 1);
  const auto currency = GameItemData::Find(USE_ITEM_KEY);
  _spriteMoneyIcon = currency && !currency->icon.str().empty() ? UI::UIIcon::GetItem(currency->icon.str()) : nullptr;
  if (engine::Image* icon = _moneyIcon.Get()) icon->SetSprite(_spriteMoneyIcon.Get());
  // Tables without the values keep the defaults.
  if (const int favorites = GameSystemValueData::GetValueById(kFavoriteCountMaxValue); favorites > 0)
    FAVORITE_COUNT_MAX = favorites;
  if (const int delay = GameSystemValueData::GetValueById(kRefreshDelayValue); delay > 0)
    REFRESH_DELAY_TIME = static_cast<float>(delay);
  // "Favourites(n/max)": the maximum is written in once, the count at each
  // refresh.
  STR_FORMAT_FAVORITE_COUNT = std::string(StringsFace::TextByCache("comn_favorites")) + "({0}/" +
                              CompositeFormat::Format("{0})", {FAVORITE_COUNT_MAX});
  // The format is put together from two parts so that its first {0} survives for the count. With a
  // maximum of 50, the inner Format turns "{0})" into "50)", the stored text ends in "({0}/50)",
  // and this call shows "(0/50)" after the caption.
  UiParts::SetText(_textFavoriteCount.Get(), std::string(CompositeFormat::Format(STR_FORMAT_FAVORITE_COUNT, {0})));
  UiParts::Show(_emptyPanel.Get(), false);
  UiParts::SetText(_textMoneyTitle.Get(), std::string(StringsFace::TextByCache("exchange_paid_crystal_count")));
  UiParts::SetText(_textMoneyDesc.Get(), std::string(StringsFace::TextByCache("exchange_only_paid_crystal_desc")));
  UiParts::SetText(_textPrevDepth.Get(), std::string(StringsFace::TextByCache("comn_previous_step")));
  UiParts::SetText(_textMoney.Get(), std::string("0"));
  if (engine::InputField* input = _inputKeyword.Get()) {
    input->SetTextWithoutNotify(std::string());
    // The hint is set only if the placeholder is a RichTextLabel; a null or another kind of
    // component fails the cast and is passed over.
    if (auto* placeholder = dynamic_cast<engine::RichTextLabel*>(input->placeholder())) {
      placeholder->SetText(std::string(StringsFace::TextByCache("collection_search_default_desc")));
    }
  }
  const engine::Ref<UIExchangeSearch> self(this);
  // Wires one button to one action. A null button is skipped, and the listener tests self at each
  // click before it touches the screen.
  auto on = [self](engine::Button* button, std::function<void(UIExchangeSearch&)> action) {
    if (!button) return;
    EngineEventExtensions::AddListener(button->onClick, [self, action] { if (self) action(*self); },
                                       UISoundType::ButtonClick);
  };
  on(_buttonSearch.Get(), [](UIExchangeSearch& s) {
    s.OnKeywordSearch(s._inputKeyword ? s._inputKeyword->text() : std::string());
  });
  on(_buttonReset.Get(), [](UIExchangeSearch& s) { s.OnClickFilterSearchReset(); });
  on(_buttonMainFilter.Get(), [](UIExchangeSearch& s) { s.OnClickMainFilterPopup(); });
  on(_buttonSubFilter.Get(), [](UIExchangeSearch& s) { s.OnClickFilterSubStat(); });
  on(_buttonPrevDepth.Get(), [](UIExchangeSearch& s) { s.OnClickPrevDepth(); });
  on(_buttonRefresh.Get(), [](UIExchangeSearch& s) { s.OnClickSellInfoRefresh(); });
  // 1 stands for the total price and 0 for the price of each piece, the same numbers that
  // _sortPriceOrder holds and the requests send.
  on(_buttonSortTotal.Get(), [](UIExchangeSearch& s) { s.OnClickSortPriceOrder(1, false); });
  on(_buttonSortEach.Get(), [](UIExchangeSearch& s) { s.OnClickSortPriceOrder(0, false); });
  if (engine::Button* b = _buttonRefresh.Get()) {
    if (auto* text = b->transform()->Find("RefreshButtonText")) {
      UiParts::SetText(text->sceneObject()->GetComponent<engine::RichTextLabel>(),
                       std::string(StringsFace::TextByCache("comn_refresh")));
    }
  }
  BuildLists();
  AttachDragDetector();
  InitCategoryData();
  InitFilterMainData();
}

// Each list gets a template row, a callback that fills the row for an index, and a clone function
// that makes further rows. If a scroll area or its row is absent, the list stays unset;
// RefreshScrollViewSearchItem tests for that before using the search list.
void UIExchangeSearch::BuildLists() {
  const engine::Ref<UIExchangeSearch> self(this);
  if (_searchScrollRect && _searchRow) {
    _scrollViewSearchItem = RecyclingRows::Vertical<UIExchangeSearchItem>(
        _searchScrollRect.Get(), _searchRow->sceneObject(),
        [self](int index, UIExchangeSearchItem* row) {
          if (self) self->OnUpdateUIExchangeSearchItem(index, row);
        },
        {.clone = [](engine::Transform* parent) { return UIExchangeSearchItem::Build(parent)->sceneObject(); },
         .measureCorners = true});
    EngineEventExtensions::AddListener<engine::Vector2>(
        _searchScrollRect->onValueChanged,
        [self](engine::Vector2 position) {
          // The vertical position runs from 1 at the top to 0 at the bottom, so zero or less means
          // that the end of the list is reached.
          if (self && position.y <= 0.0f) self->OnScrollBottom();
        },
        UISoundType::None);
  }
  if (_categoryScrollRect && _categoryRow) {
    _scrollViewCategory = RecyclingRows::Vertical<UIExchangeSearchCategory>(
        _categoryScrollRect.Get(), _categoryRow->sceneObject(),
        [self](int index, UIExchangeSearchCategory* row) {
          if (self) self->OnUpdateUIExchangeSearchCategory(index, row);
        },
        {.clone = [](engine::Transform* parent) { return UIExchangeSearchCategory::Build(parent)->sceneObject(); },
         .measureCorners = true});
  }
}

// Paging waits while the player drags the list.
void UIExchangeSearch::AttachDragDetector() {
  if (!_searchScrollRect) return;
  // Every show sets the controls up again: one detector serves them all.
  engine::SceneObject* list = _searchScrollRect->sceneObject();
  auto* detector = list->GetComponent<UI::Common::ScrollViewDragDetector>();
  if (!detector) detector = list->AddComponent<UI::Common::ScrollViewDragDetector>();
  const engine::Ref<UIExchangeSearch> self(this);
  // The two handlers are assigned, not added to a listener list, so setting them again replaces
  // the old ones.
  detector->_OnBeginDrag = [self](engine::PointerEventData&) {
    if (self) self->SetDragging(true);
  };
  detector->_OnEndDrag = [self](engine::PointerEventData&) {
    if (self) self->SetDragging(false);
  };
}

// Starts each showing of the screen. With an inventory item as first parameter it searches for
// that item's name; otherwise it goes to Depth1 and loads the current category. SendFavoriteUpdate
// and RefreshCategoryData come before either search, because the searches read the category and
// the favourite keys.
void UIExchangeSearch::OnShow(const std::vector<std::any>& param) {
  sceneObject()->SetActive(true);
  InitControl();
  UpdateHaveMoney(ItemsFace::Get().GetHaveInvenItemCount(USE_ITEM_KEY));
  // The money follows every change of the owned amount while shown.
  if (!_moneyToken && USE_ITEM_KEY != 0) {
    // The token test above keeps a second OnShow without an OnDisable in between from subscribing
    // twice.
    const engine::Ref<UIExchangeSearch> self(this);
    _moneyToken = MirelPlayer::SubscribeItem(USE_ITEM_KEY, [self](const std::int64_t& count) {
      if (self) self->UpdateHaveMoney(count);
    });
  }
  SendFavoriteUpdate();
  RefreshCategoryData();
  // Given a pointer, any_cast returns null instead of throwing when the type differs. The caller
  // must store exactly a const KVNFCopyClass::InvenItem*; a pointer without the const counts as
  // another type and leads to the plain category load.
  const KVNFCopyClass::InvenItem* const* item =
      param.empty() ? nullptr : std::any_cast<const KVNFCopyClass::InvenItem*>(&param[0]);
  if (item && *item) {
    if (_inputKeyword) _inputKeyword->SetTextWithoutNotify((*item)->name());
    OnKeywordSearch((*item)->name());
    return;
  }
  ChangeSearchDepth(ExchangeDepth::Depth1);
  SetSearchItemData(true, false);
}

// Ends the money subscription made in OnShow. Resetting the token lets the next OnShow subscribe
// again. USE_ITEM_KEY must still be the key used for subscribing, so it may not change while a
// token is held.
void UIExchangeSearch::OnDisable() {
  if (!_moneyToken) return;
  MirelPlayer::UnsubscribeItem(USE_ITEM_KEY, *_moneyToken);
  _moneyToken.reset();
}

void UIExchangeSearch::OnHide() {
  // The delayed stop ends with the screen: the indicator stops now.
  if (_indicatorStop.IsRunning()) {
    StopRoutine(_indicatorStop);
    UIThrobber::StopIndicator();
  }
  sceneObject()->SetActive(false);
}

// ---- depth ----

void UIExchangeSearch::ChangeSearchDepth(ExchangeDepth depth) {
  if (depth == ExchangeDepth::None || depth == ExchangeDepth::Max) return;
  // Staying on the same level returns early, so a reload there keeps the chosen sort order. This
  // method changes controls only; the caller loads or redraws the list afterwards.
  if (depth == _curDepth && _curDepth != ExchangeDepth::None) return;
  _curDepth = depth;
  const bool listings = depth == ExchangeDepth::Depth3;
  UiParts::Show(_textFavoriteCount ? _textFavoriteCount->sceneObject() : nullptr, depth == ExchangeDepth::Depth1);
  Show(_buttonSubFilter.Get(), depth != ExchangeDepth::Depth1);
  UiParts::Show(_textRemainTimeTitle ? _textRemainTimeTitle->sceneObject() : nullptr, listings);
  Show(_buttonPrevDepth.Get(), depth != ExchangeDepth::Depth1);
  // A new level starts with sort order 0, and the two marks below are set to match. Entering
  // Depth3 again therefore forgets an earlier sort by total price.
  _sortPriceOrder = 0;
  UiParts::Show(_markSortEach.Get(), listings);
  UiParts::Show(_markSortTotal.Get(), false);
  UiParts::SetText(_textRemainTimeTitle.Get(), std::string(StringsFace::TextByCache("privateStore_ui_08")));
  UiParts::SetText(_textTotalTitle.Get(),
                   std::string(StringsFace::TextByCache(listings ? "exchange_sale_price" : "exchange_cheapest_price")));
  UiParts::SetText(_textEachTitle.Get(),
                   std::string(StringsFace::TextByCache(listings ? "exchange_sale_ea_price" : "exchange_sale_info")));
  // The sort buttons belong to the listings alone.
  Show(_buttonSortTotal.Get(), listings);
  Show(_buttonSortEach.Get(), listings);
}

// Returns the entry that led into the current level. OnClickNextDepth stores it under the new
// level, so at Depth2 it is the item clicked at Depth1, and at Depth3 the variant clicked at
// Depth2. The pointer leads into the map, so the next selection for that level overwrites what it
// points to.
const ExchangeItemInfo* UIExchangeSearch::CurSelectedExchangeItemInfo() const {
  auto it = _selectedExchangeItemInfoDataDic.find(_curDepth);
  return it == _selectedExchangeItemInfoDataDic.end() ? nullptr : &it->second;
}

// Tells whether the server is still to be asked for pages of this level. A level without an entry
// counts as no.
bool UIExchangeSearch::ExistReqSearchItem(ExchangeDepth depth) const {
  auto it = _existReqSearchItem.find(depth);
  return it != _existReqSearchItem.end() && it->second;
}

// ---- requests ----

void UIExchangeSearch::SetSearchItemData(bool useResetData, bool useDelayIndicator) {
  // With useResetData true the load starts over at the first page; with false it adds the next
  // one. The requests below read the category without testing it again, so a null one has to stop
  // here.
  if (!_curCategoryData) {
    engine::Log::Error(kTag, "Current category data is null. Cannot set search item list.");
    return;
  }
  // These two calls add entries for the level only if they are absent, so a next page finds the
  // list and start index as the last page left them.
  _exchangeItemInfoDataDic.try_emplace(_curDepth);
  _searchIndexDic.try_emplace(_curDepth, 0);
  if (useResetData) {
    _searchIndexDic[_curDepth] = 0;
    _existReqSearchItem[_curDepth] = true;
    CurExchangeItemList().clear();
    _saveContentPositionDic[_curDepth] = engine::Vector3();
  }
  ExchangeManager* exchange = ExchangeManager::Get();
  if (!exchange) return;
  // Depth2 and Depth3 use the same request whatever the category or keyword mode. Depth1 chooses
  // between keyword, favourites and category, and keyword mode is tested first, so it wins even
  // inside the favourites category.
  if (_curDepth != ExchangeDepth::Depth1) {
    SendExchangeItemInfoForDepth(useResetData, useDelayIndicator);
    return;
  }
  // Only a fresh search empties the depth-1 cache: a next page adds to the
  // entries shown, so scrolling on never takes away the ones above.
  if (_isSearchKeywordMode) {
    if (useResetData) exchange->ClearExchangeItemInfo(ExchangeManager::kDepthItem);
    RequestKeywordSearchExchangeItemListForDepth1(useResetData);
  } else if (_curCategoryData->_categoryType == CategoryType::Favorite) {
    if (useResetData) exchange->ClearExchangeItemInfo(ExchangeManager::kDepthItem);
    SendExchangeItemInfoByItemKeyList(useResetData, _favoriteItemKeyList);
  } else {
    SendExchangeItemInfoForDepth(useResetData, useDelayIndicator);
  }
}

// Asks the server for one page, or skips it once an earlier answer was short. The null answer then
// takes the same path through UpdateExchangeInfo as a short one, which adds static rows at the
// first two levels. The indicator started here is stopped by UpdateExchangeInfo, or by the
// callback itself if the screen is gone.
void UIExchangeSearch::SendExchangeItemInfoForDepth(bool useResetData, bool useDelayIndicator) {
  UIThrobber::StartIndicator(true);
  if (useResetData) _existReqSearchItem[_curDepth] = true;
  if (!ExistReqSearchItem(_curDepth)) {
    UpdateExchangeInfo(useResetData, useDelayIndicator, nullptr);
    return;
  }
  const int depth = static_cast<int>(_curDepth);
  const bool depth1 = _curDepth == ExchangeDepth::Depth1;
  const engine::Ref<UIExchangeSearch> self(this);
  // Depth1 sends no sub-stat filter and no selected entry, because no item has been chosen yet.
  // The sort order counts only among listings, so the other levels send 0. The main filter goes
  // along at each level.
  ExchangeManager::Get()->SendExchangeSearchItemInfo(
      depth, useResetData, _curCategoryData->_key, &_filterGroupMainOptionInfo, depth1 ? nullptr : &_filterSubOptionInfo,
      depth1 ? nullptr : CurSelectedExchangeItemInfo(), _curDepth == ExchangeDepth::Depth3 ? _sortPriceOrder : 0,
      [self, useResetData, useDelayIndicator](const KVNF::sc_exchange_item_list_res& res) {
        if (self) {
          self->UpdateExchangeInfo(useResetData, useDelayIndicator, &res);
        } else {
          UIThrobber::StopIndicator();
        }
      });
}

// Loads a page for given item keys, as favourites and keyword searches need. With no keys, or no
// more server pages, it goes straight to UpdateExchangeInfo without an answer. A player without
// favourites thus gets the empty panel, and the indicator is still stopped.
void UIExchangeSearch::SendExchangeItemInfoByItemKeyList(bool useResetData, const std::vector<std::int32_t>& keys) {
  UIThrobber::StartIndicator(true);
  if (!keys.empty()) {
    if (useResetData) _existReqSearchItem[_curDepth] = true;
    if (ExistReqSearchItem(_curDepth)) {
      const engine::Ref<UIExchangeSearch> self(this);
      ExchangeManager::Get()->SendExchangeSearchItemInfoByItemKeyList(
          static_cast<int>(_curDepth), useResetData, _curCategoryData->_key, keys, &_filterGroupMainOptionInfo,
          _sortPriceOrder, [self, useResetData](const KVNF::sc_exchange_item_list_res& res) {
            if (self) {
              self->UpdateExchangeInfo(useResetData, false, &res);
            } else {
              UIThrobber::StopIndicator();
            }
          });
      return;
    }
  }
  UpdateExchangeInfo(useResetData, false, nullptr);
}

std::string UIExchangeSearch::TrimmedKeyword() const {
  return std::string(StringHelpers::Trim(_curSearchKeyword, " \t\r\n"));
}

// Returns a copy of the category's item types, empty when there is no category or it has no type
// list.
std::vector<std::string> UIExchangeSearch::CategoryItemTypes() const {
  if (!_curCategoryData || !_curCategoryData->_item_type_array) return {};
  return *_curCategoryData->_item_type_array;
}

void UIExchangeSearch::RequestKeywordSearchExchangeItemListForDepth1(bool useResetData) {
  if (!_preSearchKeyword.empty() && _preSearchKeyword == _curSearchKeyword && !CurExchangeItemList().empty()) return;
  // The length is counted in UTF-16 units after trimming, so blanks around a word do not help it
  // reach the minimum. With a minimum of 2, " a " counts as 1 and is refused with a message,
  // before any request is sent.
  if (static_cast<int>(engine::Utf8::Utf16Length(TrimmedKeyword())) < SEARCH_KEYWORD_MIN_LENTGH) {
    HudFace::Get().OpenTopMessageByKey("exchange_search_error_min_letter");
    return;
  }
  std::optional<GameExchangeItemData::List> rows;
  // Apart from a reset to 0, the start index at this level moves on only in SetLocalDataForDepth1,
  // when static rows are added.
  const int start = _searchIndexDic[_curDepth];
  const NullableString keyword(_curSearchKeyword);
  const bool sub = _curCategoryData->_categoryType == CategoryType::Sub;
  // A Sub category narrows the name search to its item types inside the table query. Favourites
  // are narrowed by key in the loop below, and the remaining categories keep each non-null row the
  // query returns.
  const bool found = sub ? GameExchangeItemData::FindAll(start, PAGE_COUNT, keyword, Nullable(CategoryItemTypes()), rows)
                         : GameExchangeItemData::FindAll(start, PAGE_COUNT, keyword, rows);
  if (!found || !rows || rows->empty()) return;
  std::vector<std::int32_t> keys;
  for (const std::shared_ptr<GameExchangeItemData>& row : *rows) {
    if (!row) continue;
    if (!sub && _curCategoryData->_categoryType == CategoryType::Favorite &&
        std::find(_favoriteItemKeyList.begin(), _favoriteItemKeyList.end(), row->key) == _favoriteItemKeyList.end()) {
      continue;
    }
    keys.push_back(row->key);
  }
  SendExchangeItemInfoByItemKeyList(useResetData, keys);
}

// ---- answers ----

void UIExchangeSearch::UpdateExchangeInfo(bool isResetData, bool useDelayIndicator,
                                          const KVNF::sc_exchange_item_list_res* res) {
  // A delayed stop still pending belongs to an earlier load; left running, it could switch off the
  // indicator too early for this one. A new delay is started only on an active screen, otherwise
  // the indicator stops at once.
  if (_indicatorStop.IsRunning()) StopRoutine(_indicatorStop);
  if (useDelayIndicator && sceneObject()->activeInHierarchy())
    _indicatorStop = StartRoutine(StopIndicatorAfterDelay());
  else
    UIThrobber::StopIndicator();
  ExchangeManager* exchange = ExchangeManager::Get();
  // A full page means the server may have more. With a page size of 20, 20 results keep the flag
  // true, while 19, or no answer at all, set it false and bring in static rows at Depth1 and
  // Depth2. Depth3 gets no static rows.
  if (res && res->result_size() >= PAGE_COUNT) {
    _existReqSearchItem[_curDepth] = true;
  } else {
    _existReqSearchItem[_curDepth] = false;
    _searchIndexDic.try_emplace(_curDepth, 0);
    if (_curDepth == ExchangeDepth::Depth1) SetLocalDataForDepth1();
    if (_curDepth == ExchangeDepth::Depth2) SetLocalDataForDepth2();
  }
  ++answerCount_;
  // The answer itself served only for its count. The rows come from the manager's cache for this
  // level, which may by now hold static rows too, so the shown list is replaced as a whole and not
  // extended.
  std::vector<ExchangeItemInfo>& shown = CurExchangeItemList();
  shown.clear();
  if (exchange) {
    if (const ExchangeManager::List* cache = exchange->GetExchangeItemInfo(static_cast<int>(_curDepth))) shown = *cache;
  }
  RefreshScrollViewSearchItem(isResetData);
}

// Keeps the indicator on for REFRESH_DELAY_TIME seconds after the answer, for reloads such as
// refresh and sort. OnHide and UpdateExchangeInfo can end this routine early and then see to the
// indicator themselves.
engine::Routine UIExchangeSearch::StopIndicatorAfterDelay() {
  co_await engine::Seconds(REFRESH_DELAY_TIME);
  UIThrobber::StopIndicator();
}

// Saves under the current level, so it must run before ChangeSearchDepth moves on to another one.
void UIExchangeSearch::SaveContentPosition() {
  if (engine::ScrollRect* list = _searchScrollRect.Get(); list && list->content())
    _saveContentPositionDic[_curDepth] = list->content()->localPosition();
}

void UIExchangeSearch::RestoreContentPosition() {
  engine::ScrollRect* list = _searchScrollRect.Get();
  auto saved = _saveContentPositionDic.find(_curDepth);
  if (!list || !list->content() || saved == _saveContentPositionDic.end()) return;
  // Movement is stopped first, or leftover scrolling speed could carry the list away from the
  // restored place.
  list->StopMovement();
  list->content()->SetLocalPosition(saved->second);
}

// Adds static table rows to the Depth1 cache, chosen by category or keyword: all rows, favourite
// keys, item types or a name match. If no query runs, as with an empty favourites list, rows stays
// unset and the cache is left alone.
void UIExchangeSearch::SetLocalDataForDepth1() {
  ExchangeManager* exchange = ExchangeManager::Get();
  if (!exchange) return;
  std::optional<GameExchangeItemData::List> rows;
  const int start = _searchIndexDic[_curDepth];
  const CategoryType type = _curCategoryData->_categoryType;
  const std::vector<NullableString> itemTypes = Nullable(CategoryItemTypes());
  if (!_isSearchKeywordMode || _curSearchKeyword.empty()) {
    if (type == CategoryType::All) {
      GameExchangeItemData::FindAll(start, PAGE_COUNT, rows);
    } else if (type == CategoryType::Favorite) {
      if (!_favoriteItemKeyList.empty()) GameExchangeItemData::FindAll_ItemKeys(start, PAGE_COUNT, _favoriteItemKeyList, rows);
    } else {
      GameExchangeItemData::FindAll(start, PAGE_COUNT, itemTypes, rows);
    }
  } else {
    GameExchangeItemData::FindAll(start, PAGE_COUNT, NullableString(_curSearchKeyword), rows);
    if (rows && type != CategoryType::All) {
      // The name query above takes no category, so its rows are narrowed here: favourites by key,
      // other categories by item type. Null rows are dropped first because both tests read the
      // row.
      std::erase_if(*rows, [&](const std::shared_ptr<GameExchangeItemData>& row) {
        if (!row) return true;
        if (type == CategoryType::Favorite) {
          return std::find(_favoriteItemKeyList.begin(), _favoriteItemKeyList.end(), row->key) ==
                 _favoriteItemKeyList.end();
        }
        return std::find(itemTypes.begin(), itemTypes.end(), row->item_type) == itemTypes.end();
      });
    }
  }
  if (!rows || rows->empty()) return;
  _searchIndexDic[_curDepth] += static_cast<int>(rows->size()) - 1;
  exchange->UpdateExchangeItemInfo(ExchangeManager::kDepthItem, *rows);
}

// Makes entries for the rarity and enchant level pairs of the chosen item, so variants can appear
// without the server returning them. Rarities run in reverse of display_rarity and levels upward:
// with {1, 2} and a top level of 1, the order is (2,0), (2,1), (1,0), (1,1). A negative top level
// makes none.
void UIExchangeSearch::SetLocalDataForDepth2() {
  ExchangeManager* exchange = ExchangeManager::Get();
  const ExchangeItemInfo* selected = CurSelectedExchangeItemInfo();
  if (!exchange || !selected) return;
  const ItemData& data = selected->_itemData;
  if (data.display_max_enchant_lv < 0) return;
  std::vector<std::int32_t> rarities(data.display_rarity.rbegin(), data.display_rarity.rend());
  // An item without listed rarities still gets one run of levels, under rarity 0.
  if (rarities.empty()) rarities.push_back(0);
  const int start = _searchIndexDic[_curDepth];
  ExchangeManager::List made;
  int p = 0;
  for (std::int32_t rarity : rarities) {
    for (int level = 0; level <= data.display_max_enchant_lv; ++level, ++p) {
      // p counts each pair, skipped ones too, which makes it a fixed position: the pair at p = 3
      // gets data.order + 3 whichever page creates it.
      if (p < start || static_cast<int>(made.size()) >= PAGE_COUNT) continue;
      ItemData copy = data;
      copy.order = data.order + p;
      made.emplace_back(-1, selected->_itemKey, rarity, level, 0, 0, 0, copy);
    }
  }
  if (made.empty()) return;
  _searchIndexDic[_curDepth] += static_cast<int>(made.size()) - 1;
  exchange->UpdateExchangeItemInfo(ExchangeManager::kDepthVariant, made);
}

// ---- list view ----

void UIExchangeSearch::RefreshScrollViewSearchItem(bool useResetData) {
  const int count = static_cast<int>(CurExchangeItemList().size());
  UiParts::Show(_emptyPanel.Get(), count == 0);
  // The favourites hint is for a plain favourites list. With a keyword or filter in use the list
  // may be empty for that reason, so the general text is shown.
  const bool favoriteDefault = _curCategoryData && _curCategoryData->_categoryType == CategoryType::Favorite &&
                               !_isSearchKeywordMode && !_isFilteredMainOptions && !_isFilteredSubOptions;
  UiParts::SetText(_emptyText.Get(),
                   std::string(StringsFace::TextByCache(favoriteDefault ? "exchange_favorites_default_desc"
                                                                        : "exchange_search_list_null_desc")));
  if (!_scrollViewSearchItem) return;
  _scrollViewSearchItem->MakeList(count, 0);
  _scrollViewSearchItem->Refresh();
  // Only a fresh load jumps to the top, which is {0, 1}. A step back passes false because
  // RestoreContentPosition sets the place afterwards.
  if (useResetData && _searchScrollRect) _searchScrollRect->SetNormalizedPosition({0, 1});
}

bool UIExchangeSearch::IsEmptyShown() const { return _emptyPanel && _emptyPanel->activeSelf(); }

void UIExchangeSearch::OnUpdateUIExchangeSearchItem(int index, UIExchangeSearchItem* row) {
  std::vector<ExchangeItemInfo>& shown = CurExchangeItemList();
  // The list can shrink between two fills, so the index is checked before an entry is taken from
  // it.
  if (!row || index < 0 || index >= static_cast<int>(shown.size())) return;
  const engine::Ref<UIExchangeSearch> self(this);
  const ExchangeItemInfo& entry = shown[index];
  row->_toolTipTarget = _toolTipTarget;
  auto next = [self](const ExchangeItemInfo& e) { if (self) self->OnClickNextDepth(e); };
  // The same row objects serve all levels, so each fill sets the data and the click actions for
  // the current one. Depth1 rows lead on or report a favourite click, Depth2 rows lead on, and
  // Depth3 rows buy.
  switch (_curDepth) {
    case ExchangeDepth::Depth3:
      row->SetDataSearchDepth3(entry, MoneyIcon(), [self](const ExchangeItemInfo& e, const KVNFCopyClass::InvenItem* item) {
        if (self) self->OnClickBuyExchangeItem(e, item);
      });
      break;
    case ExchangeDepth::Depth2:
      row->SetDataSearchDepth2(entry, MoneyIcon(), next);
      break;
    default: {
      const bool favorite =
          std::find(_favoriteItemKeyList.begin(), _favoriteItemKeyList.end(), entry._itemKey) != _favoriteItemKeyList.end();
      row->SetDataSearchDepth1(entry, favorite, MoneyIcon(), [self](const ExchangeItemInfo& e) { if (self) self->OnClickFavorite(e); },
                               next);
      break;
    }
  }
  row->SetOnChangeItemInvenEvent([self](const KVNF::sc_management_item_info_res& res) {
    if (self) self->OnChangeItemInven(res);
  });
}

// Past the server's last page the next page is made from static data.
void UIExchangeSearch::OnScrollBottom() {
  // A list shorter than one page has no further page to ask for. _refreshBlock holds paging back
  // as well.
  if (_refreshBlock || static_cast<int>(CurExchangeItemList().size()) < PAGE_COUNT) return;
  if (_searchScrollRect) {
    // Pins the list to its lower end and stops it before the next page is requested.
    _searchScrollRect->SetNormalizedPosition({0, 0});
    _searchScrollRect->StopMovement();
  }
  SetSearchItemData(false, false);
}

// ---- going down and up ----

void UIExchangeSearch::OnClickNextDepth(const ExchangeItemInfo& itemInfo) {
  if (_curDepth == ExchangeDepth::Depth3) return;
  // The entry is copied first: the list it lies in is about to change.
  const ExchangeItemInfo entry = itemInfo;
  SaveContentPosition();
  ChangeSearchDepth(Next(_curDepth));
  // The selection goes under the new level, where the request that follows looks it up through
  // CurSelectedExchangeItemInfo.
  _selectedExchangeItemInfoDataDic[_curDepth] = entry;
  // Runs after the selection is stored. Moving on to Depth3 skips this step, so that level sends
  // the sub-stat filter as it stands.
  if (_curDepth == ExchangeDepth::Depth2) SetFilterSubData();
  SetSearchItemData(true, false);
}

// Goes back without a request, since the upper level still has its list and scroll position. The
// rows are redrawn first and the position is put back last, so that the redraw cannot undo it.
void UIExchangeSearch::OnClickPrevDepth() {
  if (_curDepth == ExchangeDepth::Depth1 || _curDepth == ExchangeDepth::None) return;
  ChangeSearchDepth(Prev(_curDepth));
  RefreshScrollViewSearchItem(false);
  RestoreContentPosition();
}

// A type other than 1 becomes 0, so one mark shows and the other is hidden. The order is sent with
// the request, so a change needs a fresh first page.
void UIExchangeSearch::OnClickSortPriceOrder(int sortType, bool /*isFirst*/) {
  _sortPriceOrder = sortType == 1 ? 1 : 0;
  UiParts::Show(_markSortTotal.Get(), _sortPriceOrder == 1);
  UiParts::Show(_markSortEach.Get(), _sortPriceOrder == 0);
  SetSearchItemData(true, true);
}

void UIExchangeSearch::OnClickSellInfoRefresh() { SetSearchItemData(true, true); }

// Drops the keyword but keeps the level, the category and the filters, then loads again from the
// first page.
void UIExchangeSearch::OnClickFilterSearchReset() {
  ClearSearchKeyword();
  SetSearchItemData(true, true);
}

void UIExchangeSearch::OnKeywordSearch(const std::string& searchKeyword) {
  // The keyword reaches the name search only as a bound value; a very long
  // one is cut.
  _curSearchKeyword = engine::Utf8::Prefix(searchKeyword, SEARCH_KEYWORD_MAX_LENGTH);
  // Keyword mode has to be on before SetSearchItemData, which picks the request by it. A search
  // begun at a deeper level goes back to Depth1, the only level where the keyword is used.
  _isSearchKeywordMode = true;
  ChangeSearchDepth(ExchangeDepth::Depth1);
  SetSearchItemData(true, false);
}

void UIExchangeSearch::ClearSearchKeyword() {
  _curSearchKeyword.clear();
  _preSearchKeyword.clear();
  if (_inputKeyword) _inputKeyword->SetTextWithoutNotify("");
  _isSearchKeywordMode = false;
}

// ---- purchase ----

void UIExchangeSearch::OnClickBuyExchangeItem(const ExchangeItemInfo& itemInfo,
                                              const KVNFCopyClass::InvenItem* invenItem) {
  // Without detail info there is no order id, owner or price to buy with. The player's own listing
  // is refused next, before the popup opens.
  if (!itemInfo._detailInfo) return;
  if (itemInfo._detailInfo->_ownerAid == MirelPlayer::instanceId) {
    HudFace::Get().OpenTopMessageByKey("exchange_error_buy_myself");
    return;
  }
  // The entry is copied into a member because the list it lies in can be reloaded while the popup
  // is open. After a confirm the copy stays, since the answer handler reads its order id; a cancel
  // drops it.
  _purchaseItemData = std::make_unique<ExchangeItemInfo>(itemInfo);
  const engine::Ref<UIExchangeSearch> self(this);
  UIExchangePurchasePopup::Confirm(*_purchaseItemData, invenItem, [self](bool confirmed) {
    if (!self) return;
    // Tooltips open beside the panel again.
    if (self->_toolTipTarget) TooltipsFace::Get().SetTooltipPosition(self->_toolTipTarget->transform()->position());
    ExchangeManager* exchange = ExchangeManager::Get();
    if (!confirmed || !exchange || !self->_purchaseItemData) {
      self->_purchaseItemData.reset();
      return;
    }
    const ExchangeItemInfo& p = *self->_purchaseItemData;
    exchange->SendExchangeItemAction(0, ExchangeManager::CS_EXCHANGE_ITEM_ACTION_TYPE::Purchase,
                                     p._detailInfo->_ownerAid, {p._detailInfo->_orderID}, p._detailInfo->_price,
                                     p._itemKey, p._detailInfo->_count,
                                     [self](const KVNF::sc_exchange_item_action_res& res) {
                                       if (self) self->OnChangeItemInven(res);
                                     });
  });
}

void UIExchangeSearch::OnChangeItemInven(const KVNF::sc_exchange_item_action_res& res) {
  engine::Log::Info(kTag, "[Exchange][UIExchangeSearch] OnChangeItemInven Action:{} Result:{}", res.action(),
                    res.result());
  if (res.action() != kPurchase) return;
  // Result 0 is success, and 1 to 3 pick their message by result - 1, so 2 shows
  // exchange_buy_failed_msg2. Other results get the general refresh message. Whatever the result,
  // the money and the list are loaded again at the end.
  static const char* const kFailed[] = {"exchange_buy_failed_msg1", "exchange_buy_failed_msg2",
                                        "exchange_buy_failed_msg3"};
  if (res.result() == 0) {
    if (_purchaseItemData && _purchaseItemData->_detailInfo) {
      const std::int64_t order = _purchaseItemData->_detailInfo->_orderID;
      // Removes by order id, which names the bought listing even if its position has changed.
      // Entries without detail info are kept.
      std::erase_if(CurExchangeItemList(),
                    [order](const ExchangeItemInfo& e) { return e._detailInfo && e._detailInfo->_orderID == order; });
    }
    _purchaseItemData.reset();
    HudFace::Get().OpenTopMessageByKey("exchange_buy_complete");
  } else if (res.result() >= 1 && res.result() <= 3) {
    HudFace::Get().OpenTopMessageByKey(kFailed[res.result() - 1]);
  } else {
    HudFace::Get().OpenTopMessageByKey("exchange_sale_refresh_sysmsg");
  }
  UpdateHaveMoney(ItemsFace::Get().GetHaveInvenItemCount(USE_ITEM_KEY));
  SetSearchItemData(true, true);
}

// Handles the item info answer of a row. Code 0 needs no action; for any other code the player
// gets a message and the rows are fetched anew.
void UIExchangeSearch::OnChangeItemInven(const KVNF::sc_management_item_info_res& res) {
  if (res.error_code() == 0) return;
  HudFace::Get().OpenTopMessageByKey("exchange_sale_refresh_sysmsg");
  SetSearchItemData(true, true);
}

// N0 is the .NET-style format for a whole number with group separators, so 1234567 reads 1,234,567
// where the comma is the separator.
void UIExchangeSearch::UpdateHaveMoney(std::int64_t count) {
  UiParts::SetText(_textMoney.Get(), std::string(CompositeFormat::Format("{0:N0}", {count})));
}

}  // namespace UI::Exchange
