#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "features/exchange/exchange/content/UIExchangeContentBase.h"
#include "features/exchange/exchange/model/CategoryData.h"
#include "features/exchange/exchange/model/CategoryGroupInfo.h"
#include "features/exchange/exchange/model/ExchangeItemInfo.h"
#include "features/exchange/exchange/model/FilterGroupMainOption.h"
#include "features/exchange/exchange/model/FilterSubOption.h"
#include "features/exchange/exchange/search/ExchangeDepth.h"
#include "net/connector/records/shared_commands.pb.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class Image;
class InputField;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_exchange_item_action_res;
class sc_exchange_item_list_res;
class sc_management_item_info_res;
}  // namespace KVNF

namespace UI::Exchange {

class UIExchangeSearchCategory;
class UIExchangeSearchItem;

// The Search tab of the exchange panel: the market in three depths (items,
// their rarity and enchant variants, single listings), narrowed by a
// category, main and sub filters or a name keyword, 30 entries a page;
// what the server does not list is filled with entries made from static
// data. A listing is bought after the purchase confirmation. Everything
// goes through the exchange service (ExchangeManager).
//
// Paging keeps earlier pages in every mode: the service's cache of a depth
// is emptied only when a first page is asked for, so that the next page of
// a keyword or favourite search adds to the list instead of replacing it.
class UIExchangeSearch : public UIExchangeContentBase {
 public:
  static constexpr int PAGE_COUNT = 30;
  static constexpr int SEARCH_KEYWORD_MIN_LENTGH = 2;
  // The longest keyword sent to the name search.
  static constexpr int SEARCH_KEYWORD_MAX_LENGTH = 40;

  static UIExchangeSearch* Build(engine::Transform* parent);

  void OnShow(const std::vector<std::any>& param) override;
  void OnHide() override;

  void ChangeSearchDepth(ExchangeDepth depth);
  void SetSearchItemData(bool useResetData, bool useDelayIndicator);
  void OnKeywordSearch(const std::string& searchKeyword);
  void ClearSearchKeyword();
  void OnClickNextDepth(const ExchangeItemInfo& itemInfo);
  void OnClickPrevDepth();
  void OnClickSortPriceOrder(int sortType, bool isFirst);
  void OnClickSellInfoRefresh();
  void OnClickFilterSearchReset();
  void OnClickBuyExchangeItem(const ExchangeItemInfo& itemInfo, const KVNFCopyClass::InvenItem* invenItem);
  void OnChangeItemInven(const KVNF::sc_exchange_item_action_res& res);
  void OnChangeItemInven(const KVNF::sc_management_item_info_res& res);
  void UpdateExchangeInfo(bool isResetData, bool useDelayIndicator, const KVNF::sc_exchange_item_list_res* res);
  void UpdateHaveMoney(std::int64_t count);
  // The list reached its bottom: the next page, unless the player drags it.
  void OnScrollBottom();
  void SetDragging(bool dragging) { _refreshBlock = dragging; }

  // ---- categories, filters, favourites ----
  void InitCategoryData();
  void RefreshCategoryData();
  void OnClickCategory(const CategoryData& data);
  void InitFilterMainData();
  void SetFilterSubData();
  void RefreshFilterButtonState();
  // The two filter popups; a confirmed main filter goes back to the first
  // depth, both search again.
  void OnClickMainFilterPopup();
  void OnClickFilterSubStat();
  // The favourites are the player's bookmark options on the server: asked
  // for on show, one added or removed by a first-depth row's star.
  void SendFavoriteUpdate();
  void OnClickFavorite(const ExchangeItemInfo& itemInfo);
  void SendFavoriteAdd(std::int32_t itemKey);
  void SendFavoriteRemove(std::int32_t itemKey);
  void UpdateFavoriteList();
  const std::vector<std::int32_t>& FavoriteItemKeys() const { return _favoriteItemKeyList; }

  ExchangeDepth CurDepth() const { return _curDepth; }
  const CategoryData* CurCategory() const { return _curCategoryData ? &*_curCategoryData : nullptr; }
  const std::vector<CategoryData>& VisibleCategories() const { return _curCategoryDataList; }
  std::vector<ExchangeItemInfo>& CurExchangeItemList() { return _exchangeItemInfoDataDic[_curDepth]; }
  const ExchangeItemInfo* CurSelectedExchangeItemInfo() const;
  std::vector<FilterGroupMainOption>& MainFilters() { return _filterGroupMainOptionInfo; }
  std::vector<FilterSubOption>& SubFilters() { return _filterSubOptionInfo; }
  bool IsFilteredMainOptions() const { return _isFilteredMainOptions; }
  bool IsFilteredSubOptions() const { return _isFilteredSubOptions; }
  bool IsSearchKeywordMode() const { return _isSearchKeywordMode; }
  bool ExistReqSearchItem(ExchangeDepth depth) const;
  UICommonScrollView<UIExchangeSearchItem>* SearchList() { return _scrollViewSearchItem.get(); }
  bool IsEmptyShown() const;
  // How many search answers (or answers without a request) the list applied.
  int AnswerCount() const { return answerCount_; }

  engine::Ref<engine::ScrollRect> _categoryScrollRect;
  engine::Ref<UIExchangeSearchCategory> _categoryRow;
  engine::Ref<engine::ScrollRect> _searchScrollRect;
  engine::Ref<UIExchangeSearchItem> _searchRow;
  engine::Ref<engine::InputField> _inputKeyword;
  engine::Ref<engine::Button> _buttonSearch;
  engine::Ref<engine::Button> _buttonReset;
  engine::Ref<engine::Button> _buttonPrevDepth;
  engine::Ref<engine::RichTextLabel> _textPrevDepth;
  engine::Ref<engine::Button> _buttonRefresh;
  engine::Ref<engine::Button> _buttonSortTotal;
  engine::Ref<engine::Button> _buttonSortEach;
  engine::Ref<engine::SceneObject> _markSortTotal;
  engine::Ref<engine::SceneObject> _markSortEach;
  engine::Ref<engine::SceneObject> _markMainFilter;
  engine::Ref<engine::SceneObject> _markSubFilter;
  engine::Ref<engine::Button> _buttonSubFilter;
  engine::Ref<engine::Button> _buttonMainFilter;
  engine::Ref<engine::RichTextLabel> _textFavoriteCount;
  engine::Ref<engine::RichTextLabel> _textRemainTimeTitle;
  engine::Ref<engine::RichTextLabel> _textTotalTitle;
  engine::Ref<engine::RichTextLabel> _textEachTitle;
  engine::Ref<engine::SceneObject> _emptyPanel;
  engine::Ref<engine::RichTextLabel> _emptyText;
  engine::Ref<engine::RichTextLabel> _textMoney;
  // The holdings' title and the line that says only paid crystals buy.
  engine::Ref<engine::RichTextLabel> _textMoneyTitle;
  engine::Ref<engine::RichTextLabel> _textMoneyDesc;
  engine::Ref<engine::Image> _moneyIcon;
  // The exchange currency's icon, beside the holdings and every row's prices.
  engine::Sprite* MoneyIcon() const { return _spriteMoneyIcon.Get(); }

 protected:
  void OnDisable() override;

 private:
  void AttachDragDetector();
  void SendFavoriteChange(const std::vector<KVNF::Param>& updates, const std::vector<int>& deletes);
  void InitControl();
  void BuildLists();
  void SendExchangeItemInfoForDepth(bool useResetData, bool useDelayIndicator);
  void SendExchangeItemInfoByItemKeyList(bool useResetData, const std::vector<std::int32_t>& itemKeyList);
  void RequestKeywordSearchExchangeItemListForDepth1(bool useResetData);
  void SetLocalDataForDepth1();
  void SetLocalDataForDepth2();
  void RefreshScrollViewSearchItem(bool useResetData);
  // After a refresh that asks for it, the busy indicator stays for
  // REFRESH_DELAY_TIME seconds (the refresh button cannot be hammered).
  engine::Routine StopIndicatorAfterDelay();
  void SaveContentPosition();
  void RestoreContentPosition();
  void RefreshScrollViewCategory();
  void OnUpdateUIExchangeSearchItem(int index, UIExchangeSearchItem* row);
  void OnUpdateUIExchangeSearchCategory(int index, UIExchangeSearchCategory* row);
  std::string TrimmedKeyword() const;
  std::vector<std::string> CategoryItemTypes() const;

  bool _isInit = false;
  engine::Ref<engine::Sprite> _spriteMoneyIcon;
  std::optional<CategoryData> _curCategoryData;
  std::vector<CategoryGroupInfo> _categoryGroupInfo;
  std::vector<CategoryData> _curCategoryDataList;
  std::unique_ptr<UICommonScrollView<UIExchangeSearchCategory>> _scrollViewCategory;
  bool _isFilteredMainOptions = false;
  bool _isFilteredSubOptions = false;
  std::vector<FilterGroupMainOption> _filterGroupMainOptionInfo;
  std::vector<FilterSubOption> _filterSubOptionInfo;
  int _sortPriceOrder = 0;
  bool _isSearchKeywordMode = false;
  std::string _curSearchKeyword;
  std::string _preSearchKeyword;
  ExchangeDepth _curDepth = ExchangeDepth::None;
  std::map<ExchangeDepth, bool> _existReqSearchItem;
  std::map<ExchangeDepth, int> _searchIndexDic;
  // The list content's position per depth, given back on the way up.
  std::map<ExchangeDepth, engine::Vector3> _saveContentPositionDic;
  std::map<ExchangeDepth, std::vector<ExchangeItemInfo>> _exchangeItemInfoDataDic;
  std::unique_ptr<UICommonScrollView<UIExchangeSearchItem>> _scrollViewSearchItem;
  std::map<ExchangeDepth, ExchangeItemInfo> _selectedExchangeItemInfoDataDic;
  std::unique_ptr<ExchangeItemInfo> _purchaseItemData;
  std::vector<std::int32_t> _favoriteItemKeyList;
  std::vector<KVNF::Param> tempFavoriteAdd;
  std::vector<int> tempFavoriteRemove;
  engine::RoutineHandle _indicatorStop;
  bool _refreshBlock = false;
  // The owned-amount listener of the money, while the screen is shown.
  std::optional<engine::EventToken> _moneyToken;
  int FAVORITE_COUNT_MAX = 50;
  float REFRESH_DELAY_TIME = 3.0f;
  std::string STR_FORMAT_FAVORITE_COUNT;
  int USE_ITEM_KEY = 1;
  int answerCount_ = 0;
};

}  // namespace UI::Exchange
